// The component-value sentences of a STREAM paragraph: flows, fractions and concentrations.
#include <numeric>

#include "shared/records/globals.h"
#include "streams/stream_paragraph.h"
#include "streams/stream_paragraph_messages.h"

namespace flowdeck {
namespace {

constexpr Word kIndexedMode = 3;
constexpr Real kNormalisedAbove = 0.001;

FlowKind kind_of(StreamSentence number) {
  // Any number not listed becomes mass concentrations, so only component-value sentences may be
  // passed in.
  switch (number) {
    case StreamSentence::mole_flows: return FlowKind::mole_flows;
    case StreamSentence::mass_flows: return FlowKind::mass_flows;
    case StreamSentence::mole_fractions: return FlowKind::mole_fractions;
    case StreamSentence::mass_fractions: return FlowKind::mass_fractions;
    case StreamSentence::volume_flows: return FlowKind::volume_flows;
    case StreamSentence::volume_fractions: return FlowKind::volume_fractions;
    case StreamSentence::mole_concentrations: return FlowKind::mole_concentrations;
    default: return FlowKind::mass_concentrations;
  }
}

/// Sentences that need a total flow, unless another component-value sentence follows for the substream.
bool needs_total(StreamSentence number, bool first) {
  switch (number) {
    case StreamSentence::mole_flows:
    case StreamSentence::mass_flows: return false;
    case StreamSentence::volume_flows: return !first;
    default: return true;
  }
}

/// Whether a sentence after this one gives values for the same substream.
bool flow_follows(Word sentence) {
  for (const Sentence later : Chain<Sentence>{sentence}) {
    const Word number = later.number();
    // These numbers end the search, because what follows them no longer belongs to the substream.
    // Attribute sentences are stepped over, and any other number up to 13 counts as component
    // values.
    if (number <= 1 || number == code_of(StreamSentence::stream_attributes) || number > 13) return false;
    if (number != code_of(StreamSentence::component_attributes) &&
        number != code_of(StreamSentence::substream_attributes)) {
      return true;
    }
  }
  return false;
}

/// Each component that has a value but lacks the constant that its conversion needs.
void report_missing(std::span<const Real> values, const std::vector<Real>& constants,
                    void (*report)(const Name& component)) {
  for (const Word i : one_to(std::ssize(values))) {
    // A component with a value of 0 needs no constant. The constants must be at least as many as
    // the values, as they are indexed alike.
    if (values[i - 1] != 0 && !is_set(constants[i - 1]))
      report(component_name(ComponentKind::conventional, i));
  }
}

}  // namespace

/// The substream keeps no component values, seeded ones included.
void StreamParagraph::forget_flows() {
  // The ID is set to 0 as it is handed over for release, so pending_ never names a freed record.
  release(std::exchange(pending_.flow_integers, 0));
  release(std::exchange(pending_.flow_reals, 0));
  pending_.kind = FlowKind::none;
  seed_.flows = {};
}

FlowValues StreamParagraph::flow_values() const {
  if (!names_record(pending_.flow_reals)) return {};
  const RealRecord record{pending_.flow_reals};
  // The component values come first and the rest of the record after them: 5 components in a
  // record of 8 give spans of 5 and 3. A record shorter than the component count gives an empty
  // second span.
  const Word components = std::min(std::max<Word>(component_counts().of(pending_.type), 0), record.size());
  return {record.reals(0, components), record.reals(components, record.size() - components)};
}

bool StreamParagraph::is_to_be_read(const Sentence& sentence, StreamSentence number) {
  // Volume and concentration sentences are accepted for the first substream only. Elsewhere they
  // are reported, and the flows gathered so far are dropped as well.
  const bool first = pending_.position == 1;
  if (!first) {
    if (number == StreamSentence::volume_flows || number == StreamSentence::volume_fractions) {
      forget_flows();
      report_not_allowed(18, sentence_name(number), substream_name());
      return false;
    }
    if (number == StreamSentence::mole_concentrations || number == StreamSentence::mass_concentrations) {
      forget_flows();
      // A refused concentration sentence also takes away the total's basis, which a refused volume
      // sentence leaves alone.
      pending_.basis = Basis::none;
      report_not_allowed(9, sentence_name(number), substream_name());
      return false;
    }
  }
  if (!needs_total(number, first) || pending_.basis != Basis::none) return true;
  // The sentence is skipped either way. The message is left out when a later sentence gives values
  // for the same substream, since that one may do without a total.
  if (!flow_follows(sentence.next())) report_no_total(sentence_name(number), substream_name());
  return false;
}

void StreamParagraph::flow_sentence(const Sentence& sentence, StreamSentence number) {
  if (passing_over_) return;
  if (!pending_.is_pending()) return report_without_substream(7, sentence_name(number));
  // Seeded records are there to be merged with, so a kind that is already set means a second
  // sentence only when there are none.
  const bool merges = names_record(seed_.flows.reals);
  if (pending_.kind != FlowKind::none && !merges) {
    // The later sentence wins: the earlier values are released, and reading goes on with this one.
    forget_flows();
    report_second_flow(substream_name());
  }
  if (!is_to_be_read(sentence, number)) return;

  // Seeded flows are merged with once, and then belong to the sentence's values.
  if (merges) rescale_seed(seed_, number);
  // The earlier records are held here alone while seed_ and pending_ are cleared, then released
  // once after the reading, whether or not it succeeded. After a failure the substream is left
  // without flows.
  const ValueRecords earlier = merges ? seed_.flows : ValueRecords{};
  seed_ = {};
  pending_.flow_integers = pending_.flow_reals = 0;
  pending_.kind = FlowKind::none;
  const std::optional<ValueRecords> records =
      read_sentence(sentence, kIndexedMode, table_of(counter_ - 1), code_of(number), merge_mode_, earlier);
  release(earlier);
  if (!records) return;
  pending_.flow_integers = records->integers;
  pending_.flow_reals = records->reals;
  pending_.kind = kind_of(number);

  const FlowKind kind = pending_.kind;
  // flow_values() reads pending_, so it has to come after the new record IDs are stored there.
  const FlowValues values = flow_values();
  const bool conventional = pending_.type == ComponentKind::conventional;
  // Molecular weights are checked on the values as given, before assays add to their pseudocomponents.
  if (conventional && (is_mass_based(kind) || pending_.basis == Basis::mass)) {
    report_missing(values.components, molecular_weights(), report_missing_molecular_weight);
  }
  bool by_standard_volume = false;
  if (conventional && names_record(glob2().assay_list())) {
    by_standard_volume = distribute_assays(*stream_, kind, values);
  }
  check_flows(kind, values, by_standard_volume);
}

void StreamParagraph::check_flows(FlowKind kind, const FlowValues& values, bool by_standard_volume) {
  const std::span<Real> components = values.components;
  if (kind == FlowKind::mole_fractions || kind == FlowKind::mass_fractions) {
    const Real deviation = NORM(components, 1.0, stream_name_, substream_name());
    // Smaller deviations pass without a message.
    if (deviation >= kNormalisedAbove) {
      report_fractions_normalised(kind == FlowKind::mole_fractions ? 11 : 12, substream_name(),
                                  pending_.position == 1);
    }
  }

  // Kept in a variable because the conversion changes the basis to mole, after which the check
  // below could no longer tell that standard volumes were needed.
  const bool converts = pending_.basis == Basis::standard_volume && code_of(kind) >= 1 && code_of(kind) <= 4;
  if (converts) convert_standard_volume_total(values);
  if (converts || by_standard_volume)
    report_missing(components, standard_volumes(), report_missing_standard_volume);
}

/// The total standard liquid volume flow becomes a total mole flow, by the mole-average standard volume.
void StreamParagraph::convert_standard_volume_total(const FlowValues& values) {
  const std::vector<Real> weights = molecular_weights();
  const std::vector<Real> volumes = standard_volumes();
  const bool by_mass = is_mass_based(pending_.kind);
  Real moles = 0;
  Real volume = 0;
  for (const Word i : one_to(std::ssize(values.components))) {
    const Real value = values.components[i - 1];
    // Mass values are divided by the molecular weight first, because the average volume is taken
    // per mole.
    const Real amount = by_mass ? ratio(value, weights[i - 1]) : value;
    moles += amount;
    volume += amount * volumes[i - 1];
  }
  // Mole fractions stand for one mole in total, so the sum is replaced by exactly 1.
  if (pending_.kind == FlowKind::mole_fractions) moles = 1;
  const ConventionalReals reals{pending_.reals};
  pending_.basis = Basis::mole;
  // Moles of 1 and 3 with standard volumes of 0.02 and 0.04 fill 0.14, or 0.035 per mole, so a
  // total volume flow of 7 becomes a mole flow of 200.
  reals.mole_flow() = ratio(reals.standard_volume_flow(), ratio(volume, moles));
}

}  // namespace flowdeck
