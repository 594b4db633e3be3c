#include "input/sentences/keyword_values.h"

#include <cmath>
#include <numeric>

#include "flowdeck/input.h"
#include "input/sentences/value_messages.h"
#include "input/symbols/semantic_conversion.h"
#include "platform/conversion.h"

namespace flowdeck {
namespace {

struct TypeRange {
  Word first;
  Word last;
};

constexpr TypeRange kIdTypes[] = {{1, 1},   {5, 6},   {15, 15}, {18, 21}, {32, 33},
                                  {36, 37}, {49, 55}, {59, 63}, {65, 75}};
/// A substream serves as an ID only under this second type.
constexpr Word kSubstreamByNumber = 1;

/// Missing integers were filled in before, so what is left of them is copied as it stands.
template <class T>
bool counts_as_entered(const T& value) {
  return std::is_same_v<T, Word> || given(value);
}

template <class T>
bool supply_default(T& slot, const T& fallback, DefaultRule rule, const TKWRow& row) {
  if (rule == DefaultRule::required) report_missing_value(row.keyword(), fallback);
  if (rule == DefaultRule::required || rule == DefaultRule::use_default) slot = fallback;
  return rule != DefaultRule::required;
}

template <class T>
bool fill_slots(std::span<T> slots, const Source<T>& source, Positions positions, T fallback,
                const TKWRow& row) {
  const DefaultRule rule = row.default_rule();
  if (slots.empty()) {
    T unused{};
    return supply_default(unused, fallback, rule, row);
  }

  const Word earlier = std::ssize(source.earlier);
  bool complete = true;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const Word position = positions[k];
    const T* value = nullptr;
    if (position > 0) {
      value = position <= earlier ? &source.earlier[position - 1] : &source.entered[position - earlier - 1];
    }
    if (value != nullptr && counts_as_entered(*value)) {
      slots[k] = *value;
    } else {
      complete &= supply_default(slots[k], fallback, rule, row);
    }
  }
  return complete;
}

template <class T>
bool has_duplicates(std::span<const T> values) {
  std::vector<T> sorted(values.begin(), values.end());
  // A NaN equals nothing, and would upset the sort.
  if constexpr (std::is_same_v<T, Real>) std::erase_if(sorted, [](Real value) { return std::isnan(value); });
  std::ranges::sort(sorted);
  return std::ranges::adjacent_find(sorted) != sorted.end();
}

}  // namespace

std::vector<Word> first_positions(Word count) {
  std::vector<Word> positions(std::max<Word>(count, 0));
  std::iota(positions.begin(), positions.end(), 1);
  return positions;
}

bool PRTKW(std::span<Real> slots, const Source<Real>& source, Positions positions, const TKWRow& row) {
  return fill_slots(slots, source, positions, row.real_default(), row);
}

bool PCTKW(std::span<Name> slots, const Source<Name>& source, Positions positions, const TKWRow& row) {
  return fill_slots(slots, source, positions, row.name_default(), row);
}

bool PITKW(std::span<Word> slots, const Source<Word>& source, Positions positions, const TKWRow& row,
           std::vector<Word>& adopted) {
  const bool complete = fill_slots(slots, source, positions, row.integer_default(), row);
  const bool owns_records = row.data_type() == DataType::text_record;
  for (const Word position : positions) {
    const Word entry = position - std::ssize(source.earlier);
    if (entry < 1 || !is_record_id(source.entered[entry - 1])) continue;
    const Word record = std::exchange(source.entered[entry - 1], 0);
    if (owns_records) adopted.push_back(record);
  }
  return complete;
}

void IU_DEFINT(Word* values, const Word& count, const Word& default_value, const Word& default_rule,
               const Keyword& keyword, Word& status) noexcept {
  const std::span<Word> all = span_of(values, count);
  const Word fallback = default_value;
  const auto rule = static_cast<DefaultRule>(default_rule);
  status = 0;
  if (rule == DefaultRule::leave_missing) return;

  for (std::size_t k = 0; k < all.size(); ++k) {
    if (given(all[k])) continue;
    switch (rule) {
      case DefaultRule::repeat_previous: all[k] = k == 0 ? 1 : all[k - 1]; break;
      case DefaultRule::count_up: all[k] = k == 0 ? 1 : all[k - 1] + 1; break;
      default: all[k] = fallback;
    }
    if (rule == DefaultRule::required) {
      report_unfilled_value(keyword);
      status = 1;
    }
  }
}

bool convert_and_fill(std::span<Word> values, const TKWRow& row, Word context) {
  const Word count = std::ssize(values);
  const DataType type = row.data_type();
  const std::span<Word> stored = span_of(values.data(), converts_names(type) ? 2 * count : count);
  Word status = SMCNVT(stored, count, type, row.second_type(), context, row.keyword());
  if (status != 0) return false;
  IU_DEFINT(values.data(), count, row.integer_default(), code_of(row.default_rule()), row.keyword(), status);
  return status == 0;
}

bool ULINT(std::span<Word> values, Word limit, const Keyword& keyword) {
  if (limit == no_limit()) return true;
  bool within = true;
  for (Word& value : values) {
    if (!given(value) || value <= limit) continue;
    report_value_above_limit(keyword, value, limit);
    value = limit;
    within = false;
  }
  return within;
}

void check_id_type(const TKWRow& row) {
  const Word type = code_of(row.data_type());
  const auto holds_type = [type](TypeRange range) { return type >= range.first && type <= range.last; };
  if (row.data_type() == DataType::substream) {
    if (row.second_type() != kSubstreamByNumber)
      report_invalid_id_types(row.keyword(), type, row.second_type());
  } else if (std::ranges::none_of(kIdTypes, holds_type)) {
    report_invalid_id_type(row.keyword(), type);
  }
}

bool CHKID(std::span<Word> values, const TKWRow& row, Word context, Word label, Word& limit) {
  if (!convert_and_fill(values, row, context)) return false;
  const DataType type = row.data_type();
  if (limit == no_limit() || type == DataType::subobject || type == DataType::short_text) return true;
  if (label == kLargestValueLabel) limit = DMS_IMAX(values.data(), std::ssize(values));
  return ULINT(values, limit, row.keyword());
}

void IU_CHKDUP(const Word& count, const Word* integers, const Real* reals, const Word& kind,
               Word& result) noexcept {
  result =
      logical(kind == 0 ? has_duplicates(span_of(integers, count)) : has_duplicates(span_of(reals, count)));
}

}  // namespace flowdeck
