// Binary property parameters that now live as elements of a vector parameter under a new name, and the
// order of the components of an electrolyte pair parameter.
#include <array>
#include <optional>

#include "flowdeck/variables.h"
#include "shared/messages.h"
#include "shared/records/components.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"GMWARN", Level::properties};

// One old parameter and the element, counted from 1, that replaces it: GMRENC is now element 3 of
// NRTL.
struct Renamed {
  Name old_name;
  Name new_name;
  Word element;
};

// The row number is shared by the warned flags and the three records of build_tables(), so the
// order here is theirs too. Each old name occurs once, and the first match is the only one.
constexpr auto kRenamed = std::to_array<Renamed>({
    {"GMWSNA", "WILSON", 1}, {"GMWSNB", "WILSON", 2}, {"GMRENA", "NRTL", 1},   {"GMRENB", "NRTL", 2},
    {"GMRENC", "NRTL", 3},   {"GMREND", "NRTL", 4},   {"GMUQA", "UNIQ", 1},    {"GMUQB", "UNIQ", 2},
    {"GMVLRA", "VANL", 1},   {"GMVLRB", "VANL", 2},   {"GMVLRC", "VANL", 3},   {"GMVLRD", "VANL", 4},
    {"ACWSNA", "WSNVOL", 1}, {"ACWSNB", "WSNVOL", 2}, {"SRKAIJ", "SRKKIJ", 1}, {"SRKBIJ", "SRKKIJ", 2},
    {"RKSKIJ", "RKSKBV", 1}, {"RKSBIJ", "RKSKBV", 2}, {"PRKIJ", "PRKBV", 1},
});
constexpr Word kRenamedCount = std::ssize(kRenamed);

// The warning modes keep a flag per old name. warn_once renames at every call and warns at the
// first; copy_once does both at the first call and nothing later; rename_only uses no flags and
// sets no element.
enum class RenameMode : Word { warn_once = 0, build_tables = 1, copy_once = 2, rename_only = 3 };

/// The warned-once flags; made when the caller has none yet.
Record flags_record(Word& flags, Word& location) {
  // One word per row of kRenamed; zero means that no warning has been given for that name.
  if (flags == 0) flags = allocate(kRenamedCount).id();
  const Record record{flags};
  location = record.location();
  return record;
}

/// The old names, after their count.
struct OldNames : Record {
  // The 19 names need 39 words: the count in word 0 and the last name, row 18, in words 37 and 38.
  static constexpr Word size_for(Word count) { return 2 * count + 1; }
  using Record::Record;
  Word& count() const { return word(0); }
  Name& name(Word row) const { return field<Name>(2 * row + 1); }
};

// The three records run parallel by row, but only the old names follow a count: row 4 is in words
// 9 and 10 there and in words 8 and 9 of the new names.
void build_tables(Word& old_table, Word& new_table, Word& element_table, Word& flags, Word& location) {
  const auto old_names = allocate<OldNames>(OldNames::size_for(kRenamedCount));
  const Record new_names = allocate(2 * kRenamedCount);
  const Record elements = allocate(kRenamedCount);
  old_names.count() = kRenamedCount;
  for (Word row = 0; row < kRenamedCount; ++row) {
    old_names.name(row) = kRenamed[row].old_name;
    new_names.field<Name>(2 * row) = kRenamed[row].new_name;
    elements.word(row) = kRenamed[row].element;
  }
  old_table = old_names.id();
  new_table = new_names.id();
  element_table = elements.id();
  // Zero makes flags_record() allocate, so that the tables start with fresh flags whatever the
  // caller passed.
  flags = 0;
  flags_record(flags, location);
}

void report_renamed(RenameMode mode, const Renamed& row) {
  const std::string old_name = marked(row.old_name);
  const std::string new_name = marked(row.new_name);
  const std::string element = integer(row.element, 1);
  const std::string first = line("BINARY PARAMETER ", old_name, " IS NO LONGER USED IN OSTREL. ");
  if (mode == RenameMode::warn_once) {
    kReporter.report(
        1, Severity::warning, first,
        line("THE NEW NAME IS ", new_name, ".  THE ", old_name, " PARAMETER YOU SPECIFIED "),
        line("IN DRS BI-PARAMETER SENTENCE HAS BEEN CHANGED TO ", new_name, " ELEMENT ", element));
  } else {
    kReporter.report(2, Severity::warning, first,
                     line("THE NEW NAME IS ", new_name, ".  THE ", old_name, " PARAMETERS YOU ENTERED "),
                     line("IN THE PROP-DATA PARAGRAPH ARE COPIED INTO ", new_name, " ELEMENT ", element));
  }
}

/// The value for component `component` of a parameter of the table; none when the table lacks it.
std::optional<Real> value_of(const PropertyTable& table, Word record, const Name& parameter, Word component) {
  const auto entry = table.find(parameter);
  if (!entry || !names_record(record) || component < 1) return std::nullopt;
  const RealRecord values{record};
  // Components count from 1: with the parameter at position 10, component 3 is in word 12. A word
  // outside the record gives no value.
  const Word word = entry->position() + component - 1;
  if (word < 0 || word >= values.size()) return std::nullopt;
  return values.real(word);
}

// Status 1 means that the pair was ordered; with a negative status the role and components say
// nothing.
struct PairOrder {
  Word status = 1;
  Word role = 0;
  std::array<Word, 3> components{};
};

/// The species (w0, w1) and (w2, w3): a species with only its first number is a molecule, with both an ion
/// pair.
PairOrder order_pair(const std::array<Word, 4>& w) {
  // The order of the tests matters: a wholly missing species (-1) and two molecules (-2) are ruled
  // out first, so a single missing ion number below means one molecule against one ion pair.
  const auto missing = [](Word number) { return !given(number); };
  if ((missing(w[0]) && missing(w[1])) || (missing(w[2]) && missing(w[3]))) return {.status = -1};
  if (missing(w[1]) && missing(w[3])) return {.status = -2};
  // With species (5, 6) and molecule 7 the components are 6, 5, 7; with the molecule first, as 7
  // and (5, 6), role 4 gives 5, 6, 7.
  if (missing(w[3])) return {.role = 3, .components = {w[1], w[0], w[2]}};
  if (missing(w[1])) return {.role = 4, .components = {w[2], w[3], w[0]}};
  // Two ion pairs must share exactly one number in the same place. (1, 2) and (1, 3) give role 1
  // with 3, 1, 2; (1, 2) and (3, 2) give role 2 with 3, 2, 1. Equal pairs give -3 and pairs with
  // nothing in common -4.
  if (w[0] == w[2]) {
    if (w[1] == w[3]) return {.status = -3};
    return {.role = 1, .components = {w[3], w[0], w[1]}};
  }
  if (w[1] == w[3]) return {.role = 2, .components = {w[2], w[1], w[0]}};
  return {.status = -4};
}

}  // namespace

// Looks up the name held in the two words and replaces it in place. A name that is not in the
// table, or an unknown mode, leaves the name and element as they came.
void IU_GMWARN(Word& old_table, Word& new_table, Word& element_table, Word& flags, Word& flags_location,
               Word& first_word, Word& second_word, Word& element, const Word& mode) noexcept {
  const RenameMode how{mode};
  if (how == RenameMode::build_tables) {
    return build_tables(old_table, new_table, element_table, flags, flags_location);
  }
  if (how != RenameMode::warn_once && how != RenameMode::copy_once && how != RenameMode::rename_only) return;
  // Property input gets its flags at its first call, whatever the name.
  if (how == RenameMode::warn_once) flags_record(flags, flags_location);
  Name wanted;
  wanted.words = {first_word, second_word};
  const auto* row =
      std::ranges::find_if(kRenamed, [&](const Renamed& renamed) { return renamed.old_name == wanted; });
  if (row == kRenamed.end()) return;
  const auto rename = [&] {
    first_word = row->new_name.words[0];
    second_word = row->new_name.words[1];
  };
  if (how == RenameMode::rename_only) return rename();

  Word& warned = flags_record(flags, flags_location).word(row - kRenamed.begin());
  // A later copy of the same parameter returns with its old name and its element unchanged.
  if (how == RenameMode::copy_once && warned != 0) return;
  if (warned == 0) {
    warned = 1;
    report_renamed(how, *row);
  }
  rename();
  element = row->element;
}

// Orders the pair, then finds the position of each of its three components. Unless the status is
// 1, the status is the only output set.
void IU_ORDER(const std::array<Word, 4>& numbers, Word& first_position, Word& second_position,
              Word& third_position, Word& status, Word& role, const Word&, const Word& table, Word& first,
              Word& second, Word& third) noexcept {
  const PairOrder order = order_pair(numbers);
  status = order.status;
  if (order.status != 1) return;
  role = order.role;
  first = order.components[0];
  second = order.components[1];
  third = order.components[2];
  Real charge = 0;
  Word unused = 0;
  IU_IDXRET(first, first_position, unused, table, charge);
  IU_IDXRET(second, second_position, unused, table, charge);
  IU_IDXRET(third, third_position, unused, table, charge);
}

// The sign of the component's charge selects the index parameter to read: GMIDXC above zero,
// GMIDXA below, GMIDXM at zero. An absent or missing charge counts as zero.
void IU_IDXRET(const Word& component, Word& position, const Word&, const Word& table, Real& charge) noexcept {
  const Word number = component;
  const PropertyTable parameters{table};
  const Real given_charge = value_of(parameters, parameters.value_record(), "CHARGE", number).value_or(0);
  charge = given(given_charge) ? given_charge : 0;
  const Name index = charge > 0 ? Name{"GMIDXC"} : charge < 0 ? Name{"GMIDXA"} : Name{"GMIDXM"};
  const auto value = value_of(parameters, parameters.index_record(), index, number);
  // The index is stored as a real and the cast truncates, so the 0.01 turns a 2.9999 into 3.
  // Position 0 means that no index was found.
  position = value ? static_cast<Word>(0.01 + *value) : 0;
}

}  // namespace flowdeck
