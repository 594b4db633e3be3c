/// The CONVERGENCE paragraph of the example host, its methods, and a printout of the blocks it makes.
///
///     CONVERGENCE C1 JOINT
///       TEAR S3 0.001           ; a tear stream and its tolerance
///       SPEC H2O-PURITY 0.5     ; a design spec and the value that scales it
///       SECTION F1              ; a flowsheet section, which the engine's section library takes
///       PARAM DEPTH=2 MAXIT=40
///
/// A method takes the sentences of its class: RELAX, DAMPED and SCALED take tears and no spec, SECANT and
/// BISECT specs and no tear, GRADIENT and SEARCH specs and an optimization (OPTIMIZE), and the others tears
/// and specs, COMBINED and PATTERN an optimization too. A sentence that the method does not take is reported
/// and ignored.
#pragma once

#include <string>
#include <vector>

#include "host/language.h"
#include "shared/records/sentences.h"

namespace flowdeck::host {

/// The sample methods, by their rows in the method table. The first five are of the class with their number;
/// the others are of the classes 1, 2, 3, 1, 5 and 4.
enum class Method : Word {
  relax = 1,
  secant,
  joint,
  gradient,
  combined,
  damped,
  bisect,
  lagged,
  scaled,
  pattern,
  search
};

/// Defines the method table and its defaults, the CONVERGENCE paragraph and its sentence numbers.
void add_convergence_paragraph(Language& language);

/// Names the paragraph's method by its row in the method table, as the engine's parser does.
void name_method(const Paragraph& paragraph);

/// Does what the engine's translator does with a CONVERGENCE paragraph: names its method, reports what the
/// method does not take, refuses a tear that names nothing to tear, and calls IU_ANBLK. Returns the block's
/// record, or 0. Once the block is registered, or the directory has refused it, the library has released the
/// paragraph; a paragraph refused before that stays the caller's to free.
Word translate_convergence(const Paragraph& paragraph, Word kind = 2);

/// A block with its method, counts, tears, specs and tolerances (as entered), a line to each.
std::vector<std::string> describe_convergence_block(Word block);

}  // namespace flowdeck::host
