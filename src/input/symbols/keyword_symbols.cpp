#include "input/symbols/keyword_symbols.h"

#include <array>
#include <optional>

#include "platform/conversion.h"
#include "platform/models.h"
#include "shared/records/components.h"
#include "shared/records/keyword_tables.h"
#include "shared/text.h"

namespace flowdeck {
namespace {

/// A data type with its qualifier.
struct ListChoice {
  Word data_type;
  Word qualifier;

  Word column() const { return qualifier / 100; }
  Word list_number() const { return qualifier % 100; }
  bool operator==(const ListChoice&) const = default;
};

/// Lists in which a keyword that looks like a number is a keyword all the same.
constexpr std::array<ListChoice, 3> kListsWithoutNumbers{{{51, 7}, {51, 8}, {52, 194}}};
/// The list that a run may extend, and the number of keywords that it has to begin with.
constexpr ListChoice kExtensibleList{50, 4};
constexpr Word kBuiltInKeywords = 11;

/// The data types of families 1, 2, ...; type 59 shares family 6 with type 55.
constexpr std::array<Word, 15> kFamilyTypes{50, 51, 52, 53, 54, 55, 60, 61, 62, 63, 68, 69, 70, 72, 74};
Word family_of(Word data_type) { return position_in(kFamilyTypes, data_type == 59 ? 55 : data_type); }

struct ListedKeyword : Entry {
  using Entry::Entry;
  Keyword& keyword() const { return field<Keyword>(1); }
  Word& value(Word column) const { return word(3 + column); }
};

struct KeywordList : Entry {
  using Entry::Entry;
  Word& count() const { return word(4); }
  Word& column_count() const { return word(5); }
  Word& family() const { return word(6); }
  Word& number() const { return word(7); }
  Word& table_code() const { return word(8); }
  Entries<ListedKeyword> keywords(const Record& table) const {
    return {table.address(), 3 + column_count(), count()};
  }
};

struct KeywordLists : Record {
  using Record::Record;
  Entries<KeywordList> lists() const { return {address(1), 8, word(0)}; }
};

std::optional<BlockModelRow> current_model() {
  const Table<BlockModelRow> models{tables().block_models()};
  const Keyword model = parser().model();
  Word row = models.find(model);
  if (row == 0) row = models.find(leading<2>(model.words), 2);
  if (row == 0) return std::nullopt;
  return models[row];
}

Word FIEKEY(const Table<>& table, const Keyword& keyword) {
  return table.count() > 0 ? position_in(span_of(&table[1].cell<Keyword>(1), table.count()), keyword) : 0;
}

/// A model without such a list has code 0 for it.
Word find_in_table(Word code, const Keyword& keyword) {
  return code != 0 ? FIEKEY(Owned{read_table<Table<>>(code)}, keyword) : 0;
}

std::optional<Word> number_spelt_by(const Keyword& keyword) {
  Word words = std::ssize(keyword.words);
  while (words > 0 && keyword.words[words - 1] == 0) --words;

  Word start = 0;
  Word length = 0;
  ZREP_DEFLD1(keyword.words.data(), 1, words * characters_per_stored_word(), start, length);
  if (length <= 0) return std::nullopt;
  Word number = 0;
  DMS_INCNVT(keyword.words.data(), 1, -length, number);
  if (number == -imiss()) return std::nullopt;
  return number;
}

Word find_added_keyword(const Keyword& keyword) {
  const Word list = glob2().added_symbols();
  const std::span<Name> names =
      names_record(list) ? names_in(list, Record{list}.size() / 2) : std::span<Name>{};
  if (std::ssize(names) <= kBuiltInKeywords) return imiss();
  const Word position = position_in(names.subspan(kBuiltInKeywords), leading<2>(keyword.words));
  return position != 0 ? kBuiltInKeywords + position : imiss();
}

Word find_listed_keyword(const Keyword& keyword, ListChoice choice) {
  const Word code = Borrowed<SystemDefinition>{SystemDefinition::kCode}.symbol_families();
  if (code == 0) return imiss();
  const Owned directory{read_table<KeywordLists>(code)};
  const Word family = family_of(choice.data_type);
  const auto list = first_of(directory.lists(), [&](const KeywordList& entry) {
    return entry.family() == family && entry.number() == choice.list_number();
  });
  if (!list || choice.column() < 0 || choice.column() > list->column_count()) return imiss();

  const Owned table{read_table(list->table_code())};
  const auto found =
      first_of(list->keywords(table), [&](const ListedKeyword& entry) { return entry.keyword() == keyword; });
  if (found) return choice.column() == 0 ? found->row() : found->value(choice.column());
  return choice == kExtensibleList ? find_added_keyword(keyword) : imiss();
}

}  // namespace

Word find_spec_type(const Keyword& keyword) {
  const auto model = current_model();
  return model ? find_in_table(model->spec_types(), keyword) : 0;
}

Word find_manipulated_type(const Keyword& keyword) {
  const auto model = current_model();
  return model ? find_in_table(model->manipulated_types(), keyword) : 0;
}

Word FIMVAR(const Keyword& keyword) {
  static constexpr std::array<Keyword, 10> kShort{"TEMP", "PRES",     "VFRAC",    "MOLE-FLOW",  "MOLEFRAC",
                                                  "DUTY", "MASSFLOW", "MASSFRAC", "STDVOLFLOW", "STDVOLFRAC"};
  static constexpr std::array<Keyword, 10> kLong{"TEMPERATURE", "PRESSURE",   "V-FRAC",    "MOLES",
                                                 "MOLE-FRAC",   "Q",          "MASS-FLOW", "MASS-FRAC",
                                                 "STDVOL-FLOW", "STDVOL-FRAC"};
  return std::max(position_in(kShort, keyword), position_in(kLong, keyword));
}

Word FISYMI(const Keyword& keyword, Word data_type, Word qualifier) {
  // User models may redirect the search to a list of their own.
  ListChoice choice{data_type, qualifier};
  Word search_tables_only = 0;
  Word work = 0;
  UMOD_FISYMU(choice.data_type, choice.qualifier, search_tables_only, work);

  if (search_tables_only != 1 && !contains(kListsWithoutNumbers, choice)) {
    if (const auto number = number_spelt_by(keyword)) return *number;
  }
  return find_listed_keyword(keyword, choice);
}

}  // namespace flowdeck
