#include "streams/substream_messages.h"

#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"STSTRM"};

/// "@" stands for the substream's ID.
struct NoteText {
  Word number;
  Severity severity;
  std::string_view first;
  std::string_view second;
  std::string_view third;
};

constexpr std::string_view kNotApplicable = "NONCONVENTIONAL SUBSTREAM: @.";
constexpr std::string_view kIgnored = "SPECIFICATIONS IGNORED.";
constexpr std::string_view kEqualValues = "EQUAL COMPONENT FLOW OR FRACTION IS ASSUMED.";
constexpr std::string_view kToUnity = "ARE NORMALIZED TO UNITY.";
constexpr std::string_view kInMassBalance = "IN A MASS-BALANCE-ONLY SIMULATION.";
constexpr std::string_view kWithConcentrations = "WHEN ENTERING CONCENTRATIONS.";

constexpr NoteText kNotes[] = {
    {1, Severity::error, "SUBSTREAM: @ IS NONCONVENTIONAL, SO IT CAN",
     "HAVE ONLY ONE PHASE.  ERRONEOUS VALUE FOR NPHASE IGNORED."},
    {2, Severity::error, "SUBSTREAM: @ IS NONCONVENTIONAL, SO IT CAN",
     "HAVE ONLY A SOLID PHASE.  ERRONEOUS VALUE FOR PHASE IGNORED."},
    {4, Severity::error, "COMPONENT MOLE FLOW IS NOT APPLICABLE TO THE", kNotApplicable, kIgnored},
    {5, Severity::error, "COMPONENT MOLE FRACTION IS NOT APPLICABLE TO THE", kNotApplicable, kIgnored},
    {6, Severity::error, "COMPONENT MOLE CONCENTRATION IS NOT APPLICABLE TO THE", kNotApplicable, kIgnored},
    {7, Severity::error, "COMPONENT MASS CONCENTRATION IS NOT APPLICABLE TO THE", kNotApplicable, kIgnored},
    {38, Severity::error, "COMPONENT STDVOL FLOW IS NOT APPLICABLE TO THE", kNotApplicable, kIgnored},
    {39, Severity::error, "COMPONENT STDVOL FRACTIONS IS NOT APPLICABLE TO THE", kNotApplicable, kIgnored},
    {8, Severity::error, "NO COMPONENT FLOW OR FRACTION INPUT FOR SUBSTREAM: @.", kEqualValues},
    {26, Severity::error, "NO COMPONENT FLOW OR FRACTION INPUT FOR SUBSTREAM: @.", kEqualValues},
    {27, Severity::error, "NO COMPONENT FLOW OR FRACTION INPUT FOR SUBSTREAM: @.", kEqualValues},
    {30, Severity::warning, "COMPONENT MASS FLOWS OF SUBSTREAM: @",
     "ARE NORMALIZED TO THE TOTAL MASS FLOW VALUE."},
    {9, Severity::warning, "COMPONENT MASS FLOWS OF SUBSTREAM: @",
     "ARE NORMALIZED TO THE TOTAL MASS FLOW VALUE."},
    {32, Severity::warning, "COMPONENT MASS FRACTIONS OF SUBSTREAM: @", kToUnity},
    {10, Severity::warning, "COMPONENT MASS FRACTIONS OF SUBSTREAM: @", kToUnity},
    {37, Severity::note, "COMPONENT MASS FLOWS OF SUBSTREAM: @",
     "WILL BE NORMALIZED TO THE TOTAL VOLUME FLOW VALUE."},
    {40, Severity::error, "THERE IS NO NONCONVENTIONAL COMPONENTS FOR SUBSTREAM: @.", ""},
    {36, Severity::warning, "SOLVENT ID IS IGNORED FOR SUBSTREAM: @", ""},
    {35, Severity::warning, "SOLVENT ID IS IGNORED FOR SUBSTREAM: @", ""},
    {13, Severity::error, "BOTH FREE-WATER AND NPHASE=3 SPECIFIED FOR", "SUBSTREAM: @.  FREE-WATER IGNORED."},
    {24, Severity::error, "TEMP, PRES, AND VFRAC ARE ALL SPECIFIED FOR", "SUBSTREAM: @.  VFRAC IGNORED."},
    {25, Severity::error, "INPUT VAPOR AND LIQUID FRACTION DO NOT ADD TO UNITY'",
     "IN SUBSTREAM: @.  INPUT VALUES ARE NORMALIZED."},
    {19, Severity::warning, "NPHASE=1 PHASE=L IS ASSUMED FOR SUBSTREAM: @", "BECAUSE OF CONCENTRATIONS."},
    {15, Severity::error, "NOFLASH OPTION IS NOT ALLOWED FOR SUBSTREAM: @",
     "WHEN ENTERING TOTAL VOLUME FLOW."},
    {16, Severity::error, "NOFLASH OPTION IS NOT ALLOWED FOR SUBSTREAM: @", kWithConcentrations},
    {17, Severity::error, "VOLUME FLOW SPECIFICATION IS NOT ALLOWED FOR SUBSTREAM: @", kInMassBalance},
    {18, Severity::error, "CONCENTRATION SPECIFICATION IS NOT ALLOWED FOR SUBSTREAM: @", kInMassBalance},
    {20, Severity::error, "TOTAL FLOW SHOULD BE SPECIFIED FOR SUBSTREAM: @", kWithConcentrations},
    {21, Severity::error, "SOLVENT ID SHOULD BE SPECIFIED FOR SUBSTREAM: @", kWithConcentrations},
    {22, Severity::warning, "VFRAC SPECIFIED FOR SINGLE PHASE SUBSTREAM: @.", "VALUE IGNORED."},
    {23, Severity::error, "BOTH TEMP AND PRES SHOULD BE SPECIFIED FOR", "SINGLE PHASE SUBSTREAM: @."},
    {14, Severity::error, "AT LEAST TWO OUT OF TEMP, PRES AND VFRAC SHOULD",
     "BE SPECIFIED FOR SUBSTREAM: @."},
    {28, Severity::warning, "COMPONENT MOLE FLOWS OF SUBSTREAM: @",
     "ARE NORMALIZED TO THE TOTAL MOLE FLOW VALUE."},
    {29, Severity::warning, "COMPONENT MOLE FLOWS OF SUBSTREAM: @",
     "ARE NORMALIZED TO THE TOTAL MOLE FLOW VALUE."},
    {31, Severity::warning, "COMPONENT MOLE FRACTIONS OF SUBSTREAM: @", kToUnity},
    {33, Severity::warning, "COMPONENT STANDARD VOLUME FLOWS OF SUBSTREAM: @",
     "ARE NORMALIZED TO TOTAL FLOW."},
    {34, Severity::warning, "COMPONENT STANDARD VOLUME FRACTIONS OF SUBSTREAM: @", kToUnity},
};
static_assert(std::size(kNotes) == static_cast<std::size_t>(SubstreamNote::volume_fractions_normalised) + 1);

std::string with_id(std::string_view text, const Name& substream) {
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos) return line(text);
  return line(text.substr(0, at), substream, text.substr(at + 1));
}

std::string id_line(const std::string& before, const Name& substream) {
  return line(before, " ENTERED FOR SUBSTREAM: ", substream);
}

constexpr std::string_view kDefaultUsed = "IS NOT GREATER THAN 0. SIM-OPTIONS DEFAULT IS USED.";

}  // namespace

void report(SubstreamNote note, const Name& substream) {
  const NoteText& text = kNotes[static_cast<std::size_t>(note)];
  Lines lines{with_id(text.first, substream)};
  for (const std::string_view more : {text.second, text.third}) {
    if (!more.empty()) lines.push_back(with_id(more, substream));
  }
  kReporter.report(text.number, text.severity, lines);
}

void report_fraction_ignored(const Name& substream, const char* which) {
  kReporter.report(3, Severity::warning, line("SUBSTREAM: ", substream, " IS NON-CONVENTIONAL, SO NO"),
                   line("VALUE FOR ", which, " SHOULD BE ENTERED."), line("VALUE IGNORED."));
}

void report_tolerance(const Name& substream, Real tolerance) {
  kReporter.report(11, Severity::error,
                   id_line(joined("TOLERANCE (", fixed(tolerance, 15, 7), ")"), substream),
                   line(kDefaultUsed));
}

void report_iterations(const Name& substream, Word iterations) {
  kReporter.report(12, Severity::error, id_line(joined("MAXIT (", integer(iterations, 12), ")"), substream),
                   line(kDefaultUsed));
}

void report_missing_volume(Word number, const Name& component) {
  kReporter.report(number, Severity::error,
                   line("STANDARD LIQUID VOLUME (VLSTD) MISSING FOR ", "COMPONENT: ", component, "."),
                   line("STREAM FLOW IS INCORRECT."));
}

}  // namespace flowdeck
