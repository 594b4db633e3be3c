/// Ranges over numbered things and over things that are fetched one by one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>

#include "flowdeck/types.h"

namespace flowdeck {

/// Steps through `source[number]`. It holds a copy of the source, which is a view.
template <class Source>
class NumberedIterator {
 public:
  using value_type = decltype(std::declval<Source>()[Word{}]);
  using difference_type = std::ptrdiff_t;

  NumberedIterator(Source source, Word first, Word last) : source_(source), number_(first), last_(last) {}

  value_type operator*() const { return source_[number_]; }
  NumberedIterator& operator++() {
    ++number_;
    return *this;
  }
  void operator++(int) { ++number_; }
  bool operator==(std::default_sentinel_t) const { return number_ > last_; }

 private:
  Source source_;
  Word number_;
  Word last_;
};

/// Makes a range of a view whose `operator[]` takes the numbers 1 to `count()`.
template <class View>
struct Numbered {
  auto begin() const { return NumberedIterator<View>{self(), 1, self().count()}; }
  std::default_sentinel_t end() const { return {}; }
  bool has(Word number) const { return number >= 1 && number <= self().count(); }

 private:
  const View& self() const { return static_cast<const View&>(*this); }
};

struct Numbers : Numbered<Numbers> {
  explicit Numbers(Word last) : last_(last) {}
  Word count() const { return last_; }
  Word operator[](Word number) const { return number; }

 private:
  Word last_;
};

/// 1, 2, ... `last`.
inline Numbers one_to(Word last) { return Numbers{last}; }

/// Steps through what `source.fetch()` gives until that is empty.
template <class Source>
class FetchIterator {
 public:
  using value_type = typename decltype(std::declval<Source>().fetch())::value_type;
  using difference_type = std::ptrdiff_t;

  explicit FetchIterator(Source& source) : source_(&source), current_(source.fetch()) {}

  value_type operator*() const { return *current_; }
  FetchIterator& operator++() {
    current_ = source_->fetch();
    return *this;
  }
  void operator++(int) { ++*this; }
  bool operator==(std::default_sentinel_t) const { return !current_; }

 private:
  Source* source_;
  std::optional<value_type> current_;
};

/// Makes a single-pass range of a class with `fetch()`.
template <class Source>
struct Fetched {
  auto begin() { return FetchIterator<Source>{static_cast<Source&>(*this)}; }
  std::default_sentinel_t end() const { return {}; }
};

/// The records of a chain, linked through `View::next()`. The link is read before the record is
/// delivered, so the loop may free it.
template <class View>
class Chain : public Fetched<Chain<View>> {
 public:
  explicit Chain(Word first, Word at_most = std::numeric_limits<Word>::max())
      : next_(first), left_(at_most) {}

  std::optional<View> fetch() {
    if (next_ <= 0 || left_-- <= 0) return std::nullopt;
    const View record{next_};
    next_ = record.next();
    return record;
  }

 private:
  Word next_;
  Word left_;
};

/// The first element that passes the test.
template <class Range, class Test>
auto first_of(Range&& range, Test test) -> std::optional<std::decay_t<decltype(*range.begin())>> {
  for (auto&& element : range) {
    if (test(element)) return element;
  }
  return std::nullopt;
}

}  // namespace flowdeck
