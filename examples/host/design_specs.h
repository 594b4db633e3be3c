/// The example host's design specs: a paragraph that names a target and the variable to vary for it.
///
///     DESIGN-SPEC DS1
///       DEFINE PFLOW STREAM-VAR STREAM=S2 VARIABLE=MOLE-FLOW   ; the variable the spec samples
///       TARGET "PFLOW" 30                     ; what the spec aims at (the host keeps only the text)
///       VARY STREAM-VAR STREAM=S1 VARIABLE=TEMP
///       LIMITS 280 340                        ; the bounds of the varied variable, in its units
///
/// The VARY and DEFINE sentences' keywords are those of its variable type: STREAM (a whole stream), MASS-FRAC
/// (STREAM, SUBSTREAM, COMPONENT), STREAM-VAR (STREAM, SUBSTREAM, VARIABLE), BLOCK-VAR (BLOCK, SENTENCE,
/// VARIABLE, ELEMENT, ID1 to ID3) and PARAMETER (NUMBER, INIT-VAL, UOM). Every type also takes UOM, EO-NAME
/// and DESCRIPTION. The host samples stream variables (STREAM-VAR) only. LIMITS takes no units: its values
/// are in those of the varied variable, which the host's report of it names.
///
/// A spec needs a DEFINE and a VARY that can be entered; without either it is refused, with a message at its
/// heading that says what it lacks. It takes the first sentence of each kind, and reports any further one.
#pragma once

#include <string>
#include <vector>

#include "host/language.h"
#include "shared/records/sentences.h"

namespace flowdeck::host {

/// Adds the paragraph DESIGN-SPEC and the variable types that its VARY sentence may name. The variables of a
/// stream (STREAM-VAR) are the keywords of the SUBSTREAM sentence of a STREAM paragraph; a language without
/// one gets TEMP, PRES and MOLE-FLOW.
void add_design_spec_paragraph(Language& language);

/// What a design spec's VARY resolved to; all 0 and empty when the spec was refused.
struct VariedVariable {
  Word spec_slot = 0;
  Word entry = 0;  ///< Of the accessed-variable tables.
  std::string report;
  std::string sampled_report;  ///< Where the DEFINE's variable lives.
};

/// Makes the design spec of a DESIGN-SPEC paragraph as entered: its entry in the spec table, its record in
/// the current level, the entry of the variable it samples and of the one it varies, with the limits in SI
/// units. Gives lines that say where the variables live. A spec that lacks either variable is reported and
/// removed again with all it had. The caller still releases the paragraph.
VariedVariable translate_design_spec(const Paragraph& paragraph);

}  // namespace flowdeck::host
