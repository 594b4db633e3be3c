/// Resolving an accessed variable: what a description resolves to, and how each family of variable types
/// takes part in it. The head and tail live in resolver.cpp; each family has a file of its own.
#pragma once

#include <optional>
#include <string>

#include "shared/messages.h"
#include "shared/record.h"
#include "variables/description.h"

namespace flowdeck {

/// The variable types run from 1 to this.
inline constexpr Word kLastVariableType = 67;

enum class AreaType : Word { none = 0, integers = 1, reals = 2 };

/// The five parallel records that stand for a whole vector of values, one entry per element. The receiver
/// owns them.
/// An object whose variables are given in units by a code, and the unit's own name where the code names only
/// a type.
struct UnitsCodedObject : Record {
  using Record::Record;
  /// Names the record that holds the code in its first word.
  Word& code_record() const { return word(6); }
  /// Names the record that holds the name of its unit, when the code gives only a type.
  Word& unit_name_record() const { return word(14); }
  Word units_code() const { return Record{code_record()}.word(0); }
};

struct WholeVector {
  Word elements = 0;
  Word types = 0;
  Word areas = 0;
  Word factors = 0;  ///< Reals.
  Word offsets = 0;  ///< Reals.

  /// Five new records of `count` entries: element 0, the type, `area`, factor 1.0 and offset 0.0.
  static WholeVector make(Word count, Word type, AreaType area);
  std::span<Word> element_entries() const;
  std::span<Word> type_entries() const;
  std::span<Word> area_entries() const;
  std::span<Real> factor_entries() const;
  std::span<Real> offset_entries() const;
  void release() const;
};

/// Where a variable lives and how it is read. Until the tail has run, `type` is always a variable type;
/// a whole vector is kept aside in `vector`.
struct ResolvedVariable {
  Word type = 0;
  AreaType area = AreaType::none;
  Word object = 0;  ///< The record that holds the variable.
  Word offset = 0;  ///< In the area, from 0.
  Word element = 0;
  Real factor = 1.0;
  Real units_offset = 0.0;
  Word units_type = 0;
  Word element_count = 1;
  Word error = 0;  ///< 1 once the variable is rejected.
  Name first_name;
  Name second_name;
  Word units_label_record = 0;
  Word result_flag = 0;
  Word eo_name = 0;      ///< A record of the equation-oriented name.
  Word description = 0;  ///< A copy of the description text.
  Word unit_index = 0;   ///< Of the user's unit within its units type.
  Word variable_name = 0;
  Real lower = 0.0;
  Real upper = 0.0;

  std::optional<WholeVector> vector;
};

/// The working state of one resolution, handed from the head to a family and on to the tail.
struct Resolution {
  VariableDescription description;
  /// Handed to GENVAR: 1 lets read-only keywords be addressed.
  Word read_access = 0;
  /// The type was given as 64, which is resolved as 50.
  bool custom_reaction = false;
  /// The unit that GETAB or a family found. It is not returned.
  UnitLabel units_label;
  ResolvedVariable variable;
};

/// How a family's branch ends.
enum class Outcome {
  resolved,  ///< On to the tail. A family may still have set the error flag.
  rejected,  ///< Its message is out; the error flag is set and the tail is skipped.
};

// Every message of the resolver goes under one name.
inline constexpr Reporter kResolverMessages{"GETADD"};
inline constexpr const char* kIgnored = "VARIABLE DEFINITION IGNORED.";

/// The rejection exit: the message with a closing line, which is printed even when the message is declined.
template <class... Lines>
Outcome reject(Word number, Severity severity, Lines... lines) {
  kResolverMessages.always_printing().report(number, severity, std::move(lines)..., Closing{line(kIgnored)});
  return Outcome::rejected;
}

/// The short rejection exit, for faults of the tables: the message's own lines only.
template <class... Lines>
Outcome reject_short(Word number, Severity severity, Lines... lines) {
  kResolverMessages.report(number, severity, std::move(lines)...);
  return Outcome::rejected;
}

/// The missing-value exit, naming the keyword whose value is required when there is one.
Outcome reject_missing(const char* keyword = nullptr);

/// The record of an equation-oriented name: the text's words after five words, of which word 4 is 1.
Word equation_oriented_name(std::span<const Word> text);

/// GETAB: finds the user's unit for the variable's units type, and the factor and offset to SI units.
void find_units(Resolution& resolution);

/// The name of unit `number`, from 1, of the user's units table; blank when the table has no such unit.
Name user_unit_name(Word number);

/// A family: the branch of the resolver for some of the variable types.
using Family = Outcome (*)(Resolution&);

// Streams and their attributes.
Outcome resolve_stream_vector(Resolution&);
Outcome resolve_stream_value(Resolution&);
Outcome resolve_stream_attribute(Resolution&);
Outcome resolve_attribute_object(Resolution&);

// Blocks and other flowsheet objects.
Outcome resolve_block_variable(Resolution&);
Outcome resolve_legacy_block_variable(Resolution&);
Outcome resolve_object_variable(Resolution&);

// Reactions and property parameters.
Outcome resolve_reaction_variable(Resolution&);
Outcome resolve_property_parameter(Resolution&);

// User and local parameters.
Outcome resolve_user_parameter(Resolution&);

/// Tail steps that only some types take: units read from the description once the rest is settled.
void user_parameter_units(Resolution&);
void paragraph_object_units(Resolution&);

/// The whole resolution: head, family and tail. `variable` holds the type and object on entry in mode 0.
void resolve_variable(Word description, Word mode, Word read_access, ResolvedVariable& variable);

}  // namespace flowdeck
