// Variables of sensors: the entries of their INPUT and RESULTS lists, found by name.

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "input/tables/variable_types.h"
#include "platform/engine_areas.h"
#include "shared/text.h"
#include "variables/named_variables.h"

namespace flowdeck {
namespace {

constexpr Word kSentenceRow = 2;

/// Where the input-check library lays out a sensor's lists.
struct SensorLayout : Words {
  SensorLayout() : Words(ICHK_SNSR) {}
  Word& names(bool results) const { return word(results ? 10 : 3); }
  Word& first_value(bool results) const { return word(results ? 15 : 14); }
  Word& count(bool results) const { return word(results ? 17 : 16); }
};

struct Sensor : FlowsheetObject {
  using FlowsheetObject::FlowsheetObject;
  /// A word of the sensor's data, by the number that the layout gives, from 1.
  Word& data(Word number) const { return word(word(9) + number - 1); }
  Word& units_count(bool results) const { return word(results ? 18 : 14); }
  Word& units_start(bool results) const { return word(results ? 19 : 15); }

  /// The texts of a list's entries, as many as its count says and its record holds.
  std::span<Word> names(bool results) const {
    const SensorLayout layout;
    const Word list = data(layout.names(results));
    if (!names_record(list)) return {};
    const Record names{list};
    return names.words(0, std::clamp<Word>(data(layout.count(results)), 0, names.size()));
  }
};

std::string upper_case(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

/// The entry of the list that holds the name, from 1; 0 when none does. Names of other lengths never match.
Word entry_named(const Sensor& sensor, bool results, const std::string& name, bool as_entered) {
  const std::span<Word> entries = sensor.names(results);
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    const std::string text = trimmed(unpack(stored_text(entries[entry])));
    if (text.size() == name.size() && (as_entered ? text : upper_case(text)) == name) return entry + 1;
  }
  return 0;
}

Outcome report_missing_variable(const std::string& name, const Name& sensor) {
  return reject_short(37, Severity::error,
                      line("VARIABLE ", name, " IN SENSOR ", sensor, " CANNOT BE FOUND."));
}

}  // namespace

Outcome resolve_sensor_variable(Resolution& resolution) {
  const VariableDescription& description = resolution.description;
  ResolvedVariable& variable = resolution.variable;
  const Sensor sensor{variable.object};
  find_units(resolution);
  variable.offset = -1;
  variable.result_flag = 0;

  const Word name_row = KWPOS(variable.type, "VARIABLE");
  const Word text = name_row != 0 ? description.text(name_row) : 0;
  const std::string name = text != 0 ? trimmed(unpack(stored_text(text))) : std::string{};

  // A sentence names the one list to search; one that names neither list finds nothing.
  std::optional<bool> results;
  std::vector<bool> lists{false, true};
  if (const Word row = KWPOS(variable.type, "SENTENCE"); row != 0 && description.text(row) != 0) {
    const std::string sentence = trimmed(unpack(stored_text(description.text(row))));
    lists.clear();
    if (sentence == "INPUT" || sentence == "RESULTS") {
      results = sentence == "RESULTS";
      lists.push_back(*results);
    }
  }
  const SensorLayout layout;
  Word entry = 0;
  for (const bool list : lists) {
    entry = entry_named(sensor, list, name, results.has_value());
    if (entry != 0) {
      results = list;
      break;
    }
  }
  if (entry == 0) return report_missing_variable(name, sensor.name());

  variable.offset = entry - 2 + sensor.data(layout.first_value(*results));
  variable.result_flag = *results ? 2 : 1;
  variable.area = AreaType::reals;
  variable.element_count = 1;
  const Word with_units = sensor.units_count(*results);
  if (entry <= with_units) {
    variable.units_type = sensor.word(sensor.units_start(*results) + entry - 1 + (*results ? 0 : with_units));
    find_units(resolution);
  }
  if (description.has(kSentenceRow)) return resolve_named_variable(resolution, sensor, Names::other);
  return Outcome::resolved;
}

}  // namespace flowdeck
