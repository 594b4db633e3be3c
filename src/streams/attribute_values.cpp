// The values of a stream's or a substream's attributes, such as a particle size distribution.
#include "flowdeck/input.h"
#include "flowdeck/streams.h"
#include "shared/messages.h"
#include "shared/records/keyword_tables.h"
#include "streams/stream_input.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"PSATTR", Level::system};
constexpr Name kSizeDistribution = "PSD";
constexpr Name kHeat = "HEAT";
// Allowed distance of a row's sum from 1, compared as an absolute difference. A sum of 1.000005 is
// left as entered, while 1.00002 is reported and divided through.
constexpr Real kUnity = 1e-5;

struct Place {
  Name attribute;
  Name substream;
  Name stream;
};

class AttributeSentence {
 public:
  // Position 0 stands for the stream's own attributes, so the substream argument counts only when
  // the kind is of_substream.
  AttributeSentence(AttributeKind kind, Word substream, const STRREC& stream, const Sentence& sentence,
                    Word table)
      : kind_(kind),
        position_(kind == AttributeKind::of_stream ? 0 : substream),
        stream_(stream),
        sentence_(sentence),
        table_(table),
        layout_(SCLREC{stream.stream_class()}) {}

  // Takes one of three ways: an attribute found in the class layout is read and stored; a size
  // distribution foreign to the substream is read and then mapped onto the substream's own;
  // anything else is reported and leaves the stream's values untouched.
  void take() {
    const LeadingIds ids = sentence_.leading_ids();
    const bool of_substream = kind_ == AttributeKind::of_substream;
    // A substream sentence leads with the substream ID and then the attribute ID, a stream
    // sentence with the attribute ID alone. This must be set before any reading, because the
    // lookups and messages below take their names from it.
    place_ = {of_substream ? ids[1] : ids[0], of_substream ? ids[0] : Name{}, stream_.name()};
    const Word found = layout_.find_attribute(position_, place_.attribute);
    if (found != 0) {
      const ATTREC record{At{SHS_LDESC(layout_.location(), position_, found)}};
      read(record, record.type() == kSizeDistribution);
      store(found, record);
      return;
    }
    if (!of_substream) return report_not_of_stream();
    Word given = 0;
    IU_FIPATR(place_.attribute, given);
    // A foreign attribute passes only if it is a size distribution itself and the substream has
    // one as well. The result is the position of the substream's own distribution, which map_onto
    // uses as its target; 0 means no mapping is possible.
    const Word own = names_record(given) && ATTREC{given}.type() == kSizeDistribution
                         ? SHS_ISSAT(SHS_LSSD(layout_.location(), position_), kSizeDistribution, 1)
                         : 0;
    if (own == 0) return report_not_of_substream();
    // Must be set before read(), which would otherwise look the attribute up in the layout, where
    // it has just not been found, and start from stream values that do not exist for it.
    mapping_ = true;
    const ATTREC record{given};
    read(record, true);
    map_onto(own, record);
  }

 private:
  std::span<Real> work_of(const ATTREC& record) const {
    const RealRecord work{record.work_record()};
    return work.reals(0, std::min(work.size(), record.value_count()));
  }

  // Fills the attribute's work record row by row; the stream itself changes only later, in store()
  // or map_onto(). Unless mapping, the work record first takes the stream's present values, so
  // elements that no dimension covers keep them when the record is copied back.
  void read(const ATTREC& record, bool size_distribution) {
    heat_ = record.type() == kHeat;
    const std::span<Real> work = work_of(record);
    if (!mapping_) {
      const Word found = layout_.find_attribute(position_, place_.attribute);
      const std::span<Real> present = stream_values(found);
      std::copy_n(present.begin(), std::min(present.size(), work.size()), work.begin());
    }
    const TKWTable table{table_};
    for (const Dimension dimension : record.dimensions()) {
      const Word r = dimension.row();
      // Dimension starts count from 1. Both clamps keep the row inside the work record: with 10
      // values, a start of 8 and a count of 5 give offset 7 and length 3.
      const Word start = std::clamp<Word>(dimension.start() - 1, 0, std::ssize(work));
      const Word length = std::clamp<Word>(dimension.element_count(), 0, std::ssize(work) - start);
      const std::span<Real> row = work.subspan(start, length);
      // A dimension beyond the last keyword row is read without keywords, so it has neither
      // entered values nor a default, and each of its elements is reported as required.
      const Real sum = read_row(r, row, r <= table.count() ? std::optional{table[r]} : std::nullopt);
      if (kind_ == AttributeKind::of_substream && size_distribution) normalise(row, sum);
    }
  }

  /// Returns the sum of the values given, which leaves out those that a default fills.
  Real read_row(Word r, std::span<Real> row, const std::optional<TKWRow>& keywords) {
    // The sentence has a count and a position for each row of its table, and no more.
    const std::span<Real> entered = keywords ? sentence_.real_values(r) : std::span<Real>{};
    const Word count = std::ssize(row);
    // Surplus values need no further handling, as the loop below stops at the row's own length.
    if (std::ssize(entered) > count) report_too_many(std::ssize(entered), count);
    const bool by_default = keywords && keywords->default_rule() == DefaultRule::use_default;
    const Real fallback = keywords ? keywords->real_default() : rmiss();
    Real sum = 0;
    for (const Word j : one_to(count)) {
      Real value = j <= std::ssize(entered) ? entered[j - 1] : rmiss();
      if (given(value)) sum += value;
      if (!given(value) && by_default) {
        value = fallback;
        // The default may itself be missing. Zero then fills the gaps, but only in a row of
        // several elements where something was entered and the type is not heat. Entering 0.6 and
        // 0.4 in a row of four gives 0.6, 0.4, 0, 0; an empty sentence leaves all four missing,
        // with no message.
        if (!given(fallback) && !heat_ && count > 1 && !entered.empty()) value = 0;
      } else if (!given(value)) {
        report_required(j, r);
      }
      row[j - 1] = value;
    }
    return sum;
  }

  // Works on one row at a time, so each row of a distribution is brought to 1 by itself. Entered
  // values 2 and 6 sum to 8 and become 0.25 and 0.75, with a warning.
  void normalise(std::span<Real> row, Real sum) const {
    // A zero sum cannot be divided by. It arises when nothing was entered as well as when the
    // entries cancel or are zero, and the whole row, defaults included, turns missing.
    if (sum == 0) {
      std::ranges::fill(row, rmiss());
    } else if (std::abs(sum - 1) > kUnity) {
      kReporter.report(
          7, Severity::warning,
          line("VALUES OF SUBSTREAM ATTRIBUTE ", in_quotes(place_.attribute), " IN SUBSTREAM ",
               in_quotes(place_.substream)),
          line("OF STREAM ", in_quotes(place_.stream), " DO NOT SUM UP TO UNITY (", fixed(sum, 13, 6), ")."),
          line("VALUES WILL BE NORMALIZED."));
      for (Real& value : row) value /= sum;
    }
  }

  // A writable view into the stream's own values, despite the const: what is copied into it
  // changes the stream at once.
  std::span<Real> stream_values(Word attribute) const {
    const Word offset = layout_.attribute_offset(position_, attribute);
    return span_of(&stream_.real(offset), layout_.attribute_size(position_, attribute));
  }

  void store(Word attribute, const ATTREC& record) const {
    const std::span<Real> work = work_of(record);
    const std::span<Real> target = stream_values(attribute);
    std::copy_n(work.begin(), std::min(work.size(), target.size()), target.begin());
  }

  /// The values are given on the mesh of another size distribution, and go onto the substream's own.
  void map_onto(Word own, const ATTREC& given) const {
    const auto located = layout_.locate_attribute(position_, own);
    const ATTREC target{located.record};
    // Without both work records there is nothing to map between; the stream keeps its present
    // values and no message is given.
    if (!names_record(target.work_record()) || !names_record(given.work_record())) return;
    // The mapping writes a word past the target's fractions; neither mesh may reach outside its records.
    const RealRecord target_record{target.work_record()};
    // One element is held back for the extra word. In a record of 10 values a count word of 12
    // would mean 11 intervals, is cut to 9, and the span below then covers exactly 10.
    const Word target_intervals =
        std::clamp<Word>(word_at(located.counts_location + 1) - 1, 0, target_record.size() - 1);
    const std::span<Real> target_work = target_record.reals(0, target_intervals + 1);
    const std::span<Real> present = stream_values(own);
    // The whole span is copied back after the mapping, so preloading it lets elements the mapping
    // does not write keep their present values.
    std::copy_n(present.begin(), std::min(present.size(), target_work.size()), target_work.begin());

    const Word last = given.dimension_count();
    const RealRecord source_record{given.work_record()};
    // The intervals come from the last dimension, or are 0 without dimensions. They are bounded by
    // the fractions in the work record and by the limits, which number one more than the
    // intervals: 5 limits allow 4.
    const Word source_intervals =
        std::clamp<Word>(last > 0 ? given.dimensions()[last].element_count() : 0, 0,
                         std::min(source_record.size(), std::ssize(given.reals()) - 1));
    const Word source_limits = given.real_location();
    const Word source_work = source_record.location();
    const Word target_work_location = target_record.location();
    Word status = 0;
    IU_MAPPSD(given.name(), target.name(), source_intervals, target_intervals, source_limits,
              located.limits_location, source_work, target_work_location, place_.stream, place_.substream,
              settings().system_level(), status);
    std::copy_n(target_work.begin(), std::min(present.size(), target_work.size()), present.begin());
  }

  void report_not_of_stream() const {
    kReporter.taking_any_answer().report(
        1, Severity::severe,
        line("STREAM ATTRIBUTE  ", place_.attribute, " DOES NOT BELONG TO STREAM ", place_.stream),
        line("SENTENCE IGNORED"));
  }

  void report_not_of_substream() const {
    kReporter.report(2, Severity::severe,
                     line("SUBSTREAM ATTRIBUTE ", in_quotes(place_.attribute), " DOES NOT BELONG TO"),
                     line("SUBSTREAM ", in_quotes(place_.substream), " OF STREAM ", in_quotes(place_.stream)),
                     line("SENTENCE IGNORED."));
  }

  void report_too_many(Word given_count, Word prescribed) const {
    const std::string excess = joined(", ADDITIONAL VALUES ARE IGNORED");
    if (kind_ == AttributeKind::of_substream) {
      kReporter.report(
          3, Severity::warning,
          line("INPUT NO OF VALUES: ", integer(given_count, 2), " FOR SUBSTREAM ATTRIBUTE ",
               place_.attribute),
          line("IN SUBSTREAM ", place_.substream, " OF STREAM ", place_.stream, " IS LARGER THAN"),
          line("THE PRESCRIBED SIZE: ", integer(prescribed, 2), excess));
    } else {
      kReporter.report(4, Severity::warning,
                       line("INPUT NO OF VALUES: ", integer(given_count, 2), " FOR STREAM ATTRIBUTE ",
                            place_.attribute, " OF STREAM ", place_.stream),
                       line("IS LARGER THAN THE PRESCRIBED SIZE: ", integer(prescribed, 2), excess));
    }
  }

  void report_required(Word value, Word row) const {
    const std::string numbers = joined(" VALUE NO ", integer(value, 2), " OF TKW NO ", integer(row, 2));
    if (kind_ == AttributeKind::of_substream) {
      kReporter.report(5, Severity::error, line("SUBSTREAM ATTRIBUTE ", place_.attribute, numbers),
                       line("IN SUBSTREAM ", place_.substream, " OF STREAM ", place_.stream, " IS REQUIRED"),
                       line("MISSING CODE SUBSTITUTED"));
    } else {
      kReporter.report(6, Severity::error, line("STREAM ATTRIBUTE ", place_.attribute, numbers),
                       line("OF STREAM ", place_.stream, " IS REQUIRED "), line("MISSING CODE SUBSTITUTED"));
    }
  }

  AttributeKind kind_;
  Word position_;
  STRREC stream_;
  Sentence sentence_;
  Word table_;
  StreamLayout layout_;
  Place place_;
  // Set only by take(), for a distribution given on another mesh; it tells read() to skip the
  // stream's present values.
  bool mapping_ = false;
  // Set by read() for read_row(), where heat values are not filled with zero.
  bool heat_ = false;
};

}  // namespace

void PSATTR(AttributeKind kind, Word& counter, Word substream, const STRREC& stream, Word& sentence,
            Word table) {
  // The sentence is captured before the caller's reference moves to the next one. Moving on and
  // counting come first, so a rejected sentence is also passed and counted.
  const Sentence taken{sentence};
  sentence = taken.next();
  ++counter;
  AttributeSentence{kind, substream, stream, taken, table}.take();
}

}  // namespace flowdeck
