#include "host/design_specs.h"
#include "host/sample_classes.h"
#include "host/stream_language.h"
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "shared/variable_access.h"
#include "standin/flowsheet.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

/// The host's DESIGN-SPEC paragraph with the stream language, over a feed and a product of two components.
class HostDesignSpec : public InputTest {
 protected:
  HostDesignSpec() {
    standin::declare_components({"WATER", "ETHANOL"});
    host::add_sample_paragraphs(language);
    host::add_sample_classes(language);
    // Its substream keywords name the stream variables.
    host::add_stream_paragraph(language);
    host::add_design_spec_paragraph(language);
    IU_CREDAN(Name{"FEED"}, feed);
    IU_CREDAN(Name{"PRODUCT"}, product);
  }

  host::VariedVariable translate(std::string_view define) {
    return host::translate_design_spec(
        read_as_entered(std::string{"DESIGN-SPEC RATE\n  "} + std::string{define} +
                        "\n  TARGET \"PFLOW\" 30\n  VARY STREAM-VAR STREAM=FEED VARIABLE=TEMP\n"));
  }

  Word feed = 0;
  Word product = 0;
};

TEST_F(HostDesignSpec, ADefineGivesTheSpecTheStreamVariableItSamples) {
  const host::VariedVariable spec =
      translate("DEFINE PFLOW STREAM-VAR STREAM=PRODUCT SUBSTREAM=MIXED VARIABLE=MOLE-FLOW");
  ASSERT_EQ(message_text(), "");
  const SPCTAB entry = SpecTable{}[spec.spec_slot];
  ASSERT_EQ(entry.slot_count(), 1);
  const Word sampled = AccessVector{VectorKind::slots}.at(entry.slots_position());
  const ACCTAB variable = VariableTable{}[sampled];
  EXPECT_EQ(variable.object(), product);
  EXPECT_EQ(variable.accessor(), find_object(Name{"RATE"}, HDKIND::design_spec));
  // Sampled, so that a convergence block of the design spec does not iterate on it.
  EXPECT_EQ(variable.type(), -2);
  EXPECT_NE(sampled, spec.entry);
  // The two component flows come before the total.
  EXPECT_EQ(spec.sampled_report, "DESIGN-SPEC RATE SAMPLES PRODUCT, REAL WORD 2, UNITS TYPE 11");
}

TEST_F(HostDesignSpec, ADefineOfAnotherKindIsReportedAndSamplesNothing) {
  for (const char* define :
       {"DEFINE PFLOW STREAM-VAR STREAM=PRODUCT", "DEFINE PFLOW STREAM-VAR VARIABLE=TEMP",
        "DEFINE PFLOW MASS-FRAC STREAM=PRODUCT COMPONENT=WATER"}) {
    take_messages();
    const host::VariedVariable spec = translate(define);
    EXPECT_EQ(SpecTable{}[spec.spec_slot].slot_count(), 0) << define;
    EXPECT_EQ(spec.sampled_report, "") << define;
    EXPECT_NE(spec.entry, 0) << define;
    ASSERT_EQ(messages().size(), 1U) << define;
    EXPECT_THAT(messages()[0], IsMessage("HOSTSPEC", 1, Severity::severe));
  }
}

}  // namespace
}  // namespace flowdeck
