// Bringing the ions of a substream into electrical balance.
#include "flowdeck/streams.h"
#include "shared/messages.h"
#include "streams/stream_input.h"

namespace flowdeck {
namespace {

enum class Ion { none, cation, anion };

// Charges within tiny() of zero count as neutral, and so does a missing charge, which keeps the
// missing code out of the sums.
Ion ion_of(Real charge) {
  if (!given(charge)) return Ion::none;
  if (charge > tiny()) return Ion::cation;
  return charge < -tiny() ? Ion::anion : Ion::none;
}

/// A mass that stays missing once a molecular weight is.
class Mass {
 public:
  void add(Real molecular_weight, Real amount) {
    // The test comes before the product so that a missing weight is never multiplied in; from then
    // on the sum stays frozen and known() is false.
    if (!given(molecular_weight)) known_ = false;
    if (known_) value_ += molecular_weight * amount;
  }
  bool known() const { return known_; }
  Real value() const { return value_; }

 private:
  Real value_ = 0;
  bool known_ = true;
};

struct Adjustment {
  Real cation_factor;
  Real anion_factor;
  Mass before;
  Mass after;
};

/// The positive charge of the cations and the negative charge of the anions.
std::pair<Real, Real> charges_of(std::span<const Real> amounts, const std::vector<Real>& charges) {
  Real positive = 0;
  Real negative = 0;
  for (const Word i : one_to(std::ssize(amounts))) {
    const Real x = amounts[i - 1];
    if (x == 0) continue;
    const Ion ion = ion_of(charges[i - 1]);
    if (ion == Ion::cation) positive += x * charges[i - 1];
    // Subtracting makes the anion total positive, so the two sides compare directly. An amount of
    // 2 at charge +2 and 3 at charge -1 give 4 and 3.
    if (ion == Ion::anion) negative -= x * charges[i - 1];
  }
  return {positive, negative};
}

// Scales the ions in place and gathers the mass before and after. Components with a zero amount
// are skipped, so their missing weights do not make the masses unknown.
void scale(const SubstreamValues& substream, bool keeps_total, const std::vector<Real>& charges,
           const std::vector<Real>& weights, Adjustment& adjustment) {
  // The loop adds the scaled amounts up again, so the total has to start from zero.
  if (!keeps_total) substream.total_flow() = 0;
  const std::span<Real> amounts = substream.components();
  for (const Word i : one_to(std::ssize(amounts))) {
    Real& x = amounts[i - 1];
    if (x == 0) continue;
    adjustment.before.add(weights[i - 1], x);
    const Ion ion = ion_of(charges[i - 1]);
    if (ion == Ion::cation) x *= adjustment.cation_factor;
    if (ion == Ion::anion) x *= adjustment.anion_factor;
    if (!keeps_total) substream.total_flow() += x;
    adjustment.after.add(weights[i - 1], x);
  }
}

void report_adjustment(const Reporter& reporter, const Name& stream, const Adjustment& adjustment) {
  Lines lines{line("STREAM ", in_quotes(stream), " NOT IN CHARGE BALANCE."),
              line("ION MOLE FLOWS ADJUSTED TO MAINTAIN AN AVERAGE ", "CHARGE BALANCE."),
              line("CATIONS SCALED BY A FACTOR OF (", fixed(adjustment.cation_factor, 13, 6), "), AND"),
              line("ANIONS BY A FACTOR OF (", fixed(adjustment.anion_factor, 13, 6), ").")};
  const Adjustment& a = adjustment;
  // The mass line is added only when both masses are known, the first is not zero, and their ratio
  // is off 1 by more than 1e-6.
  if (a.before.known() && a.after.known() && a.before.value() != 0) {
    const Real change = a.after.value() / a.before.value();
    if (std::abs(change - 1) > 1e-6) {
      lines.push_back(line("AS A RESULT, TOTAL MASS CHANGED BY A FACTOR OF (", fixed(change, 13, 6), ")."));
    }
  }
  reporter.report(1, Severity::warning, lines);
}

}  // namespace

void IU_CHGBAL(Real& vector, const Name& stream, const Word& flow_kind, const Word& basis, const Word& source,
               const Word& level) noexcept {
  const Name stream_name = stream;
  const auto kind = FlowKind{flow_kind};
  // The reporter below is handed the address of this copy, so it must be declared first and
  // outlive it.
  const Word level_word = level;
  const bool is_feed = source == 0;
  const bool keeps_total = is_concentration(kind) || Basis{basis} == Basis::volume;
  const Reporter reporter{"CHGBAL", &level_word};

  const Word count = std::max<Word>(component_counts().conventional(), 0);
  const SubstreamValues substream{&vector, count};
  const std::vector<Real> charges = parameter_values("CHARGE", 0.0);
  // Without molecular weights the masses are unknown, and the mean stays as it was.
  const std::vector<Real> weights = parameter_values("MW", rmiss());

  const std::span<Real> amounts = substream.components();
  const auto [positive, negative] = charges_of(amounts, charges);
  // Scaling needs ions of both signs. With one sign only, the imbalance is reported but the
  // amounts stay; with none, nothing is said. The negated comparisons also send a sum that is not
  // a number this way.
  if (!(positive > 0) || !(negative > 0)) {
    if ((positive > 0 || negative > 0) && level_word > 0) {
      reporter.report(2, Severity::warning,
                      line("STREAM ", in_quotes(stream_name), " NOT IN CHARGE BALANCE."),
                      line("THIS IMBALANCE MAY PROPAGATE TO OTHER STREAMS IN THE ", "FLOWSHEET."));
    }
    return;
  }

  // Both sides meet at their mean. Charges of 4 and 3 meet at 3.5, so cations are scaled by 0.875
  // and anions by about 1.1667.
  const Real average = 0.5 * (positive + negative);
  Adjustment adjustment{average / positive, average / negative, {}, {}};
  // Testing one factor is enough: if the cations already equal the mean, the anions do too.
  const Real deviation = std::abs(adjustment.cation_factor - 1);
  if (!(deviation > 0)) return;

  scale(substream, keeps_total, charges, weights, adjustment);
  if (!keeps_total && adjustment.after.known()) {
    substream.molecular_weight() = ratio(adjustment.after.value(), substream.total_flow());
  }

  // The thresholds govern only the message, not the scaling. A deviation of 1e-5 is reported for a
  // feed but passes silently for a stream with a source.
  if (level_word > 0 && ((is_feed && deviation > 1e-8) || deviation > 1e-4)) {
    report_adjustment(reporter, stream_name, adjustment);
  }
}

}  // namespace flowdeck
