// Merging a STREAM paragraph into the values that its stream already holds.
#include "streams/stream_paragraph.h"

namespace flowdeck {
namespace {

// Turns the values that a stream already holds into starting records for a new paragraph.
// seed_substream cuts one substream's slice out of the saved values, splits it into component
// flows and state, and lets give_way take out what the new sentence replaces. rescale_seed takes
// such a seed and turns its flows, in place, into mole or mass fractions.
constexpr Name kNoFlash = "NOFLASH";

/// Where the state after a substream's component values goes among the reals of its SUBSTREAM sentence.
constexpr std::array<Word, 8> kConventionalState{2, 0, 1, 7, 4, 5, 9, 11};
constexpr std::array<Word, 8> kNonconventionalState{2, 0, 1, 5, 3, 4, 6, 7};

}  // namespace

Seed seed_substream(std::span<const Real> saved, const STRREC& stream, Word position, ComponentKind type,
                    const SpecificationFlags& flags) {
  const StreamLayout layout{SCLREC{stream.stream_class()}};
  const Word n = component_counts().of(type);
  const Word offset = layout.offset(position);
  Seed seed;
  // A slice that would start before the saved values or run past their end yields the default
  // seed, before any record is allocated.
  if (offset < 0 || offset + n + SubstreamValues::kStateSize > std::ssize(saved)) return seed;
  const std::span<const Real> values = saved.subspan(offset, n + SubstreamValues::kStateSize);

  const auto integers = allocate<SubstreamIntegers>(kSubstreamIntegers);
  std::ranges::fill(integers.words(), imiss());
  integers.option() = kNoFlash;
  integers.kept_option(type) = no_id();
  if (names_record(stream.flag_record()))
    integers.kept_flag() = SubstreamFlags{stream.flag_record()}.kept_flag(position);
  const RealRecord reals = allocate_reals(kSubstreamReals);
  std::ranges::fill(reals.reals(), rmiss());
  const auto& state = type == ComponentKind::nonconventional ? kNonconventionalState : kConventionalState;
  // With n = 3 and a conventional substream, values[3] goes to real 2 and values[4] to real 0.
  // Reals that the table does not name stay missing.
  for (const Word k : one_to(std::ssize(state))) reals.real(state[k - 1]) = values[n + k - 1];

  const Record flow_integers = store(std::array{n, Word{1}, n});
  const RealRecord flow_reals = allocate_reals(std::max<Word>(n, 1));
  std::ranges::copy(values.first(n), flow_reals.reals().begin());
  seed.substream = {integers.id(), reals.id()};
  seed.flows = {flow_integers.id(), flow_reals.id()};
  seed.total = values[n];
  seed.molecular_weight = values[n + SubstreamValues::kStateSize - 1];
  const Word phase_code =
      names_record(stream.flag_record()) ? SubstreamFlags{stream.flag_record()}.phase_code(position) : 0;
  // Comes last because it may overwrite the option and the mole flow set above. A phase code of 0
  // leaves the option at NOFLASH.
  give_way(seed, phase_code, type, flags);
  return seed;
}

// Flows 2 and 3 with a total of 5 become mole fractions 0.4 and 0.6. With weights 18 and 44 the
// mean is 33.6, so the mass fractions are 36/168 and 132/168. A second call on the same seed would
// divide again.
void rescale_seed(const Seed& seed, StreamSentence number) {
  if (number != StreamSentence::mole_fractions && number != StreamSentence::mass_fractions) return;
  const std::span<Real> values = RealRecord{seed.flows.reals}.reals();
  const std::vector<Real> weights = molecular_weights();
  for (const Word i : one_to(std::ssize(values))) {
    Real& value = values[i - 1];
    if (number == StreamSentence::mass_fractions) {
      value =
          ratio(value * (i <= std::ssize(weights) ? weights[i - 1] : 0), seed.total * seed.molecular_weight);
    } else {
      value = ratio(value, seed.total);
    }
  }
}

void release(const ValueRecords& records) {
  release(records.integers);
  release(records.reals);
}

}  // namespace flowdeck
