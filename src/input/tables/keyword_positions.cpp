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

/// The keywords that describe a variable of one type; none for a type that does not exist.
Entries<> keywords_of(Word variable_type) {
  const auto types = variable_type_table();
  const Word code = types && types->has(variable_type) ? (*types)[variable_type].keyword_table() : 0;
  if (code == 0) return {};
  const auto table = read_table<Table<>>(code);
  return {Columns::of(table).first_cell(kKeywordColumn), table.width(kKeywordColumn), table.count()};
}

}  // namespace

std::optional<Table<VariableTypeRow>> variable_type_table() {
  Word& id = tables().variable_types();
  if (id == 0) {
    const Word code = system_definition().variable_types();
    if (code == 0) return std::nullopt;
    id = read_table(code).id();
  }
  return read_table<Table<VariableTypeRow>>(id);
}

Word KWPOS(Word variable_type, std::string_view keyword) {
  return row_of(Keyword{trimmed(keyword)}.words, keywords_of(variable_type));
}

Word IU_IUOM(const Word& variable_type) noexcept {
  return row_of(kUnitsKeyword.words, keywords_of(variable_type));
}

void IU_VTTKW(const Word& variable_type, Word& keyword_count, Word& units_row) noexcept {
  const Entries<> keywords = keywords_of(variable_type);
  keyword_count = keywords.count();
  units_row = row_of(kUnitsKeyword.words, keywords);
}

Word IU_ICKPKW(const Word& keyword) noexcept { return contains(KeywordList{}.keywords(), keyword) ? 1 : 0; }

void IU_IPKWSN(const Word& key, Word& row) noexcept {
  row = row_of({&key, 1}, cells_of(Table<>{tables().paragraphs()}, PKWRow::kNumberColumn));
}

void IU_BULIN(const Word& table, const Name& name, Word& row) noexcept {
  row = row_of(name.words, cells_of(Table<>{table}, kKeywordColumn));
}

}  // namespace flowdeck
