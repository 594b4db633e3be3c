// What a SUBSTREAM sentence gives anew over a substream that merge mode has seeded.
#include "streams/stream_paragraph.h"

namespace flowdeck {
namespace {

/// The rows of the SUBSTREAM sentence's table that the flags are read from; 0 for none.
struct FlagRows {
  std::array<Word, 3> state;
  Word total;
  Word other_total;  ///< Given alone, it leaves the flag of the total at 1.
  Word third;
  Word fourth;
  Word option;
};
constexpr FlagRows kConventionalRows{{1, 2, 3}, 4, 3, 5, 6, 13};
constexpr FlagRows kNonconventionalRows{{1, 2, 0}, 3, 0, 4, 5, 9};

/// By the phase code of the substream's flags.
constexpr Name kPhaseOptions[] = {"1-PHASE", "2-PHASE", "3-PHASE"};

}  // namespace

SpecificationFlags STFLAG(const Sentence& substream_sentence, ComponentKind type) {
  const FlagRows& rows = type == ComponentKind::nonconventional ? kNonconventionalRows : kConventionalRows;
  const auto given_row = [&](Word row) { return row != 0 && substream_sentence.count(row) == 1; };
  SpecificationFlags flags;
  bool state = std::ranges::any_of(rows.state, given_row);
  if (given_row(rows.total)) {
    flags.total = 2;
    state = true;
  } else if (given_row(rows.other_total)) {
    flags.total = 1;
  }
  if (given_row(rows.third)) {
    flags.third = 1;
    state = true;
  }
  flags.fourth = given_row(rows.fourth) ? 1 : 0;
  flags.given_anew = flags.fourth == 1 || state ? 1 : 0;
  flags.keeps_option = given_row(rows.option) ? 1 : 0;

  // So do component values that follow for the substream.
  for (const Sentence later : Chain<Sentence>{substream_sentence.next()}) {
    const Word number = later.number();
    if (number == code_of(StreamSentence::substream) || number == code_of(StreamSentence::stream_attributes))
      break;
    if (number >= code_of(StreamSentence::mole_flows) && number <= code_of(StreamSentence::mass_fractions))
      flags.given_anew = 1;
  }
  return flags;
}

void give_way(const Seed& seed, Word phase_code, ComponentKind type, const SpecificationFlags& flags) {
  if (flags.keeps_option == 0 && flags.given_anew == 1 && phase_code >= 1 &&
      phase_code <= std::ssize(kPhaseOptions)) {
    SubstreamIntegers{seed.substream.integers}.option() = kPhaseOptions[phase_code - 1];
  }
  if (type == ComponentKind::conventional && flags.total == 2) {
    ConventionalReals{seed.substream.reals}.mole_flow() = rmiss();
  }
}

}  // namespace flowdeck
