// The table of a sentence's tertiary keywords, which may depend on what the sentence is about.

#include <optional>

#include "flowdeck/input.h"
#include "input/tables/table_codes.h"
#include "input/tables/variable_types.h"
#include "platform/conversion.h"
#include "shared/messages.h"
#include "shared/records/input_item.h"
#include "shared/records/streams.h"

namespace flowdeck {
namespace {

enum class Rule : Word {
  substream_sentence = 1,
  first_by_physical_type,
  second_by_physical_type,
  third_by_physical_type,
  stream_attribute,
  substream_attribute,
  fourth_by_physical_type,
  variable_type,
};

struct Choice {
  Word code = 0;  ///< 0: no table.
  /// Otherwise the current item is the sentence's first value or keyword, and must stay in the window.
  bool item_was_object = true;
};

constexpr Word kRejectedObject = -1;

constexpr Reporter reporter(Name routine) { return Reporter{routine}.always_printing(); }

void report_invalid_code(Word code) {
  reporter("GTKWTN").report(1, Severity::table_fault,
                            line("INVALID TKW TABLE CODE (", integer(code, 12), ")."),
                            line("PROBABLE ERROR IN THE SYSTEM DEFINITION TABLE."));
}

void report_invalid_item(const Name& item, const Keyword& first_keyword) {
  reporter("GTKWT1").report(1, Severity::severe,
                            line("INVALID ITEM: ", in_quotes(item), " AT BEGINNING OF SUBSTREAM SENTENCE."),
                            line("ITEM MUST BE A SUBSTREAM NAME, A TERTIARY KEYWORD, OR A VALUE FOR"),
                            line("TERTIARY KEYWORD: ", in_quotes(first_keyword), "."),
                            line("THIS SENTENCE, AND ANY FOLLOWING SENTENCES WHICH"),
                            line("WOULD REFERENCE THIS SUBSTREAM, IGNORED."));
}

void report_undefined_attribute(const Name& routine, const Name& attribute) {
  reporter(routine).report(1, Severity::severe,
                           line("STREAM ATTRIBUTE: ", in_quotes(attribute), " HAS NOT BEEN DEFINED"),
                           line("IN THIS PROBLEM.  PROBABLE SPELLING ERROR."), line("SENTENCE IGNORED."));
}

void report_invalid_variable_type(const Name& type) {
  reporter("GTKWT8").report(1, Severity::severe,
                            line(in_quotes(type), " IS NOT A VALID VARIABLE TYPE.  PROBABLE SPELLING ERROR."),
                            line("SENTENCE IGNORED."));
}

std::optional<ComponentKind> physical_type(const Name& substream) {
  const ComponentKind kind{SHS_IPHYS(substream)};
  if (kind != ComponentKind::conventional && kind != ComponentKind::nonconventional) return std::nullopt;
  return kind;
}

bool is_number(const Name& item) {
  Word start = 0;
  Word length = 0;
  DMS_DEFLD(item.words.data(), 1, std::ssize(item.words) * kCharactersPerWord, start, length);
  if (length <= 0) return false;
  Real value = 0;
  ZREP_RLCNVT(item.words.data(), start, -length, value);
  return value != -rmiss();
}

/// An object holds only eight characters, which also stand for a longer keyword that begins with them.
template <class Row>
Word keyword_row(const Table<Row>& table, const Name& object) {
  const Word row = find_keyword_row(table, leading<3>(object.words));
  return row > 0 ? row : table.find(object);
}

/// A substream sentence, which is about MIXED unless it begins with a substream's name.
Choice GTKWT1(Name& item) {
  if (const auto kind = physical_type(item)) return {system_definition().substream_keywords(*kind)};

  const Word code = system_definition().substream_keywords(ComponentKind::conventional);
  if (!is_number(item)) {
    const Borrowed<TKWTable> keywords{code};
    if (keyword_row(keywords, item) <= 0) {
      report_invalid_item(item, keywords[1].keyword());
      item.words[0] = kRejectedObject;
      return {};
    }
  }
  item = "MIXED";
  return {.code = code, .item_was_object = false};
}

/// One of a pair of tables, by the substream's physical type.
Choice GTKWT2(const Name& substream, SystemDefinition::Pair pair) {
  const auto kind = physical_type(substream);
  return {kind ? system_definition().keywords_in(pair, *kind) : 0};
}

/// The keyword table of an attribute's type, when the attribute and its type both exist.
std::optional<Choice> by_attribute_type(Word attribute, Word types_code, Word type_count) {
  if (attribute <= 0) return std::nullopt;
  const Borrowed<Table<AttributeTypeRow>> types{types_code};
  const Word row = types.find(ATTREC{attribute}.type());
  if (row <= 0 || row > type_count) return std::nullopt;
  return Choice{types[row].keyword_table()};
}

Choice GTKWT5(const Name& stream_attribute) {
  Word attribute = 0;
  IU_FISATR(stream_attribute, attribute);
  const auto choice = by_attribute_type(attribute, system_definition().stream_attribute_types(),
                                        system_definition().stream_attribute_type_count());
  if (!choice) report_undefined_attribute("GTKWT5", stream_attribute);
  return choice.value_or(Choice{});
}

Choice GTKWT6(const Name& substream_attribute) {
  Word attribute = 0;
  IU_FIPATR(substream_attribute, attribute);
  const auto choice = by_attribute_type(attribute, system_definition().substream_attribute_types(),
                                        system_definition().substream_attribute_type_count());
  if (!choice) report_undefined_attribute("GTKWT6", substream_attribute);
  return choice.value_or(Choice{});
}

Choice GTKWT8(Name& variable_type) {
  const auto types = variable_type_table();
  const Word row = types ? keyword_row(*types, variable_type) : 0;
  if (row <= 0) {
    report_invalid_variable_type(variable_type);
    return {};
  }
  replace_by_row(variable_type, row);
  return {(*types)[row].keyword_table()};
}

/// None for an invalid code.
std::optional<Choice> choose(Word code, Name& first, Name& second) {
  if (code >= 0) return Choice{code};

  using Pair = SystemDefinition::Pair;
  const ObjectCode by_object{code};
  Name& object = by_object.uses_second() ? second : first;
  switch (Rule{by_object.rule()}) {
    case Rule::substream_sentence: return GTKWT1(object);
    case Rule::first_by_physical_type: return GTKWT2(object, Pair::first);
    case Rule::second_by_physical_type: return GTKWT2(object, Pair::second);
    case Rule::third_by_physical_type: return GTKWT2(object, Pair::third);
    case Rule::fourth_by_physical_type:
      if (by_object.uses_second()) break;
      return GTKWT2(object, Pair::fourth);
    case Rule::stream_attribute: return GTKWT5(object);
    case Rule::substream_attribute: return GTKWT6(object);
    case Rule::variable_type: return GTKWT8(object);
  }
  return std::nullopt;
}

}  // namespace

void IU_GTKWTN(const Word& code, Name& first, Name& second, Word& table, const Word& consume) noexcept {
  const bool consumes = consume != 0;
  const std::optional<Choice> choice = choose(code, first, second);
  if (!choice) {
    report_invalid_code(code);
    return;
  }
  table = choice->code != 0 ? read_table(choice->code).id() : 0;
  if (choice->code != 0 && choice->item_was_object && consumes) {
    LITEM(1).consume();
    IU_GETITM(1);
  }
}

}  // namespace flowdeck
