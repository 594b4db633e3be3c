/// The flowsheet-section library, which the engine loads at run time. A convergence block converges the
/// flowsheet sections that its section sentences name: each sentence becomes one accessed variable of the
/// block, and the library tells which row it took. A sentence names its section by its leading ID.
#include "shared/hierarchy.h"
#include "shared/records/sentences.h"
#include "shared/variable_access.h"
#include "standin/flowsheet/parts.h"
#include "standin/routines.h"

namespace flowdeck::standin {
namespace {

constexpr Word kSectionEntry = -11;
constexpr ACCKND kSectionAccess{11};

/// The sentence's record, the caller's status, a work word and a count of the paragraph's sections.
void define_section(Slots slots) {
  Word& sections_of_paragraph = slots.at(3);
  const Name section = Sentence{slots.at(0)}.leading_ids().front();
  const VariableTable table{AccessMode::add};
  const Word row = table.new_row();
  const ACCTAB entry = table[row];
  entry.object() = find_object(section, HDKIND::section);
  entry.type() = kSectionEntry;
  entry.accessor_kind() = kSectionAccess;
  entry.sub_number() = ++sections_of_paragraph;
  semantic_words().added_row() = row;
}

}  // namespace

void start_sections() { provide_routine("GOLBRAN", "FTS_ADEFIN", define_section); }

}  // namespace flowdeck::standin
