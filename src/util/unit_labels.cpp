/// Checks a unit label against a quantity type, and against the types that may stand in for it.
#include <optional>

#include "flowdeck/util.h"
#include "shared/areas.h"
#include "shared/text.h"
#include "util/units_table.h"

namespace flowdeck {
namespace {

/// A type, then its alternatives; 0 stands for none.
using Candidates = std::array<Word, 3>;

// A row with this kind applies whatever kind the caller passes.
constexpr Word kEveryKind = 0;

struct Alternatives {
  Candidates types;
  Word kind = kEveryKind;
  /// A quantity that takes its own type only.
  std::optional<Name> except_for;
};

// The position in a row matters, because it is reported back as the attempt number. The 0 in the
// middle of {43, 0, 12} keeps type 12 at attempt 3. Type 11 has a row for two kinds only; with
// another kind it stands alone.
constexpr Alternatives kAlternatives[] = {
    {.types = {37, 38, 0}},
    {.types = {39, 40, 13}, .except_for = "EXERGYML"},
    {.types = {41, 42, 0}},
    {.types = {43, 0, 12}, .except_for = "VCMX"},
    {.types = {15, 49, 0}},
    {.types = {11, 10, 12}, .kind = 26},
    {.types = {11, 10, 0}, .kind = 11},
};

const Alternatives* alternatives_of(Word type, Word kind, const Name& quantity) {
  for (const Alternatives& row : kAlternatives) {
    const bool for_this_kind = row.kind == kEveryKind || row.kind == kind;
    // An empty `except_for` differs from every name, so rows without an exception pass this test.
    if (row.types.front() == type && for_this_kind && row.except_for != quantity) return &row;
  }
  return nullptr;
}

bool is_empty(const UnitLabel& label) { return label == leading<4>(no_id().words); }

struct Verdict {
  Word code;
  bool accepted = false;
  Word attempt = 1;
  Word unit = imiss();
};

// An empty label is accepted without a lookup, and a code without a type is rejected without one.
// In both cases the code comes back unchanged and the unit stays missing.
Verdict check(const UnitLabel& label, Word code, Word kind, const Name& quantity) {
  Verdict verdict{.code = code, .accepted = is_empty(label)};
  const Word type = type_of_code(code);
  if (verdict.accepted || type == 0) return verdict;

  const Word table = Record{tables().units()}.location();
  const auto accepts = [&](Word candidate) {
    const Unit unit = find_unit(table, candidate, label);
    verdict.unit = unit.number;
    // The flag of the entered code carries over to the type that matched: 1037 accepted as type 38
    // becomes 1038. Without a match the code stays as it was.
    if (unit) verdict.code = candidate + (code > kCodeFlag ? kCodeFlag : 0);
    return static_cast<bool>(unit);
  };

  const Alternatives* alternatives = alternatives_of(type, kind, quantity);
  if (alternatives == nullptr) {
    verdict.accepted = accepts(type);
    return verdict;
  }
  for (const Word candidate : alternatives->types) {
    verdict.accepted = candidate != 0 && accepts(candidate);
    if (verdict.accepted) break;
    // Empty places count as attempts too. When no candidate fits, the attempt ends at 4, one past
    // the last place.
    ++verdict.attempt;
  }
  return verdict;
}

}  // namespace

// `code` goes in as the expected type and comes out as the accepted one, so it must be read before
// it is written. The label is handed back even when it was rejected.
void IU_CKLABL(const Word& label_record, const Word& kind, Word& code, Word& attempt, UnitLabel& label,
               Word& found, Word& unit, const Name& quantity) noexcept {
  const UnitLabel entered = leading<4>(Record{label_record}.words());
  const Verdict verdict = check(entered, code, kind, quantity);
  code = verdict.code;
  attempt = verdict.attempt;
  label = entered;
  found = logical(verdict.accepted);
  unit = verdict.unit;
}

}  // namespace flowdeck
