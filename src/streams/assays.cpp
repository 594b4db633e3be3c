// Flows given for petroleum assays, which go to the assays' pseudocomponents.
#include "platform/engine_areas.h"
#include "platform/models.h"
#include "shared/areas.h"
#include "shared/records/globals.h"
#include "streams/stream_paragraph.h"
#include "streams/stream_paragraph_messages.h"

namespace flowdeck {
namespace {

struct AssayList : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  Word& first() const { return word(1); }
  Word& directory() const { return word(6); }
  Word& blends() const { return word(9); }
};

struct BlendList : Record {
  using Record::Record;
  Word& count() const { return word(0); }
};

/// An assay and the pseudocomponents that it consists of.
struct Assay : Link {
  using Link::Link;
  Name& name() const { return field<Name>(2); }
  Word& component_count() const { return word(7); }
  std::span<Word> components() const { return words(8, component_count()); }
  Real& fraction(Word number) const { return real(number - 1); }
};

struct AssayDirectory : Record {
  static constexpr Word kWidth = 4;
  using Record::Record;
  Word& first_count() const { return word(2); }
  Word& second_count() const { return word(3); }
  Word& third_count() const { return word(4); }
  Word count() const { return first_count() + second_count() + third_count(); }
  const Name& name(Word entry) const { return field<Name>(7 + kWidth * (entry - 1)); }
};

/// A record of one assay for the blend.
struct BlendPart : Record {
  static constexpr Word kIntegers = 26;
  using Record::Record;
  Word& directory_entry() const { return word(19); }
  /// One for each conventional component.
  std::span<Real> values(Word count) const { return span_of(&real(0), count); }
};

struct BlendResult : Record {
  static constexpr Word kIntegers = 36;
  using Record::Record;
  Word& assay() const { return word(19); }
};

/// Whether component `position` is an assay's own pseudocomponent.
bool is_marked(Word position) {
  const Word offset = pseudocomponent_markers();
  return offset > 0 && is_set(real_at(offset + position));
}

class Distribution {
 public:
  Distribution(const STRREC& stream, FlowKind kind, const FlowValues& values)
      : stream_(stream),
        kind_(kind),
        values_(values),
        given_(values.components.begin(), values.components.end()),
        list_(glob2().assay_list()) {
    if (names_record(list_.blends())) blend_count_ = BlendList{list_.blends()}.count();
    for (const Word i : one_to(std::ssize(given_))) {
      if (is_marked(i) && given_[i - 1] > 0) has_own_values_ = true;
    }
  }

  /// Returns whether a flow was spread.
  bool run() {
    const AssayDirectory directory{list_.directory()};
    bool spread_any = false;
    std::vector<Word> found;
    for (const auto& [number, assay] : assays()) {
      const auto [own, flow] = amounts(number, assay);
      if (own == 0 && flow == 0) continue;
      if (blend_count_ > 0) {
        const Word entry = entry_of(directory, assay.name());
        if (entry == 0) {
          report_unknown_assay(assay.name());
          continue;
        }
        found.push_back(entry);
      }
      if (flow != 0) {
        spread(assay, flow, false, values_.components);
        spread_any = true;
      }
    }
    if (found.empty() && blend_count_ > 0) stream_.assay() = -directory.first_count() - 1;
    if (found.size() == 1) stream_.assay() = found.front();
    if (found.size() > 1) blend(directory);
    return spread_any;
  }

 private:
  std::vector<std::pair<Word, Assay>> assays() const {
    std::vector<std::pair<Word, Assay>> all;
    Word number = 0;
    for (const Assay assay : Chain<Assay>{list_.first(), list_.count()}) all.emplace_back(++number, assay);
    return all;
  }

  /// What the assay's own pseudocomponents were given, and the flow given for the assay; both as the
  /// sentence gave them, before any assay was spread.
  std::pair<Real, Real> amounts(Word number, const Assay& assay) const {
    const Real flow = number <= std::ssize(values_.assays) ? values_.assays[number - 1] : 0;
    Real own = 0;
    if (has_own_values_) {
      for (const Word component : assay.components()) {
        if (is_marked(component) && in_range(component)) own += given_[component - 1];
      }
    }
    return {own, flow};
  }

  bool in_range(Word component) const {
    return component >= 1 && component <= std::ssize(values_.components);
  }

  static Word entry_of(const AssayDirectory& directory, const Name& name) {
    for (const Word entry : one_to(directory.count())) {
      if (directory.name(entry) == name) return entry;
    }
    return 0;
  }

  /// By molecular weight for masses, by standard volume for volumes, and as they are for moles.
  Real weight(Word component) const {
    if (is_mole_based(kind_)) return 1;
    return is_volume_based(kind_) ? volumes_[component - 1] : weights_[component - 1];
  }

  void spread(const Assay& assay, Real flow, bool unmarked_only, std::span<Real> target) const {
    Real divisor = 0;
    for (const Word j : one_to(std::ssize(assay.components()))) {
      const Word component = assay.components()[j - 1];
      if (in_range(component)) divisor += assay.fraction(j) * weight(component);
    }
    if (is_mole_based(kind_)) divisor = 1;
    for (const Word j : one_to(std::ssize(assay.components()))) {
      const Word component = assay.components()[j - 1];
      if (!in_range(component) || (unmarked_only && is_marked(component))) continue;
      target[component - 1] += ratio(assay.fraction(j) * weight(component) * flow, divisor);
    }
  }

  void blend(const AssayDirectory& directory) {
    const Word assay_count = list_.count();
    const Word n = std::ssize(values_.components);
    const Owned<Record> parts{allocate(assay_count)};
    const Owned<Record> result{allocate(BlendResult::kIntegers, 1)};
    const Owned<Record> holder{store(std::array{result.id()})};
    const Owned<Record> integer_work{allocate(assay_count + 2 * blend_count_ + 3000 + (assay_count + 2) * n)};
    const Owned<RealRecord> real_work{allocate_reals((6 * assay_count + 11) * n + 3 * assay_count + 5000)};
    std::vector<Word> made;
    for (const auto& [number, assay] : assays()) {
      const auto [own, flow] = amounts(number, assay);
      if (own == 0 && flow == 0) continue;
      const BlendPart part = allocate<BlendPart>(BlendPart::kIntegers, n);
      const Word entry = entry_of(directory, assay.name());
      part.directory_entry() = entry != 0 ? entry : directory.count();
      const std::span<Real> part_values = part.values(n);
      if (own > 0) {
        for (const Word component : assay.components()) {
          if (is_marked(component) && in_range(component)) part_values[component - 1] = given_[component - 1];
        }
      }
      if (flow != 0) spread(assay, flow, own != 0, part_values);
      parts.word(std::ssize(made)) = part.id();
      made.push_back(part.id());
    }
    PPPETP_BLDSTR(std::ssize(made), parts.address(), 1, holder.address(), DMS_NCOMP, integer_work.address(),
                  real_work.reals().data());
    stream_.assay() = BlendResult{result.id()}.assay();
    release_all(made);
  }

  STRREC stream_;
  FlowKind kind_;
  FlowValues values_;
  std::vector<Real> given_;
  AssayList list_;
  Word blend_count_ = 0;
  bool has_own_values_ = false;
  std::vector<Real> weights_ = molecular_weights();
  std::vector<Real> volumes_ = standard_volumes();
};

}  // namespace

bool distribute_assays(const STRREC& stream, FlowKind kind, const FlowValues& values) {
  const AssayList list{glob2().assay_list()};
  if (list.count() < 1 || !names_record(list.directory())) return false;
  return Distribution{stream, kind, values}.run() && is_volume_based(kind);
}

}  // namespace flowdeck
