/// The steps of a CONVERGENCE paragraph.
#pragma once

#include "convergence/members.h"
#include "convergence/plots.h"
#include "shared/records/sentences.h"

namespace flowdeck {

/// A paragraph on its way to a block.
struct Definition {
  Paragraph paragraph;
  Name name;
  MethodRow method;
  ClassSentences sentences;
  bool by_user;
  /// Only the user's blocks take the method's defaults.
  std::optional<CVGDEF> defaults;

  Members members;
  /// A variable-attribute record for each tear stream.
  Word TEARWK = 0;
  Word optimization = 0;
  ClaimedElements claimed;
  Word section_count = 0;
  /// Of the last TEAR, TEAR-VAR or SPEC sentence.
  Word last_entry_count = 1;

  std::optional<FoundSentence> find(Word number) const {
    return number >= 1 ? paragraph.find(number) : std::nullopt;
  }
};

/// Takes the tears, specs, optimization and sections; false when the paragraph is rejected.
bool take_members(Definition& definition, Word& status);
/// Gives up all that a rejected paragraph has taken.
void give_up_members(Definition& definition);

struct Parameters {
  Owned<Record> integer_record;
  Owned<RealRecord> real_record;
  Word integer_count;
  Word real_count;
};

/// Reads the PLOT and parameter sentences; nothing when one of them fails.
std::optional<Parameters> read_parameters(const Definition& definition, Plots& plots);

}  // namespace flowdeck
