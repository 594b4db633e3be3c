/// Streams, their classes and attributes, components and property options.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- STREAM paragraphs ----

// ---- Stream classes and attributes ----

// ---- Particle size distributions ----

// ---- Property options ----

// ---- Component lists ----

/// The position of a component among the attributed components; 0 when it is none of them.
void IU_NSQAC(const Name& name, Word& position) noexcept;
/// The position of a component among the attributed conventional components; 0 when it is none of them.
void IU_NSQACC(const Name& name, Word& position) noexcept;
/// The position of a name among the conventional components and assays; 0 when it is none of them.
void IU_NSQCCA(const Name& name, Word& position) noexcept;
/// Counts the neutral components, cations and anions by the CHARGE parameter of the property table `table`,
/// and asks the property library for the `place` of an electrolyte pair parameter with that role and those
/// three component positions. `molecule_pairs` and `pair_molecules` are both neutrals x cations x anions;
/// `cation_pairs` is cations x (cations - 1) x anions. Without CHARGE every component is neutral.
void IU_STORE(const Word& role, const Word& first, const Word& second, const Word& third, Word& place,
              const Word& table, Word& neutrals, Word& cations, Word& anions, Word& molecule_pairs,
              Word& pair_molecules, Word& cation_pairs) noexcept;

}  // extern "C"
}  // namespace flowdeck
