/// Records of the word store: their views, their making and their release.
#pragma once

#include <algorithm>
#include <span>
#include <utility>

#include "platform/store.h"
#include "shared/markers.h"
#include "shared/ranges.h"
#include "shared/words.h"

namespace flowdeck {

/// Says that a view is made from a location, where the engine gave no ID or has located the record already.
struct At {
  Word location;
};

/// The length that a view of the record checks its words against: none outside the checked build, or
/// when the view was made from a location alone. It asks as for a mixed record, which gives the integer
/// part of any record, so that checking adds no call that the engine could take for the library's own.
inline Word length_to_check([[maybe_unused]] Word id) {
#ifdef FLOWDECK_CHECKED_VIEWS
  if (names_record(id)) {
    Word integers = 0;
    Word reals = 0;
    DMS_LENTHM(id, integers, reals);
    return integers;
  }
#endif
  return Words::kUnknownLength;
}

/// An integer record, or a mixed one with its integer part as the words.
class Record : public Words {
 public:
  explicit Record(Word id) : Record(At{DMS_LOCATI(id)}, id) {}
  explicit Record(At at, Word id = 0) : Words(&word_at(at.location), length_to_check(id)), id_(id) {}

  Word id() const { return id_; }
  Word location() const { return address() - DMS_PLEX; }
  Word size() const { return DMS_LENTHI(id_); }

  using Words::words;
  std::span<Word> words() const { return words(0, size()); }

  /// The real part of a mixed record.
  std::span<Real> reals() const;
  Real& real(Word number) const { return real_at(real_location() + number); }
  Word real_location() const;

  /// The area whose first word number stands in word `offset_word`.
  Words area(Word offset_word) const { return from(word(offset_word)); }
  /// The list whose length and first word number stand in two words of the record.
  std::span<Word> list(Word count_word, Word offset_word) const {
    return words(word(offset_word), word(count_word));
  }

  /// Keeps the ID. Other views of the record, and spans into it, are stale afterwards.
  void resize(Word size);
  void resize(Word integers, Word reals);
  void append(Word value);

 private:
  Word id_;
};

/// A count in word 0 and as many words after it; a count beyond the record is held to its end.
struct CountedList : Record {
  using Record::Record;
  std::span<Word> items() const { return words(1, std::clamp<Word>(word(0), 0, size() - 1)); }
};

/// A record that links to the next through its first word.
struct Link : Record {
  using Record::Record;
  Word& next() const { return word(0); }
};

/// A record of reals only.
class RealRecord {
 public:
  explicit RealRecord(Word id) : RealRecord(At{DMS_LOCATR(id)}, id) {}
  RealRecord(At at, Word id) : id_(id), location_(at.location) {}

  Word id() const { return id_; }
  Word location() const { return location_; }
  Word size() const { return DMS_LENTHR(id_); }
  Real& real(Word number) const {
    check(number, 1);
    return real_at(location_ + number);
  }
  std::span<Real> reals() const { return reals(0, size()); }
  std::span<Real> reals(Word first, Word count) const {
    check(first, count);
    return span_of(&real_at(location_) + first, count);
  }
  void resize(Word size) { DMS_RALOCR(id_, size, location_); }

 private:
  void check([[maybe_unused]] Word first, [[maybe_unused]] Word count) const {
#ifdef FLOWDECK_CHECKED_VIEWS
    if (count > 0 && names_record(id_) && (first < 0 || first + count > size()))
      report_word_outside(first, count, size());
#endif
  }

  Word id_;
  Word location_;
};

/// A new integer record, all 0.
template <class View = Record>
View allocate(Word size) {
  Word id = 0;
  Word location = 0;
  DMS_ALLOCI(size, id, location);
  return View{At{location}, id};
}

/// A new mixed record, all 0.
template <class View = Record>
View allocate(Word integers, Word reals) {
  Word id = 0;
  Word location = 0;
  Word real_location = 0;
  Word work = 0;
  DMS_ALLOCM(integers, reals, id, location, real_location, work);
  return View{At{location}, id};
}

RealRecord allocate_reals(Word size);

/// A new integer record that holds the words.
Record store(std::span<const Word> words);

/// The words of a record; none when `id` names no record.
inline std::span<Word> words_of(Word id) { return names_record(id) ? Record{id}.words() : std::span<Word>{}; }

/// Frees the record, if `id` names one.
inline void release(Word id) {
  if (names_record(id)) DMS_ATFREE(id);
}

/// Frees the record that a word names and clears the word.
inline void release_and_clear(Word& owner) { release(std::exchange(owner, 0)); }

void release_all(std::span<const Word> ids);
/// Frees every record of a chain linked through word 0.
void release_chain(Word first);

/// Frees the records named in the given words of a record or table entry.
template <Word First, class WordNumbers>
void release_words(const NumberedWords<First>& owner, const WordNumbers& numbers) {
  for (const Word number : numbers) release(owner.word(number));
}

/// A record that is freed at the end of the scope unless it is handed on.
template <class View = Record>
class Owned : public View {
 public:
  explicit Owned(const View& record) : View(record) {}
  Owned(Owned&& other) noexcept : View(other), owning_(std::exchange(other.owning_, false)) {}
  Owned& operator=(Owned&&) = delete;
  ~Owned() {
    if (owning_) release(this->id());
  }

  /// Gives up the record and returns its ID.
  [[nodiscard]] Word hand_on() {
    owning_ = false;
    return this->id();
  }

 private:
  bool owning_ = true;
};

/// One entry of a table. Its words count from 1.
class Entry : public NumberedWords<1> {
 public:
  Entry(Word* first, Word row_number, Word width)
      : NumberedWords(first, width), row_(row_number), width_(width) {}

  Word row() const { return row_; }
  using NumberedWords::words;
  std::span<Word> words() const { return words(1, width_); }
  void clear() const { std::ranges::fill(words(), 0); }

 private:
  Word row_;
  Word width_;
};

/// Entries of equal width, one after the other. Rows count from 1.
template <class View = Entry>
class Entries : public Numbered<Entries<View>> {
 public:
  Entries() = default;
  Entries(Word* first, Word width, Word count) : first_(first), width_(width), count_(count) {}

  /// The entries of a record that begins with their width and their count; none without a record.
  static Entries in_record(Word id) {
    if (!names_record(id)) return {};
    const Record table{id};
    return {table.address(2), table.word(0), table.word(1)};
  }

  Word* first() const { return first_; }
  Word width() const { return width_; }
  Word count() const { return count_; }
  View operator[](Word row) const { return View{first_ + (row - 1) * width_, row, width_}; }

 private:
  Word* first_ = nullptr;
  Word width_ = 0;
  Word count_ = 0;
};

}  // namespace flowdeck
