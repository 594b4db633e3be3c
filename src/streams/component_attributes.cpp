// The attribute values of components, such as the analyses of a coal, within a substream.
#include <cmath>

#include "shared/messages.h"
#include "shared/records/keyword_tables.h"
#include "streams/stream_input.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"COATTR", Level::system};

constexpr Name kGeneral = "GENANAL";
constexpr Name kProximate = "PROXANAL";
constexpr Name kUltimate = "ULTANAL";
constexpr Name kSulfur = "SULFANAL";

/// A type of the component-attribute type table.
struct AttributeType : Entry {
  // entries() steps by this width, so it also covers the words of an entry that have no accessor
  // here.
  static constexpr Word kWidth = 8;
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Word& units_selector() const { return word(5); }
  Word& units_table() const { return word(7); }
};

/// The attribute types of the system definition, after their count.
struct AttributeTypes : Record {
  using Record::Record;
  Entries<AttributeType> entries() const { return {address(1), AttributeType::kWidth, word(0)}; }
};

/// The units of the values of one attribute type.
struct UnitsCodes {
  std::vector<Word> words;
  Word selector;

  Word of_value(Word number) const {
    // With selector 3, value 1 reads word 6 and value 2 word 7; without a selector, every value
    // reads word 2. A word past the end of the table gives code 0.
    const Word word = selector > 0 ? 2 * selector + number - 1 : 2;
    return word < std::ssize(words) ? words[word] : 0;
  }
};

/// Four values of each nonconventional component, to check its analyses against each other.
struct CrossCheck {
  Real sulfur = rmiss();        ///< Of the ultimate analysis.
  Real sulfur_total = rmiss();  ///< Of the sulfur analysis.
  Real proximate_ash = rmiss();
  Real ultimate_ash = rmiss();
};

/// Two values differ when both are set and they are apart by a percent of the smaller. An analysis that the
/// sentence does not give is not compared.
bool differ(Real a, Real b) {
  const Real smaller = std::min(std::abs(a), std::abs(b));
  const Real larger = std::max(std::abs(a), std::abs(b));
  // A missing value is as large as rmiss(), so testing the larger magnitude finds it on either
  // side. Two values that are both tiny count as equal.
  if (!(larger < rmiss()) || larger <= tiny()) return false;
  // 1.00 against 1.02 differs by 2 percent and is reported, 1.000 against 1.005 is not. The test
  // for a tiny smaller value comes first, so that the division is not reached with a zero divisor.
  return smaller <= tiny() || std::abs(a - b) / smaller >= Real{0.01F};
}

// where() fills this by position, and the three members share a type, so their order must not
// change.
struct Where {
  Name component;
  Name substream;
  Name stream;
};

Lines where_lines(const Where& where, const Name& type) {
  return {line("COMPONENT: ", where.component, " TYPE: ", type),
          line("IN SUBSTREAM ", where.substream, " OF STREAM ", where.stream)};
}

std::string in_substream(const Where& where) {
  return line("IN SUBSTREAM ", where.substream, " OF STREAM ", where.stream);
}

void report_size(Word number, const Where& where, const Name& type, Word given_count, Word prescribed) {
  // Number 3 stands for too many values and 4 for too few; severity and wording follow from it.
  const bool exceeds = number == 3;
  kReporter.report(number, exceeds ? Severity::severe : Severity::warning,
                   line("USER SUPPLIED ", integer(given_count, 2), " ATTRIBUTED COMPONENT VALUES"),
                   where_lines(where, type),
                   line(exceeds ? "EXCEEDED THE PRESCRIBED SIZE OF " : "IS LESS THAN THE PRESCRIBED SIZE OF ",
                        integer(prescribed, 2)),
                   line(exceeds ? "ADDITIONAL VALUES ARE IGNORED" : "MISSING VALUES ARE DEFAULTED TO ZERO"));
}

// The wording has to agree with what check_sum does: a zero sum drops the sentence, a GENANAL sum
// is scaled to 100, and the other analyses keep their values as entered.
void report_sum(const Where& where, const Name& type, bool zero) {
  const Lines place = where_lines(where, type);
  if (zero) {
    kReporter.report(6, Severity::error, line("THE SUM OF ATTRIBUTED COMPONENT VALUES IS ZERO FOR"), place,
                     line("SENTENCE IGNORED"));
  } else if (type == kGeneral) {
    kReporter.report(5, Severity::warning, line("THE SUM OF ATTRIBUTED COMPONENT VALUES IS NOT 100.0 FOR"),
                     place, line("INPUT VALUES WILL BE NORMALIZED"));
  } else {
    kReporter.report(5, Severity::warning, line("THE SUM OF ATTRIBUTED COMPONENT VALUES IS NOT 100.0 FOR"),
                     place[0], place[1] + ".");
  }
}

// Translates one sentence for one substream. take() finds the substream in the stream's class,
// read_entries() changes a copy of the stored values, and take() copies them back unless the
// sentence is dropped. An object serves a single sentence, since entries_ is added to and never
// emptied.
class ComponentAttributeSentence {
 public:
  ComponentAttributeSentence(const STRREC& stream, const Sentence& sentence)
      : stream_(stream), sentence_(sentence), layout_(SCLREC{stream.stream_class()}) {}

  void take() {
    substream_ = sentence_.leading_ids()[0];
    position_ = layout_.find_substream(substream_);
    // A substream that the class does not have is treated as conventional, which decides the
    // counts and the message used below.
    kind_ = position_ >= 1 ? layout_.component_kind(position_) : ComponentKind::conventional;
    const ComponentCounts counts = component_counts();
    // The attributed count covers both kinds, so no nonconventional component is attributed when
    // it equals the conventional count, as with 3 of 3.
    const bool none_attributed = kind_ == ComponentKind::conventional
                                     ? counts.attributed_conventional() == 0
                                     : counts.attributed_conventional() == counts.attributed();
    const Word length = counts.attribute_values(kind_);
    // Number 7 says that no component of this kind is attributed, 8 covers an unknown substream or
    // an empty value area. report_not_defined adds 2 for nonconventional components, which makes
    // them 9 and 10.
    if (position_ < 1 || none_attributed || length == 0) return report_not_defined(none_attributed ? 7 : 8);

    const SubstreamValues values = layout_.values(stream_, position_);
    const std::span<Real> part = values.component_attributes(length);
    // Entries are stored in this copy, so a sentence that is dropped halfway leaves the stream's
    // values as they were.
    work_.assign(part.begin(), part.end());
    // For conventional components checks_ stays empty, which turns note_analysis off.
    if (kind_ == ComponentKind::nonconventional) checks_.assign(counts.nonconventional(), CrossCheck{});
    if (!read_entries()) return;
    if (kind_ == ComponentKind::nonconventional) cross_check();
    std::ranges::copy(work_, part.begin());
  }

 private:
  Where where(Word component) const { return {component_name(component), substream_, stream_.name()}; }

  Name component_name(Word component) const {
    if (kind_ == ComponentKind::nonconventional) return flowdeck::component_name(kind_, component);
    // A conventional component is numbered by its place among the attributed conventional ones,
    // not among all conventional components. A number out of range gives a default Name.
    const std::span<Name> names = names_in(component_lists().attributed_conventional_names(),
                                           component_counts().attributed_conventional());
    return component >= 1 && component <= std::ssize(names) ? names[component - 1] : Name{};
  }

  void report_not_defined(Word number) const {
    const bool nonconventional = kind_ == ComponentKind::nonconventional;
    kReporter.report(nonconventional ? number + 2 : number, Severity::severe,
                     nonconventional ? line("THE ATTRIBUTED NON-CONVENTIONAL COMPONENT IS NOT ", "DEFINED")
                                     : line("THE ATTRIBUTED CONVENTIONAL COMPONENT IS NOT DEFINED"),
                     line("IN SUBSTREAM ", substream_, " OF STREAM ", stream_.name()),
                     line("SENTENCE IGNORED"));
  }

  /// False when the sentence is dropped.
  bool read_entries() {
    constexpr Word kRows = 3;
    // The rows read below rely on this size; a smaller sentence is dropped without a message.
    if (sentence_.size() < Sentence::packed_size_for(kRows)) return false;
    const Word count = sentence_.entry_count();
    std::vector<Word> components(sentence_.vector(1).begin(), sentence_.vector(1).end());
    Word previous = 1;
    // An entry without a component takes the one before it, and a first entry without one takes
    // component 1: 2, missing, missing, 5 becomes 2, 2, 2, 5. The filling is done on a copy, so
    // the sentence keeps its own words.
    for (Word& component : components) previous = component = given(component) ? component : previous;
    const std::span<Name> types = sentence_.vector<Name>(2);
    // All types are checked before any values are read, so a missing type drops the sentence
    // before other entries are stored or reported on.
    for (const Word i : one_to(count)) {
      if (given(types[i - 1])) continue;
      kReporter.report(
          1, Severity::severe,
          line("COMPONENT ATTRIBUTE TYPE IS MISSING FOR COMPONENT ", component_name(components[i - 1])),
          in_substream(where(components[i - 1])), line("SENTENCE IGNORED"));
      return false;
    }
    // Every entry counts in the cross-check, also one that gives no values or is passed over.
    for (const Word i : one_to(count)) entries_.emplace_back(components[i - 1], types[i - 1]);
    const std::span<ValueList> lists = sentence_.vector<ValueList>(3);
    for (const Word i : one_to(count)) {
      if (lists[i - 1].record == 0) continue;
      if (!read_entry(components[i - 1], types[i - 1], lists[i - 1])) return false;
    }
    return true;
  }

  Word attribute_list(Word component) const {
    // Component n has its ID in word n, and word 0 is not used here. A list of 4 words therefore
    // serves components 1 to 3, which is why the bound is exclusive.
    const Word lists = kind_ == ComponentKind::nonconventional
                           ? component_lists().nonconventional_attributes()
                           : component_lists().attributed_conventional_attributes();
    const std::span<Word> ids = words_of(lists);
    return component >= 1 && component < std::ssize(ids) ? ids[component] : 0;
  }

  bool read_entry(Word component, const Name& type, const ValueList& list) {
    // False from this method drops the whole sentence; true goes on to the next entry, also after
    // a type that the component does not have.
    const Where place = where(component);
    const Word attributes = attribute_list(component);
    const Word found = names_record(attributes) ? FINCID(Record{attributes}.location(), type) : 0;
    if (found == 0) {
      kReporter.report(2, Severity::severe,
                       line("ATTRIBUTE TYPE ", type, " DOES NOT BELONG TO COMPONENT ", place.component),
                       in_substream(place), line("INPUT VALUES FOR THIS TYPE WILL BE IGNORED"));
      return true;
    }
    const ComponentAttributes owner{attributes};
    // FINCID gives a position in word storage, not a row. Two words past it stands the number of
    // values of the type, and three words past it their start within the component's own area.
    const Word prescribed = word_at(found + 2);
    // With an offset of 4 and a start of 3, value 1 goes to work_[7] and value 2 to work_[8].
    const Word first = owner.offset() + word_at(found + 3);
    const std::optional<UnitsCodes> units = units_of(type);
    if (!units) return false;

    const std::span<Real> entered = list.reals();
    const Word given_count = std::ssize(entered);
    const auto [sum, defaulted] = store_values(component, type, entered, prescribed, first, *units);
    // Sulfur is compared by the sum of this analysis, known only once all its values are stored;
    // note_analysis picks up the other three figures one at a time.
    if (type == kSulfur && component >= 1 && component <= std::ssize(checks_)) {
      checks_[component - 1].sulfur_total = sum;
    }

    // Holds back only the warning about too few values. Too many values are reported in either
    // case.
    const bool quiet = kind_ == ComponentKind::nonconventional && names_record(glob2().data_sets()) &&
                       DataSets{glob2().data_sets()}.without_tables() > 0;
    // Fewer values than prescribed are no reason to warn when the stream already held the rest;
    // defaulted tells that at least one became 0.
    if (defaulted && given_count < prescribed && !quiet) report_size(4, place, type, given_count, prescribed);
    if (given_count > prescribed) report_size(3, place, type, given_count, prescribed);

    return check_sum(place, type, sum, first, prescribed);
  }

  /// An analysis adds up to 100, and a general one is made to. False when the sentence is dropped.
  bool check_sum(const Where& place, const Name& type, Real sum, Word first, Word prescribed) {
    // Leaving here keeps a sum of 0 out of the division that scales the values below.
    if (type == kGeneral && sum <= 0) {
      report_sum(place, type, true);
      return false;
    }
    const bool is_analysis = type == kGeneral || type == kProximate || type == kUltimate;
    // A sum within 0.01 of 100 counts as 100. PROXANAL and ULTANAL sums of 0 or less pass without
    // a message, and so do the sums of other types.
    if (!is_analysis || !(sum > 0) || std::abs(sum - 100) < 0.01) return true;
    report_sum(place, type, false);
    if (type == kGeneral) {
      // subspan needs a start and a length inside work_, so both are cut to it, just as
      // store_values stops at its end.
      const Word start = std::clamp<Word>(first, 0, std::ssize(work_));
      for (Real& value :
           std::span{work_}.subspan(start, std::min<Word>(prescribed, std::ssize(work_) - start))) {
        // A sum of 80 gives a factor of 1.25, so 20 and 60 become 25 and 75.
        value *= 100 / sum;
      }
    }
    return true;
  }

  struct Stored {
    Real sum;
    bool defaulted;  ///< A value that was not given became 0.
  };

  /// Converts the values of one entry and stores them over those that the stream holds.
  Stored store_values(Word component, const Name& type, std::span<const Real> entered, Word prescribed,
                      Word first, const UnitsCodes& units) {
    const Word given_count = std::ssize(entered);
    Stored result{0, false};
    // The loop runs over the prescribed values, not the entered ones: surplus values are never
    // read, and those left out at the end still get a slot.
    for (const Word j : one_to(prescribed)) {
      const Word slot = first + j - 1;
      if (slot < 0 || slot >= std::ssize(work_)) break;
      Real value = j <= given_count ? entered[j - 1] : rmiss();
      if (is_set(value)) {
        // Only entered values are converted. One that is kept from the stream is used as it
        // stands.
        DMS_UCONV1(units.of_value(j), value);
      } else if (is_set(work_[slot])) {
        value = work_[slot];
      } else {
        value = 0;
        // A gap among the entered values also becomes 0 but does not set the flag: with 3 of 5
        // values entered, only values 4 and 5 can set it.
        result.defaulted = result.defaulted || j > given_count;
      }
      work_[slot] = value;
      // Value 1 of PROXANAL is stored but left out of the sum that is held against 100: 12, 40,
      // 50, 10 adds up to 100, not 112.
      if (!(type == kProximate && j == 1)) result.sum += value;
      note_analysis(component, type, j, value);
    }
    return result;
  }

  void note_analysis(Word component, const Name& type, Word j, Real value) {
    // Sees each value as it was stored, so one kept from the stream or set to 0 takes part in the
    // comparison too. Which figure a value is depends on its place within the analysis.
    if (checks_.empty() || component < 1 || component > std::ssize(checks_)) return;
    CrossCheck& check = checks_[component - 1];
    if (type == kProximate && j == 4) check.proximate_ash = value;
    if (type == kUltimate && j == 1) check.ultimate_ash = value;
    if (type == kUltimate && j == 6) check.sulfur = value;
  }

  /// The units table of the type; none when the type has none.
  static std::optional<UnitsCodes> units_of(const Name& type) {
    const Word types_id = SystemDefinition{tables().system_definition()}.component_attribute_types();
    if (!names_record(types_id)) return std::nullopt;
    const auto found = first_of(AttributeTypes{types_id}.entries(),
                                [&](const AttributeType& entry) { return entry.name() == type; });
    // A type needs a units table even if its selector is 0, because read_entry drops the sentence
    // when nothing is returned.
    if (!found || found->units_table() == 0) return std::nullopt;
    const Borrowed units{found->units_table()};
    const std::span<Word> words = units.words();
    // The words are copied out, so the codes do not depend on how long the borrowed table lasts.
    return UnitsCodes{{words.begin(), words.end()}, found->units_selector()};
  }

  void cross_check() const {
    for (const auto& [component, type] : entries_) {
      // A SULFANAL entry starts both comparisons, of sulfur and of ash. All entries have been read
      // by now, so the order of the analyses in the sentence does not matter.
      if (type != kSulfur || component < 1 || component > std::ssize(checks_)) continue;
      const CrossCheck& check = checks_[component - 1];
      const Where place = where(component);
      const auto report_difference = [&](Word number, const std::string& first) {
        kReporter.report(number, Severity::warning, first,
                         line("FOR ", "COMPONENT: ", place.component, "IN SUBSTREAM ", place.substream,
                              " OF STREAM ", place.stream, "."));
      };
      if (differ(check.sulfur_total, check.sulfur)) {
        report_difference(
            11, line("THE SUM OF ATTRIBUTE SULFANAL IS NOT EQUAL TO SULFUR IN", " ATTRIBUTE ULTANAL"));
      }
      if (differ(check.proximate_ash, check.ultimate_ash)) {
        report_difference(
            12, line("THE ASH IN ATTRIBUTE ULTANAL IS NOT EQUAL TO THE ASH IN", " ATTRIBUTE PROXANAL"));
      }
    }
  }

  STRREC stream_;
  Sentence sentence_;
  StreamLayout layout_;
  Name substream_;
  // Counted from 1 within the stream's class; below 1 when the class lacks the substream.
  Word position_ = 0;
  ComponentKind kind_ = ComponentKind::conventional;
  std::vector<Real> work_;
  std::vector<CrossCheck> checks_;
  std::vector<std::pair<Word, Name>> entries_;
};

}  // namespace

Word FINCID(Word list, const Name& type) {
  const ComponentAttributes attributes{At{list}};
  // The result is a position in word storage, or 0 when the type is not listed. Entries lie 4
  // words apart, so row 2 of a list at 100 gives 108, and callers add to that to reach the words
  // of the entry.
  const auto found = first_of(attributes.attributes(),
                              [&](const ComponentAttribute& entry) { return entry.type() == type; });
  return found ? list + 4 * found->row() : 0;
}

void COATTR(const STRREC& stream, Word& sentence, Word& counter) {
  const Sentence taken{sentence};
  // The caller's sentence and counter move on before the work starts, so a sentence that is
  // dropped does not hold up the ones after it.
  sentence = taken.next();
  ++counter;
  ComponentAttributeSentence{stream, taken}.take();
}

}  // namespace flowdeck
