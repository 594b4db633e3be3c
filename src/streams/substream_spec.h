/// What the steps of the substream specification share.
#pragma once

#include "streams/stream_input.h"
#include "streams/substream_messages.h"

namespace flowdeck {

/// One substream on its way into the stream vector.
struct SubstreamSpec {
  SubstreamSpec(const SubstreamInput& given, const STRREC& its_stream);

  const SubstreamInput& input;
  STRREC stream;
  StreamLayout layout;
  Word substream_count;
  Name substream;
  Name stream_name;
  Word count;  ///< Of the components of its kind.
  SubstreamIntegers integers;
  /// The component values: those given, or made here when none were.
  std::span<Real> values;
  std::vector<Real> made_values;
  /// Normalised mole fractions, for the flash input of a feed.
  std::vector<Real> fractions;

  bool is_first() const { return input.position == 1; }
  SubstreamValues vector() const { return layout.values(stream, input.position); }
  /// Gives the substream `count` values of its own, all `value`.
  void make_values(Real value);
  Real normalise(Real target, SubstreamNote note) const;
  void note_total_code(Word code) const;
  /// In an edit run, the destination block has one more inlet to calculate.
  void count_at_destination() const;
};

/// A value for the stream vector: one that overflowed is missing.
inline Real storable(Real value) { return std::isfinite(value) ? value : rmiss(); }

void specify_conventional(SubstreamSpec& spec);

/// The total-flow code of the specification record: 1 mole, 2 mass, 3 standard volume, 4 volume, 0 none.
Word total_code(Basis basis);
void specify_nonconventional(SubstreamSpec& spec);

}  // namespace flowdeck
