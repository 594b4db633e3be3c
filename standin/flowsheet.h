/// What a host or a test sets up in, and asks of, the stand-in's flowsheet side. `standin_start` resets it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "flowdeck/types.h"
#include "shared/kinds.h"

namespace flowdeck::standin {

/// Forgets the last run, and makes the top level and FSOPT with its tables and vectors. Needs the global
/// records. Row 1 of the spec tables is the report scale's, so the first spec gets row 2.
void start_flowsheet();

// Levels and their objects. Wherever a level is asked for, 0 is the current one.

/// A new level, with data words that are all 0. Returns its ID.
Word add_level(std::string_view name, Word container = 0);
/// Enters a record in a level, in place of any object of that name and kind. Returns `id`.
Word add_object(std::string_view name, HDKIND kind, Word id, Word level = 0);

struct LevelModes {
  Word mode = 0;          ///< 1: equation-oriented.
  Word process = 0;       ///< 1: batch.
  Word user_process = 0;  ///< The process mode that the user asked for.
};
LevelModes& level_modes(Word level);

/// The actions that a header has been marked with, oldest first.
std::vector<Word> header_marks(Word id);
void clear_header_marks();

/// Walks that were begun and not ended, and levels that were pushed and not popped.
Word open_walks();
Word pushed_levels();

/// Switches an object off, or on again.
void set_ignored(Word id, bool ignored = true);

/// The handle of a new, empty directory of kept objects, to be put into IU_HADIR.
Word new_kept_directory();
/// Its records, oldest first.
std::vector<Word> kept_objects(Word directory);

/// Enters a macro block in the current level and in the model directory, whose entry owns the two records.
void add_macro_block(std::string_view name, Word macro_block, Word first_owned = 0, Word second_owned = 0);

// Components.

struct DeclaredAttribute {
  Name type;
  Word value_count = 0;
};

struct DeclaredComponent {
  template <std::size_t Size>
  DeclaredComponent(const char (&literal)[Size]) : name(literal) {}
  DeclaredComponent(const Name& id, std::vector<DeclaredAttribute> its_attributes = {})
      : name(id), attributes(std::move(its_attributes)) {}

  Name name;
  std::vector<DeclaredAttribute> attributes;
};

/// Replaces the run's components: their counts, their lists and the default convergence variables.
void declare_components(const std::vector<DeclaredComponent>& conventional,
                        const std::vector<DeclaredComponent>& nonconventional = {});
/// Replaces the functional groups.
void declare_groups(const std::vector<Name>& groups);
/// Adds a parameter, with a value for each conventional component, to the parameter directory.
void declare_parameter(const Name& name, const std::vector<Real>& values);

struct GroupMembers {
  Name substream;
  std::vector<Word> members;  ///< Positions; negated for nonconventional components.
};
/// Chains a component group and returns its record.
Word add_component_group(const Name& name, const std::vector<GroupMembers>& substreams);

struct AttributeElement {
  Keyword label;
  Word units_type = 0;
};
/// Describes an attribute's elements in a label holder, which is one of three words of GLOB2.
void declare_attribute_elements(Word& holder, const Name& attribute,
                                const std::vector<AttributeElement>& elements);

/// The answers of the libraries that do science or run models. An empty function gives the neutral answer:
/// no, none, or nothing changed.
struct Hooks {
  Word product_code = 0;
  bool has_polymers = false;
  bool keeps_dangling_streams = false;
  Word activity_basis = 0;

  // Start-up.
  std::function<void(std::span<Name> names, std::span<Name> access_words, std::span<Name> file_kinds)>
      databank_table;
  std::function<void(Word* databanks, Word* existing)> databank_state;

  // User models.
  std::function<void(Word& data_type, Word& qualifier, Word& search_tables_only, Word& id)> user_symbol;
  std::function<bool(const Keyword& sentence)> handles_user_variable;

  // Blocks and their models. Names come without trailing blanks; no value means an unknown name.
  std::function<Word(const Name& block)> multi_stream_exchanger;
  std::function<bool(Word block)> passes_stream_through;
  std::function<bool(Word block)> is_custom_model;
  std::function<bool(Word block)> is_cape_open;
  std::function<bool(Word reaction)> is_custom_reaction;
  std::function<std::optional<std::string>(Word object, std::string_view name)> variable_quantity;
  std::function<std::optional<Word>(Word block, std::string_view name)> parameter_area;
  std::function<std::optional<std::string>(Word block, std::string_view name)> parameter_unit;
  /// Fills the 44 results, which start as 0.
  std::function<void(Word model, Word* data, std::span<Word> results)> cost_block_layout;

  // Properties.
  std::function<Word(const Name&)> find_option_set;
  std::function<Word(const Name&)> find_supercritical_list;
  std::function<Word(const Name&)> find_chemistry;
  std::function<Word(Word role, Word first, Word second, Word third)> pair_place;
  std::function<void(std::span<const Word> streams, Word result)> blend_assays;

  // Flash and chemistry.
  struct Chemistry {
    Word basis = 0;
    Word equilibrium_constants = 0;
    Word salt_constants = 0;
  };
  std::function<Chemistry(Word chemistry)> chemistry;
  /// The flag of FLSH_CHMION.
  Word ion_flag = 0;
  /// Shown the CHARGE and ZWITTER values that FLSH_CHMION is given, one of each for every conventional
  /// component.
  std::function<void(std::span<const Real> charges, std::span<const Real> zwitterions)> see_ions;
  std::function<void(Word& phase_count, Word& phase)> complete_phases;

  /// From SI to output units. The neutral answer is the value itself with a blank unit.
  std::function<Real(Word units_type, Real value, UnitLabel& unit)> to_output_units;
};
Hooks& hooks();

/// The record that ZSTR_PEQST1 gave for a stream; 0 when it gave none.
Word flash_input(Word stream);

}  // namespace flowdeck::standin
