// Scaling component values to a total, and the options of a substream's phase calculation.
#include <numeric>

#include "platform/conversion.h"
#include "platform/directories.h"
#include "shared/messages.h"
#include "streams/stream_input.h"

namespace flowdeck {
namespace {

// Supplies the arithmetic and the option lookup that component values need. The two loaders return
// vectors as long as the conventional component count, padded where nothing is stored, so that
// they can be indexed by component. NORM scales values in place and reports how far they were from
// the target, AMWAVG weighs them into a mean, and FLHOPT turns an option name into its code or a
// default.
constexpr Reporter kNormReporter{"NORM"};
constexpr Reporter kOptionReporter{"FLHOPT", Level::system};

/// In the order of the option codes.
constexpr std::array<Name, 8> kOptionNames{"ENTH",    "NOENTH", "NOFLASH", "1-PHASE",
                                           "2-PHASE", "FLASH",  "3-PHASE", "G-PHASE"};

// Both ends are inclusive. The codes count from 1 in the order of kOptionNames, so the two ranges
// overlap at NOFLASH and 1-PHASE.
struct OptionRange {
  PhaseOption first;
  PhaseOption last;
  PhaseOption fallback;
  const char* what;
};
constexpr OptionRange kConventionalOptions{PhaseOption::no_flash, PhaseOption::gas_phase, PhaseOption::flash,
                                           "FLASH"};
constexpr OptionRange kNonconventionalOptions{PhaseOption::enthalpy, PhaseOption::one_phase,
                                              PhaseOption::enthalpy, "ENTHALPY"};

/// As 8 characters.
std::string option_text(PhaseOption option) { return unpack(kOptionNames[code_of(option) - 1]); }

}  // namespace

// A record shorter than the component count leaves the tail missing, and a longer one is cut off
// at the count.
std::vector<Real> component_constants(Word real_record) {
  const Word count = std::max<Word>(component_counts().conventional(), 0);
  std::vector<Real> constants(count, rmiss());
  if (names_record(real_record)) {
    const RealRecord record{real_record};
    std::copy_n(record.reals().begin(), std::min(count, record.size()), constants.begin());
  }
  return constants;
}

// The vector keeps its fill value when there is no directory, no entry of that name or no position
// in the entry, so a caller need not tell these cases apart.
std::vector<Real> parameter_values(const Name& name, Real absent) {
  std::vector<Real> values(std::max<Word>(component_counts().conventional(), 0), absent);
  const Word directory_id = glob2().parameter_directory();
  if (!names_record(directory_id) || values.empty()) return values;
  const ParameterDirectory directory{directory_id};
  const Word entry =
      DMS_KIDVEC(name, directory.first_entry(), DirectoryParameter::kWidth, 1, 2, 1, directory.count());
  if (entry == 0) return values;
  const DirectoryParameter parameter = directory.entries()[entry];
  if (given(parameter.position())) {
    DMS_RLOAD(values.data(), parameter.value_record(), std::ssize(values), parameter.position());
  }
  return values;
}

// Values 20, 30 and 50 with target 1 become 0.2, 0.3 and 0.5, and the result is |100 - 1| / 1 =
// 99, the relative deviation before scaling.
Real NORM(std::span<Real> values, Real target, const Name& stream, const Name& substream) {
  const Real sum = std::accumulate(values.begin(), values.end(), Real{0});
  // The test is on the sum, so values that cancel out count as zero too. They are left as they
  // were, and the negated missing marker tells the caller that no scaling took place.
  if (sum == 0) {
    kNormReporter.report(1, Severity::severe, line("COMPONENT FLOWS OR FRACTIONS ARE ZERO"),
                         line("IN SUBSTREAM ", substream, " OF STREAM ", stream),
                         line("VALUES ARE NOT NORMALIZED TO TOTAL FLOW"));
    return -rmiss();
  }
  for (Real& value : values) value = value * target / sum;
  // A zero target has turned the values into zeros; the fixed 10.0 avoids dividing by it.
  return target == 0 ? 10.0 : std::abs(sum - target) / target;
}

// The search stays within the range of the component kind, so FLASH for a nonconventional
// substream is reported and replaced by ENTH, although it is a known name. An option that was not
// given takes the fallback without a message.
PhaseOption FLHOPT(ComponentKind type, const Name& option, const Name& stream, const Name& substream) {
  const OptionRange& range =
      type == ComponentKind::nonconventional ? kNonconventionalOptions : kConventionalOptions;
  if (!given(option)) return range.fallback;
  for (Word code = code_of(range.first); code <= code_of(range.last); ++code) {
    if (kOptionNames[code - 1] == option) return PhaseOption{code};
  }
  const std::string separator = type == ComponentKind::nonconventional ? ":" : ": ";
  kOptionReporter.report(
      1, Severity::severe, line("ILLEGAL ", range.what, " OPTION INPUT: ", option),
      line("IN SUBSTREAM ", substream, " OF STREAM ", stream),
      line("DEFAULT ", range.what, " OPTION", separator, option_text(range.fallback), " WILL BE USED"));
  return range.fallback;
}

// Flows 2 and 3 with weights 18 and 44 give 168 / 5 = 33.6 and the total 5. There must be at least
// as many weights as values, since the sum of products runs over the length of the values.
MeanWeight AMWAVG(std::span<const Real> values, std::span<const Real> molecular_weights) {
  const Real total = std::accumulate(values.begin(), values.end(), Real{0});
  if (total == 0) return {rmiss(), 0};
  const Real mass = std::inner_product(values.begin(), values.end(), molecular_weights.begin(), Real{0});
  return {mass / total, total};
}

}  // namespace flowdeck
