// Variables that a model knows by name rather than by a sentence of its paragraph: those of custom-model,
// CAPE-OPEN and hybrid-model blocks, and of sensors.

#include "variables/named_variables.h"

#include <algorithm>
#include <string>

#include "input/tables/variable_types.h"
#include "platform/conversion.h"
#include "platform/models.h"
#include "shared/hierarchy.h"
#include "shared/loaded_routine.h"
#include "shared/records/globals.h"
#include "shared/text.h"
#include "util/units_table.h"
#include "variables/name_records.h"
#include "variables/object_messages.h"

namespace flowdeck {
namespace {

constexpr Word kNameRow = 3;
constexpr std::size_t kNameLength = 128;
constexpr std::size_t kPathLength = 132;
constexpr std::size_t kUnitLength = 30;
constexpr Real kGaugeOffset = -99999;

constexpr Reporter kSystemMessages{"GETADD", Level::system};

void report_invalid_name(const std::string& name, const Name& block) {
  kSystemMessages.report(31, Severity::severe, line(in_quotes(name)),
                         line(" IS AN INVALID NAME/ID IN BLOCK: ", in_quotes(block)));
}

/// The units of a custom-model variable come from its physical quantity.
Word custom_model_units(Word block, const std::string& name, Resolution& resolution) {
  std::string quantity(kNameLength, ' ');
  const Word status = DMS_QMDGETVARPQTY_F(block, name.data(), quantity.data(), name.size(), quantity.size());
  const Word type = PT_LOOKUP_F(quantity.data(), quantity.size());
  resolution.variable.units_type = type == -1 ? 0 : type;
  return status;
}

/// A CAPE-OPEN parameter says its area and, for a real, its unit.
Word cape_open_units(Word block, const std::string& name, Resolution& resolution) {
  ResolvedVariable& variable = resolution.variable;
  Word area = 0;
  const Word status = DMS_COGETPARAMTYPE_F(block, name.data(), area, name.size());
  variable.area = AreaType{area};
  if (variable.area != AreaType::reals) return status;
  std::string unit(kUnitLength, ' ');
  DMS_COGETPARAMUOM_F(block, name.data(), unit.data(), name.size(), unit.size());
  if (trimmed(unit).empty() || unit.front() == '*') return status;
  resolution.units_label = UnitLabel{trimmed(unit).substr(0, 16)};
  Unit found = find_unit(Record{glob2().unit_labels()}.location(), kAnyType, resolution.units_label);
  if (!found) return status;
  if (found.offset <= kGaugeOffset) {
    Word work = 0;
    DMS_MISS_RAB(found.type, found.number, resolution.units_label, found.factor, found.offset, work, 2);
  }
  variable.units_type = found.type;
  variable.unit_index = found.number;
  return status;
}

/// Names the variable for reports, with up to four labels from the LABEL keyword.
Word designation(const Resolution& resolution, std::span<const Word> name) {
  const LabelRecord record = allocate<LabelRecord>(LabelRecord::kSize);
  record.sentence() = Keyword{};
  record.keyword() = Keyword{};
  std::ranges::fill(record.label_area(), kBlankWord);
  std::copy_n(name.begin(), std::min<std::size_t>(name.size(), 3), record.keyword().words.begin());
  DMS_NUM2CH(0, record.element());
  if (const Word row = KWPOS(resolution.variable.type, "LABEL"); row != 0) {
    const std::span<Name> labels = resolution.description.values<Name>(row);
    for (Word label = 0; label < std::min<Word>(std::ssize(labels), LabelRecord::kMaxLabels); ++label) {
      record.label(label) = labels[label];
    }
  }
  return record.id();
}

}  // namespace

Outcome resolve_named_variable(Resolution& resolution, const FlowsheetObject& object, Names names) {
  const VariableDescription& description = resolution.description;
  ResolvedVariable& variable = resolution.variable;
  const Word text = description.text(kNameRow);
  if (description.has(kNameRow)) variable.area = AreaType::reals;
  const std::span<const Word> name_words = text != 0 ? stored_text(text) : std::span<const Word>{};
  const std::string name = padded(trimmed(unpack(name_words)), kNameLength);
  if (trimmed(name).empty()) {
    find_units(resolution);
    return Outcome::resolved;
  }

  Word status = 0;
  if (names == Names::custom_model) status = custom_model_units(object.id(), name, resolution);
  if (names == Names::cape_open) status = cape_open_units(object.id(), name, resolution);
  if (status != 0) report_invalid_name(trimmed(name), object.name());

  variable.variable_name = make_name_record(name_words, 4);
  if (variable.area == AreaType::integers || variable.area == AreaType::reals) {
    release(variable.eo_name);
    const std::string eo_name = trimmed(path_of(object.id(), kPathLength)) + "." + trimmed(name);
    variable.eo_name = equation_oriented_name(pack(eo_name));
  }
  release(variable.units_label_record);
  variable.units_label_record = designation(resolution, name_words);
  find_units(resolution);
  return Outcome::resolved;
}

std::optional<Outcome> find_hybrid_variable(Resolution& resolution, const FlowsheetObject& block) {
  ResolvedVariable& variable = resolution.variable;
  const Word row = KWPOS(variable.type, "VARIABLE");
  const Word text = row != 0 ? resolution.description.text(row) : 0;
  if (text == 0) return std::nullopt;
  const std::vector<Word> name = pack(trimmed(unpack(stored_text(text))));
  Word count = std::ssize(name);
  Word id = block.id();
  Word offset = 0;
  Word index = 0;
  Word units_type = 0;
  Word first_spare = 0;
  Word second_spare = 0;
  LoadedRoutine::by_packed_names("TORVAQ", "HYM_FNDVAR")
      .call_with_10_slots({&id, const_cast<Word*>(name.data()), &count, &offset, &index, &units_type,
                           &first_spare, &second_spare});
  if (index <= 0) return report_hybrid_variable_missing(trimmed(unpack(name)), block.name());
  variable.offset = offset;
  variable.result_flag = index;
  variable.units_type = units_type;
  variable.area = AreaType::reals;
  variable.element_count = 1;
  find_units(resolution);
  return Outcome::resolved;
}

}  // namespace flowdeck
