/// The accessed-variable tables and their vectors. Both grow by doubling.
#include "platform/variable_access.h"
#include "shared/records/components.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"
#include "standin/flowsheet/parts.h"
#include "standin/flowsheet/variable_code.h"

namespace flowdeck {
namespace {

using standin::own_record;
using standin::VariableCode;

constexpr Word kOptionWords = 64;

void make_room(Record& record, Word size) {
  if (size > record.size()) record.resize(std::max(size, 2 * record.size()));
}

struct GrowingTable : Record {
  static constexpr Word kHeader = 2;

  using Record::Record;
  Word& width() const { return word(0); }
  Word& count() const { return word(1); }
  Word first_location() const { return location() + kHeader; }

  void add_row() {
    make_room(*this, kHeader + (count() + 1) * width());
    ++count();
  }
};

/// The tables of one part.
struct Part {
  Word& first_id;
  Word first_width;
  Word* second_id = nullptr;
  Word second_width = 0;
};

Part part_of(TablePart part) {
  const FSOPT options = flowsheet_options();
  switch (part) {
    case TablePart::variables: return {options.variables_id(), 20, &options.variable_details_id(), 24};
    case TablePart::specs: return {options.specs_id(), 20, &options.spec_details_id(), 16};
    case TablePart::tears: return {options.tears_id(), 4};
    case TablePart::calculators: return {options.calculators_id(), 15, &options.calculator_details_id(), 8};
  }
  standin::fail("VAU_AUUCNV", "no such part", code_of(part));
}

Word new_table(Word width) {
  const auto table = own_record<GrowingTable>(GrowingTable::kHeader);
  table.width() = width;
  return table.id();
}

void add_row(const Part& part) {
  GrowingTable{part.first_id}.add_row();
  if (part.second_id != nullptr) GrowingTable{*part.second_id}.add_row();
}

struct GrowingVector : Record {
  using Record::Record;
  Word& length() const { return word(0); }
  Word first_location() const { return location() + 1; }

  /// Returns the number of elements before the new ones.
  Word extend(Word count) {
    make_room(*this, 1 + length() + count);
    return std::exchange(length(), length() + count);
  }
};

/// The vectors that FSOPT does not name, by kind.
std::array<Word, code_of(VectorKind::directory) + 1> vector_ids;

Word& vector_id(VectorKind kind) {
  if (kind < VectorKind::slots || kind > VectorKind::directory) {
    standin::fail("VAU_AUUVEC", "no such vector", code_of(kind));
  }
  return kind == VectorKind::slots ? flowsheet_options().slot_list() : vector_ids[code_of(kind)];
}

/// An entry of the directory of default convergence variables.
struct DefaultVariables : NumberedWords<1> {
  static constexpr Word kHeader = 7;
  static constexpr Word kAny = -1;

  using NumberedWords::NumberedWords;
  Word& length() const { return word(1); }
  Word& count() const { return word(2); }
  ComponentKind& substream_kind() const { return field<ComponentKind>(3); }
  Word& stream() const { return word(4); }
  Word& bounds_position() const { return word(5); }
  Word& defaults_position() const { return word(6); }
  Word& class_key() const { return word(7); }
  Word& code(Word variable) const { return word(kHeader + variable); }
};

struct VariableReals {
  Real tolerance;
  Real lower;
  Real upper;
};

/// The component flows, the total flow, the temperature, the pressure and the enthalpy converge.
Word default_code(ComponentKind kind, Word components, Word variable) {
  constexpr Word kStateVariable = 3;
  constexpr Word kMoleFlow = 4;
  constexpr Word kMassFlow = 5;
  constexpr Word kConvergingStateVariables = 4;
  if (variable <= components) {
    const Word type = kind == ComponentKind::conventional ? kMoleFlow : kMassFlow;
    return VariableCode{variable, type, VariableCode::kRealArea, 1}.encoded();
  }
  const Word element = variable - components;
  const Word converges = element <= kConvergingStateVariables ? 1 : 0;
  return VariableCode{element, kStateVariable, VariableCode::kRealArea, converges}.encoded();
}

void add_default_variables(ComponentKind kind) {
  constexpr Word kNeverNegativeStateVariables = 3;
  const Word components = component_counts().of(kind);
  const Word count = components + SubstreamValues::kStateSize;
  const AccessVector reals{VectorKind::reals, 3 * count};
  const AccessVector directory{VectorKind::directory, DefaultVariables::kHeader + count};
  ++directory.at(0);

  const DefaultVariables entry{&directory.at(directory.new_position())};
  entry.length() = DefaultVariables::kHeader + count;
  entry.count() = count;
  entry.substream_kind() = kind;
  entry.stream() = entry.class_key() = DefaultVariables::kAny;
  entry.bounds_position() = reals.new_position();
  entry.defaults_position() = AccessVector{VectorKind::defaults, count}.new_position();
  for (const Word variable : one_to(count)) {
    entry.code(variable) = default_code(kind, components, variable);
    const Real lower = variable <= components + kNeverNegativeStateVariables ? 0 : -rmiss();
    as<VariableReals>(reals.at(reals.new_position() + 3 * (variable - 1))) = {0, lower, rmiss()};
  }
}

/// Its one element keeps every position above 0; in the directory it counts the entries.
void make_vector(VectorKind kind) {
  auto vector = own_record<GrowingVector>(1);
  vector.extend(1);
  vector_id(kind) = vector.id();
}

}  // namespace

namespace standin {

void start_variable_access() {
  glob2().flowsheet_options_id() = own_record(kOptionWords).id();
  for (const TablePart kind :
       {TablePart::variables, TablePart::specs, TablePart::tears, TablePart::calculators}) {
    const Part part = part_of(kind);
    part.first_id = new_table(part.first_width);
    if (part.second_id != nullptr) *part.second_id = new_table(part.second_width);
  }
  add_row(part_of(TablePart::specs));  // The report scale's.
  for (const Word kind : one_to(code_of(VectorKind::directory))) make_vector(VectorKind{kind});
}

void make_default_convergence_variables() {
  make_vector(VectorKind::directory);
  add_default_variables(ComponentKind::conventional);
  add_default_variables(ComponentKind::nonconventional);
}

}  // namespace standin

void VAU_AUUCNV(Word& first, Word& width, Word& count, Word& second, Word& second_width, Word& second_count,
                const Word& part, const Word& mode, Word& row, Word&, Word& global_location,
                Word& descriptor_location, Word& first_record, Word& second_record, const Word&,
                const Word&) {
  const Part tables = part_of(TablePart{part});
  // Every add makes a row, whether or not the caller goes on to write the last one.
  const bool adds = AccessMode{mode} == AccessMode::add;
  if (adds) add_row(tables);

  const GrowingTable main_table{tables.first_id};
  const GrowingTable details{tables.second_id != nullptr ? *tables.second_id : tables.first_id};
  global_location = glob2().location();
  descriptor_location = flowsheet_options().location();
  first_record = main_table.id();
  second_record = details.id();
  second = details.first_location();
  second_width = details.width();
  second_count = details.count();
  first = main_table.first_location();
  width = main_table.width();
  count = main_table.count();
  if (adds) row = main_table.count();
}

void VAU_AUUVEC(Word& location, Word& length, const Word& vector, const Word& mode, const Word& count,
                Word& position, Word&, Word& global_location, Word& descriptor_location, Word& record) {
  GrowingVector elements{vector_id(VectorKind{vector})};
  if (AccessMode{mode} == AccessMode::add) position = elements.extend(std::max<Word>(count, 0));
  global_location = glob2().location();
  descriptor_location = flowsheet_options().location();
  record = elements.id();
  length = elements.length();
  location = elements.first_location();
}

}  // namespace flowdeck
