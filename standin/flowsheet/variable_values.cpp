/// What an accessed variable is, and its value. Values move as they are stored: no units, no change of basis.
#include <cmath>

#include "platform/variable_access.h"
#include "shared/records/accessed_variables.h"
#include "shared/records/keyword_tables.h"
#include "shared/text.h"
#include "standin/calls.h"
#include "standin/flowsheet/variable_code.h"
#include "standin/store.h"

namespace flowdeck {
namespace {

using standin::VariableCode;

enum class VariableOwner : Word { stream = 1, block = 2, global = 5 };

struct TypeRange {
  Word first;
  Word last;
  VariableOwner owner;
};

/// Every other type is a variable of a block, or of something that is read like one.
constexpr auto kOwners = std::to_array<TypeRange>({
    {1, 11, VariableOwner::stream},
    {29, 33, VariableOwner::stream},
    {12, 13, VariableOwner::global},
    {49, 56, VariableOwner::global},
    {58, 59, VariableOwner::global},
    {61, 62, VariableOwner::global},
    {64, 64, VariableOwner::global},
});

VariableOwner owner_of(Word type) {
  const auto range =
      first_of(kOwners, [&](const TypeRange& types) { return type >= types.first && type <= types.last; });
  return range ? range->owner : VariableOwner::block;
}

Keyword keyword_of(Word type) {
  if (!names_record(tables().variable_types())) return {};
  const Table<VariableTypeRow> types{tables().variable_types()};
  return types.has(type) ? types[type].keyword() : Keyword{};
}

/// The offsets of fractions and volume flows carry a second number in their higher digits.
Word plain_offset(Word type, Word offset) { return type >= 29 && type <= 32 ? offset % 10000 : offset; }

/// The word that holds a variable's first element; none when it lies outside its object.
struct StoredValue {
  Word* integer = nullptr;
  Real* real = nullptr;
};

StoredValue stored_value(const Entries<ACCTAB>& variables, Word row, Word offsets, Word codes) {
  if (!variables.has(row)) standin::fail("VAU", "no such accessed variable", row);
  const ACCTAB variable = variables[row];
  if (DMS_ISBDNO(variable.object()) != 1) return {};

  const auto code = VariableCode::decoded(word_at(codes + variable.codes_position()));
  const Word offset = plain_offset(code.type, word_at(offsets + std::abs(variable.offsets_position())));
  const auto element_of = [&](auto area) {
    return offset >= 0 && offset < std::ssize(area) ? &area[offset] : nullptr;
  };
  const Record object{variable.object()};
  if (code.area == VariableCode::kIntegerArea) return {.integer = element_of(object.words())};
  return {.real = element_of(object.reals())};
}

}  // namespace

Word VAU_IVTDEC(const Word& code, Word& area, Word& type, Word& element) {
  const auto parts = VariableCode::decoded(code);
  area = parts.area;
  element = parts.element;
  type = parts.type;
  return parts.convergence_class;
}

/// The ID words are the keyword of the variable's type.
void VAU_VARIDS(const Word& code, const Word&, Packed<4>& ids, Word&, Word& object_kind, Word&, const Word&) {
  const Word type = VariableCode::decoded(code).type;
  ids = leading<4>(keyword_of(type).words);
  object_kind = code_of(owner_of(type));
}

void VAU_APLX2S(const Word& first, const Word& width, const Word& count, const Word&, const Word&,
                const Word&, const Word& offsets, const Word&, const Word& codes, const Word&, const Word&,
                const Word&, const Word& row, const Word&, const Word&, Real& value, Word&, Word&, Word&,
                Word&, Word&, Word&) {
  standin::note_call("VAU_APLX2S", {row});
  const StoredValue stored = stored_value({&word_at(first), width, count}, row, offsets, codes);
  if (stored.integer != nullptr && given(*stored.integer)) {
    value = static_cast<Real>(*stored.integer);
  } else {
    value = stored.real != nullptr ? *stored.real : rmiss();
  }
}

void VAU_AS2PLX(const Word& first, const Word& width, const Word& count, const Word&, const Word&,
                const Word&, const Word& offsets, const Word&, const Word& codes, const Word&, const Word&,
                const Word&, const Word& row, const Word&, const Word&, Real& value, Word&, Word&, Word&,
                Word&, Word&, Word&) {
  standin::note_call("VAU_AS2PLX", {row});
  const StoredValue stored = stored_value({&word_at(first), width, count}, row, offsets, codes);
  if (stored.real != nullptr) *stored.real = value;
  if (stored.integer != nullptr) {
    *stored.integer = std::abs(value) < static_cast<Real>(imiss()) ? std::llround(value) : imiss();
  }
}

}  // namespace flowdeck
