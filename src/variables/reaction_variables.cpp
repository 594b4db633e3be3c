// Reaction variables (types 49, 50 and 64). An ordinary reaction is read through the sentence table of its
// kind; a reaction of the custom-model environment, asked for as type 64, names its variable instead.

#include <string>

#include "flowdeck/input.h"
#include "platform/conversion.h"
#include "platform/models.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/objects.h"
#include "shared/text.h"
#include "variables/name_records.h"
#include "variables/parameter_messages.h"
#include "variables/parameters.h"
#include "variables/sentence_variables.h"

namespace flowdeck {
namespace {

constexpr Word kReactionParagraph = 3085;
constexpr Word kPlainReactionType = 49;
constexpr Word kCustomKind = 400;
constexpr Word kKindColumn = 8;
constexpr Word kTableColumn = 4;

// Rows of a custom-model reaction's description.
constexpr Word kNamingRow = 2;
constexpr Word kQualifierRow = 3;
constexpr Word kFirstPartRow = 5;
constexpr Word kSecondPartRow = 6;
constexpr Word kLabelRow = 8;

// Both widths are also passed to the platform routines as text lengths, so the buffers must hold
// at least that many characters.
constexpr std::size_t kPartWidth = 64;
constexpr std::size_t kNameWidth = 128;

/// How the variable's name is made: from a model parameter, or by the environment from two parts.
enum class Naming : Word { model_parameter = 0, by_class = 1, by_reaction = 2 };

// The enumerator's number is what the naming routine receives, so the values 1 and 2 must not be
// renumbered.
constexpr std::array<std::pair<Name, Naming>, 3> kNamings{
    {{"MOD-VAR", Naming::model_parameter}, {"CLS-VAR", Naming::by_class}, {"RXN-VAR", Naming::by_reaction}}};

/// The sentence table of a reaction kind; 0 when the language has none.
Word sentences_of_kind(Word kind) {
  const Word code = system_definition().reaction_models();
  if (code == 0) return 0;
  const Borrowed<Table<>> kinds{code};
  for (const Word row : one_to(kinds.count())) {
    // The first row with this kind wins; a kind that no row lists falls through to 0, which the
    // caller reports.
    if (kinds[row].cell(kKindColumn) == kind) return kinds[row].cell(kTableColumn);
  }
  return 0;
}

// The lookup leaves `row` at 0 for an unknown paragraph, and 0 is passed on as "no table".
Word paragraph_sentences(Word paragraph) {
  Word row = 0;
  IU_IPKWSN(paragraph, row);
  return row != 0 ? PKWTable{tables().paragraphs()}[row].sentence_table() : 0;
}

// Type 49 reads the table of one fixed paragraph whatever the reaction's kind; other types look
// the table up by kind. The address is then counted from the start of the reaction's own values.
Outcome resolve_by_sentence(Resolution& resolution, const Reaction& reaction) {
  const Word table = resolution.variable.type == kPlainReactionType ? paragraph_sentences(kReactionParagraph)
                                                                    : sentences_of_kind(reaction.kind());
  if (table == 0) return report_unknown_reaction_kind(reaction.kind());
  return address_by_sentence(
      resolution,
      {.table = table, .sentence_row = 2, .object = reaction.id(), .data_start = reaction.values_offset()});
}

// A row that is absent or has no text record gives blanks, so callers can pass the result on
// without testing it.
std::string text_in(const VariableDescription& description, Word row, std::size_t width) {
  const Word text = description.has(row) ? description.text(row) : 0;
  return padded(names_record(text) ? unpack(stored_text(text)) : "", width);
}

Packed<3> keyword_in(const VariableDescription& description, Word row) {
  const Word text = description.has(row) ? description.text(row) : 0;
  return names_record(text) ? leading<3>(stored_text(text)) : Packed<3>{};
}

// Makes the variable's name, asks the environment for its physical quantity, then fills in units,
// names and label.
Outcome resolve_custom_reaction(Resolution& resolution, const Reaction& reaction, Naming naming) {
  const VariableDescription& description = resolution.description;
  ResolvedVariable& variable = resolution.variable;
  const std::string first_part = text_in(description, kFirstPartRow, kPartWidth);
  const std::string second_part = naming == Naming::model_parameter
                                      ? padded("", kPartWidth)
                                      : text_in(description, kSecondPartRow, kPartWidth);
  std::string name(kNameWidth, ' ');
  if (naming == Naming::model_parameter) {
    name = padded("MODPARAM." + trimmed(first_part), kNameWidth);
  } else {
    // The second part goes before the first in this call. The result is written into `name`, which
    // must already have its full width.
    DMS_QMDRXNMAKEEOVAR_F(reaction.id(), second_part.data(), first_part.data(), code_of(naming), name.data(),
                          kPartWidth, kPartWidth, kNameWidth);
  }

  std::string quantity(kNameWidth, ' ');
  if (DMS_QMDGETVARPQTY_F(reaction.id(), name.data(), quantity.data(), kNameWidth, kNameWidth) != 0) {
    const std::string shown = trimmed(name);
    // Drops the nine characters of the "MODPARAM." prefix, so "MODPARAM.K1" is shown as "K1". The
    // report does not stop the resolving: the variable is still filled in below.
    report_unknown_reaction_variable(shown.size() > 9 ? shown.substr(9) : "", reaction.name());
  }
  variable.area = AreaType::reals;
  const Word type = PT_LOOKUP_F(quantity.data(), quantity.size());
  // A quantity that the lookup does not know (-1) becomes units type 0.
  variable.units_type = type == -1 ? 0 : type;

  if (!trimmed(name).empty()) {
    variable.variable_name = make_name_record(pack(trimmed(name)), 4);
    // The second name is qualified by the reaction: "R1" and "MODPARAM.K1" give "R1.MODPARAM.K1".
    variable.eo_name =
        make_name_record(pack(trimmed(trimmed(unpack(reaction.name())) + "." + trimmed(name))), 0, 1);
  }

  const LabelRecord label = allocate<LabelRecord>(LabelRecord::kSize);
  // Blanking covers the whole record, so it must come before any field is set, the integer fields
  // included.
  std::ranges::fill(label.words(), kBlankWord);
  label.separator() = 0;
  label.id_count() = naming == Naming::model_parameter ? 1 : 2;
  label.sentence() = keyword_in(description, kNamingRow);
  label.keyword() = keyword_in(description, kQualifierRow);
  DMS_NUM2CH(0, label.element());
  // An entered ID keeps only the first eight characters of its part; the full text survives in the
  // variable's name.
  label.entered_id(0) = Name{trimmed(first_part).substr(0, 8)};
  if (naming != Naming::model_parameter) label.entered_id(1) = Name{trimmed(second_part).substr(0, 8)};
  const std::span<Word> labels = name_words(description, kLabelRow, 8);
  // Copies whole two-word names only: eight words give four labels, and an odd last word is left
  // out.
  for (Word k = 0; 2 * k + 1 < std::ssize(labels); ++k) label.label(k) = as<Name>(labels[2 * k]);
  variable.units_label_record = label.id();
  find_units(resolution);
  return Outcome::resolved;
}

}  // namespace

Outcome resolve_reaction_variable(Resolution& resolution) {
  const Word object = resolution.variable.object;
  // A negative object is minus the number of a record whose name is worth showing: for -120,
  // record 120 is checked first and its name is read only if the check gives 1. Otherwise the
  // message carries an empty name.
  if (object < 0) {
    const Word record = -object;
    const Name shown = IU_ISBDNO(record) == 1 ? Record{record}.field<Name>(3) : Name{};
    return report_not_a_reaction(shown);
  }
  if (IU_ISBDNO(object) != 1) return report_not_a_reaction(Name{});
  const Reaction reaction{object};
  // Both the request flag and the kind must match; a reaction of kind 400 without the flag is read
  // through its sentence table.
  if (resolution.custom_reaction && reaction.kind() == kCustomKind) {
    // Only the first two of the keyword's three words are compared. A naming that matches none of
    // the three falls through to the sentence table as well.
    const Name naming = leading<2>(keyword_in(resolution.description, kNamingRow).words);
    for (const auto& [text, how] : kNamings) {
      if (text == naming) return resolve_custom_reaction(resolution, reaction, how);
    }
  }
  return resolve_by_sentence(resolution, reaction);
}

}  // namespace flowdeck
