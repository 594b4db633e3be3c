// The records of stream and substream attributes, and the size limits of a size distribution.
#include <algorithm>
#include <optional>
#include <vector>

#include "flowdeck/streams.h"
#include "shared/messages.h"
#include "streams/class_tables.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"BATTR"};
/// The size limits are reported for any answer of the engine but 0.
constexpr Reporter kLimitsReporter = kReporter.taking_any_answer();
constexpr Name kSizeDistribution = "PSD";
constexpr Word kStartingVectors = 3;

void report_redefined(const Name& attribute) {
  kReporter.report(1, Severity::fatal,
                   line("YOU HAVE TRIED TO MODIFY ATTRIBUTE: ", in_quotes(attribute), "."),
                   line("STREAM AND SUBSTREAM ATTRIBUTES CANNOT BE MODIFIED"), line("DURING AN EDIT RUN."));
}

void report_no_limits(const Name& attribute) {
  kLimitsReporter.report(2, Severity::severe,
                         line("PSD ATTRIBUTE IS NOT PRESENT IN SUBSTREAM ", attribute, "."));
}

void report_limits_mismatch(const Name& attribute) {
  kLimitsReporter.report(3, Severity::severe,
                         line("PSD INTERVALS AND SIZE LIMITS DO NOT MATCH IN SUBSTREAM ", attribute, "."));
}

void report_not_monotonic(const Name& attribute) {
  kLimitsReporter.report(
      4, Severity::severe,
      line("SIZE LIMITS FOR PSD ATTRIBUTE ARE NOT MONOTONIC IN SUBSTREAM ", attribute, "."),
      line("RESULTS MAY NOT BE VALID."));
}

struct Lists {
  std::span<const Word> labels;
  std::span<const Real> values;
};

/// Each dimension's element count and where its elements begin; the three starting values of every element.
Word lay_out_dimensions(const ATTREC& record, const Table<DimensionRow>& dimensions, const Lists& lists) {
  Word total = 0;
  for (const Dimension dimension : record.dimensions()) {
    const DimensionRow row = dimensions[dimension.row()];
    const Word count = IVAB_IVALAB(row.label(), row.label_argument(), lists.labels.data(),
                                   std::ssize(lists.labels), 0, dimension.row());
    dimension.element_count() = std::max<Word>(count, 0);
    dimension.start() = total + 1;
    total += dimension.element_count();
  }
  const RealRecord starting = allocate_reals(kStartingVectors * total);
  for (const Dimension dimension : record.dimensions()) {
    for (const Word vector : one_to(kStartingVectors)) {
      const auto elements =
          starting.reals((vector - 1) * total + dimension.start() - 1, dimension.element_count());
      std::ranges::fill(elements, dimensions[dimension.row()].value(vector));
    }
  }
  record.convergence_record() = starting.id();
  return total;
}

/// The limits go into the work record with the largest first, and must not grow after that.
void check_size_limits(const ATTREC& record, std::span<const Real> limits) {
  if (limits.empty()) return report_no_limits(record.name());
  if (std::ssize(limits) != record.value_count() + 1) return report_limits_mismatch(record.name());
  const std::span<Real> ordered = RealRecord{record.work_record()}.reals();
  if (limits.size() < 2 || limits[0] > limits[1]) {
    std::ranges::copy(limits, ordered.begin());
  } else {
    std::ranges::reverse_copy(limits, ordered.begin());
  }
  if (std::ranges::adjacent_find(ordered, std::less{}) != ordered.end()) report_not_monotonic(record.name());
}

bool same_attribute(const ATTREC& first, const ATTREC& second) {
  const std::span<Word> one = first.words();
  const std::span<Word> other = second.words();
  if (one.size() != other.size()) return false;
  for (Word number = std::ssize(first.chain_words()); number < std::ssize(one); ++number) {
    if (!contains(ATTREC::kOwnedRecordWords, number) && one[number] != other[number]) return false;
  }
  return std::ranges::equal(first.reals(), second.reals()) &&
         std::ranges::equal(RealRecord{first.convergence_record()}.reals(),
                            RealRecord{second.convergence_record()}.reals());
}

void release_attribute(Word id) {
  const ATTREC record{id};
  release(record.work_record());
  release(record.convergence_record());
  release(id);
}

/// An attribute defined again takes the new contents under its old ID, which classes and chains name.
void enter_attribute(AttributeKind kind, const ATTREC& record) {
  const Word existing = find_attribute(kind, record.name());
  if (existing == 0) return attribute_chain(kind).append(record);
  if (settings().edit_run()) {
    if (same_attribute(ATTREC{existing}, record)) return release_attribute(record.id());
    report_redefined(record.name());
  }
  const ATTREC earlier{existing};
  std::ranges::copy(earlier.chain_words(), record.chain_words().begin());
  DMS_BDSWAP(existing, record.id());
  release_attribute(record.id());
}

}  // namespace

void IU_BATTR(const Word& kind, const Name& name, const Word& type_row, const Word& labels,
              const Word& values) noexcept {
  const AttributeKind own_kind =
      kind == code_of(AttributeKind::stream) ? AttributeKind::stream : AttributeKind::substream;
  const Name own_name = name;
  const Word own_row = type_row;
  const Table<AttributeTypeRow> types = attribute_types(own_kind);
  if (!types.has(own_row)) return;
  const Word dimension_code = types[own_row].dimension_table();
  std::optional<Borrowed<Table<DimensionRow>>> dimensions;
  if (names_record(dimension_code)) dimensions.emplace(dimension_code);
  const Word dimension_count = dimensions ? dimensions->count() : 0;
  const std::vector<Word> label_list(words_of(labels).begin(), words_of(labels).end());
  const std::span<Real> given_values = names_record(values) ? RealRecord{values}.reals() : std::span<Real>{};
  const std::vector<Real> value_list(given_values.begin(), given_values.end());
  const Lists lists{label_list, value_list};

  const Word header = ATTREC::header_size(dimension_count);
  const auto record = allocate<ATTREC>(header + std::ssize(label_list), std::ssize(value_list));
  record.dimension_count() = dimension_count;
  record.value_count() = dimensions ? lay_out_dimensions(record, *dimensions, lists) : 0;
  if (!dimensions) record.convergence_record() = allocate_reals(0).id();
  record.work_record() = allocate_reals(record.value_count() + 1).id();
  record.type() = types[own_row].name();
  record.name() = own_name;
  record.labels_offset() = header;
  record.label_count() = std::ssize(label_list);
  record.listed_value_count() = std::ssize(value_list);
  if (own_name == kSizeDistribution) check_size_limits(record, value_list);
  std::ranges::copy(label_list, record.words(header, record.label_count()).begin());
  std::ranges::copy(value_list, record.reals().begin());
  enter_attribute(own_kind, record);
}

}  // namespace flowdeck
