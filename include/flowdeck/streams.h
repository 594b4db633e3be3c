/// Streams, their classes and attributes, components and property options.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- STREAM paragraphs ----

// ---- Stream classes and attributes ----

/// Makes a new class from a row of the built-in stream-class table and gives its ID.
void IU_LDSC(const Word& row, Word& stream_class) noexcept;
/// Gives the named class to the chained streams from `first` to `last`. `kind` says how: 1 explicitly, 2 by
/// block outlet, 3 by connection, 4 by block inlet. A stream keeps a class that it got with a lower kind.
void IU_PRMSTM(const Word& first, const Word& last, const Name& stream_class, const Word& kind) noexcept;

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
