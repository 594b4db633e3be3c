// Whether a chemistry's equilibrium constants suit the reference state of a property method.
#include <optional>
#include <string>

#include "flowdeck/streams.h"
#include "platform/hierarchy.h"
#include "platform/models.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/components.h"
#include "streams/option_sets.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"CHKCHM"};
// Stands in place of a section ID. It changes the wording of the messages and, not being positive,
// adds no section line.
constexpr Word kGlobalMethod = -1;
/// In this run mode a chemistry needs no constants.
constexpr Word kConstantsOptional = 100;
constexpr Word kUnsymmetricActivities = 1;
constexpr std::size_t kSectionWidth = 256;
constexpr std::size_t kSectionLineWidth = 79;

struct Check {
  Name chemistry;
  Name method;
  Word section = 0;
  // Filled only for a positive section ID; left empty, it adds no line to a message.
  std::optional<std::string> section_line;
};

std::string method_line(const Check& check, bool because) {
  const bool global = check.section == kGlobalMethod;
  const std::string_view lead = because ? (global ? "BECAUSE PROPERTY MODELS IN GLOBAL PROPERTY METHOD "
                                                  : "BECAUSE PROPERTY MODELS IN PROPERTY METHOD ")
                                        : (global ? "HOWEVER, THE PROPERTY MODELS IN GLOBAL PROPERTY METHOD "
                                                  : "HOWEVER, THE PROPERTY MODELS IN PROPERTY METHOD ");
  return line(lead, marked(check.method));
}

Lines section_lines(const Check& check) { return check.section_line ? Lines{*check.section_line} : Lines{}; }

void report_missing_constants(const Check& check) {
  kReporter.report(1, Severity::error, line("CHEMICAL EQUILIBRIUM CONSTANTS SHOULD BE PROVIDED"),
                   line("FOR CHEMISTRY ", in_quotes(check.chemistry), ","), method_line(check, true),
                   section_lines(check), line("ARE USING THE SYMMETRIC REFERENCE STATE FOR IONIC SPECIES."),
                   line("PLEASE EITHER PROVIDE THE CONSTANTS, OR"),
                   line("USE AN PROPERTY METHOD BASED ON THE UNSYMMETRIC REFERENCE STATE, OR"),
                   line("REMOVE THE REFERENCE TO THIS CHEMISTRY WHEN USING THE PROPERTY METHOD"));
}

/// The constants stand on one reference state, the method's models on the other.
void report_mismatch(const Check& check, ReferenceState constants) {
  const bool symmetric = constants == ReferenceState::symmetric;
  const std::string_view given_state = symmetric ? "SYMMETRIC" : "UNSYMMETRIC";
  const std::string_view used_state = symmetric ? "UNSYMMETRIC" : "SYMMETRIC";
  // The number tells the direction: 2 when the constants are symmetric and the models are not, 3
  // for the reverse. The two states are worded as opposites, so this may be called only when they
  // really differ.
  kReporter.report(
      symmetric ? 2 : 3, Severity::error,
      line("CHEMICAL EQUILIBRIUM CONSTANTS SPECIFIED FOR CHEMISTRY ", in_quotes(check.chemistry)),
      line("ARE BASED ON THE ", given_state, " REFERENCE STATE FOR IONIC SPECIES."),
      method_line(check, false), section_lines(check),
      line("ARE USING THE ", used_state, " REFERENCE STATE FOR IONIC SPECIES."),
      line("PLEASE EITHER CORRECT THE REFERENCE STATE, OR"),
      line("USE AN PROPERTY METHOD BASED ON THE CORRECT REFERENCE STATE, OR"),
      line("REMOVE THE REFERENCE TO THIS CHEMISTRY WHEN USING THE PROPERTY METHOD"));
}

/// The section's path up to its first blank.
std::string section_line(Word section) {
  // The buffer starts blank and its width is passed along, so the end of the path is found by the
  // first blank. A path that fills all 256 characters has none and is kept whole.
  std::string path(kSectionWidth, ' ');
  KVHIER_GETNAME_F(top_level(), section, path.data(), path.size());
  path.resize(path.find(' ') == std::string::npos ? path.size() : path.find(' '));
  return line("ASSIGNED TO FLOWSHEET SECTION ", in_quotes(path)).substr(0, kSectionLineWidth);
}

/// Where the flash library keeps the chemistry's species.
struct Species {
  Word first_location = 0;
  Word first_count = 0;
  Word second_location = 0;
  Word second_count = 0;
};

Species species_of(Word chemistry) {
  Species species;
  // Takes every output that is not wanted here; its value means nothing after the call.
  Word unused = 0;
  FLSH_CHMINF(chemistry, unused, species.first_location, species.first_count, unused, species.second_location,
              species.second_count, unused, unused, unused, unused, unused);
  return species;
}

/// The flash library's answer whether the chemistry's species leave nothing to check.
bool ions_settle_it(const Species& species, const Real* charges, const Real* zwitterions) {
  Word unused = 0;
  Word flag = 0;
  FLSH_CHMION(component_counts().conventional(), 0, species.first_count, &word_at(species.first_location),
              species.second_count, &word_at(species.second_location), charges, zwitterions, unused, flag);
  // Only the lowest bit counts: a flag of 3 means yes, a flag of 2 means no.
  return (flag & 1) != 0;
}

Word constants_given(Word chemistry) {
  Word unused = 0;
  Word equilibrium = 0;
  Word salt = 0;
  FLSH_CHMINF_KSTOIC(chemistry, unused, unused, equilibrium);
  FLSH_CHMINF_KSALT(chemistry, unused, unused, salt);
  // The caller only compares this with 0, so constants for either equilibrium reactions or salts
  // are enough to count as given.
  return equilibrium + salt;
}

}  // namespace

void IU_CHKCHM(const Word& chemistry, const Word& option_set, const Word& section, const Real* charges,
               const Real* zwitterions) noexcept {
  const Word own_chemistry = chemistry;
  const Word own_set = option_set;
  // Both records are opened just below for their names, so an ID that names no record ends the
  // check without a message.
  if (!names_record(own_chemistry) || !names_record(own_set)) return;
  Check check{.chemistry = Chemistry{own_chemistry}.name(),
              .method = OptionSetRecord{own_set}.name(),
              .section = section};

  const Species species = species_of(own_chemistry);
  Word unused = 0;
  Word constants_basis = 0;
  FLSH_CHMINF_PARAM(own_chemistry, unused, unused, constants_basis);
  const ReferenceState constants{constants_basis};
  const ReferenceState method = OptionSetRecord{own_set}.basis();
  Word activities = 0;
  DMS_GETGAMMABASIS(activities);
  if (check.section > 0) check.section_line = section_line(check.section);

  // The order of these exits matters. Species that need no check come first, then the case where
  // neither side is symmetric, and only then the question whether constants were given, so missing
  // constants are not reported for a chemistry already cleared.
  if (ions_settle_it(species, charges, zwitterions)) return;
  if (constants != ReferenceState::symmetric && method != ReferenceState::symmetric) return;
  // Without constants there are no two states to compare, so the check ends here, with a message
  // only if the method is symmetric. In the run mode that needs no constants, control goes on to
  // the comparison even when none are given.
  if (constants_given(own_chemistry) == 0 && settings().run_mode() != kConstantsOptional) {
    if (method == ReferenceState::symmetric) report_missing_constants(check);
    return;
  }
  // Symmetric constants with an unsymmetric method always conflict, whatever the activity basis.
  const bool symmetric_constants =
      constants == ReferenceState::symmetric && method == ReferenceState::unsymmetric;
  // The reverse conflict also depends on the activity basis. Unsymmetric constants with a
  // symmetric method are reported when the basis is 1, and pass without a message when it is 0.
  const bool unsymmetric_constants = constants == ReferenceState::unsymmetric &&
                                     method == ReferenceState::symmetric &&
                                     activities == kUnsymmetricActivities;
  // Two symmetric sides match neither condition and so pass without a message.
  if (symmetric_constants || unsymmetric_constants) report_mismatch(check, constants);
}

}  // namespace flowdeck
