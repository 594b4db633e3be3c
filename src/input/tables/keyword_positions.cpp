// Where a keyword or a name stands in one of the language's tables.

#include <algorithm>

#include "flowdeck/input.h"
#include "input/tables/columns.h"
#include "input/tables/variable_types.h"
#include "shared/text.h"

namespace flowdeck {
namespace {

constexpr Word kKeywordColumn = 1;
constexpr Packed<1> kUnitsKeyword = "UOM";

/// A list of one-word keywords that the engine provides.
struct KeywordList : Words {
  KeywordList() : Words(IU_SMNTIC) {}
  std::span<Word> keywords() const {
    return count() > 0 ? Record{id()}.words(0, count()) : std::span<Word>{};
  }

 private:
  Word id() const { return word(0); }
  Word count() const { return word(1); }
};

Entries<> cells_of(const Table<>& table, Word column) {
  return {table.address(table.start(column)), table.width(column), table.count()};
}

/// The row of the first cell that begins with `key`; 0 when there is none.
Word row_of(std::span<const Word> key, const Entries<>& cells) {
  for (const Entry cell : cells) {
    if (std::equal(key.begin(), key.end(), cell.address())) return cell.row();
  }
  return 0;
}

/// Calls `use` with the keywords that describe a variable of one type, while their table is read; with none
/// for a type that does not exist.
template <class Use>
auto with_keywords_of(Word variable_type, Use use) {
  const auto types = variable_type_table();
  const Word code = types && types->has(variable_type) ? (*types)[variable_type].keyword_table() : 0;
  if (code == 0) return use(Entries<>{});
  const Borrowed<Table<>> table{code};
  return use(
      Entries<>{Columns::of(table).first_cell(kKeywordColumn), table.width(kKeywordColumn), table.count()});
}

Word units_row(const Entries<>& keywords) { return row_of(kUnitsKeyword.words, keywords); }

}  // namespace

std::optional<Table<VariableTypeRow>> variable_type_table() {
  Word& id = tables().variable_types();
  if (id == 0) {
    const Word code = system_definition().variable_types();
    if (code == 0) return std::nullopt;
    id = read_table(code).id();
  }
  return Table<VariableTypeRow>{id};
}

Word KWPOS(Word variable_type, std::string_view keyword) {
  const Keyword wanted{trimmed(keyword)};
  return with_keywords_of(variable_type,
                          [&](const Entries<>& keywords) { return row_of(wanted.words, keywords); });
}

Word IU_IUOM(const Word& variable_type) noexcept { return with_keywords_of(variable_type, units_row); }

void IU_VTTKW(const Word& variable_type, Word& keyword_count, Word& units) noexcept {
  with_keywords_of(variable_type, [&](const Entries<>& keywords) {
    keyword_count = keywords.count();
    units = units_row(keywords);
  });
}

Word IU_ICKPKW(const Word& keyword) noexcept { return contains(KeywordList{}.keywords(), keyword) ? 1 : 0; }

void IU_IPKWSN(const Word& key, Word& row) noexcept {
  row = row_of({&key, 1}, cells_of(Table<>{tables().paragraphs()}, PKWRow::kNumberColumn));
}

void IU_BULIN(const Word& table, const Name& name, Word& row) noexcept {
  row = row_of(name.words, cells_of(Table<>{table}, kKeywordColumn));
}

}  // namespace flowdeck
