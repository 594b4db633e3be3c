#include "host/convergence_language.h"
#include "host/delete_paragraph.h"
#include "host/design_specs.h"
#include "host/sample_classes.h"
#include "host/stream_language.h"
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "shared/text.h"
#include "shared/variable_access.h"
#include "standin/flowsheet.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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

  static constexpr const char* kDefine =
      "DEFINE PFLOW STREAM-VAR STREAM=PRODUCT SUBSTREAM=MIXED VARIABLE=MOLE-FLOW";
  static constexpr const char* kVary = "VARY STREAM-VAR STREAM=FEED VARIABLE=TEMP";

  Paragraph read_spec(std::string_view define, std::string_view vary = kVary) {
    return read_as_entered(std::string{"DESIGN-SPEC RATE\n  "} + std::string{define} +
                           "\n  TARGET \"PFLOW\" 30\n  " + std::string{vary} + "\n  LIMITS 290 330\n");
  }
  host::VariedVariable translate(std::string_view define) {
    return host::translate_design_spec(read_spec(define));
  }

  Word feed = 0;
  Word product = 0;
};

TEST_F(HostDesignSpec, ADefineGivesTheSpecTheStreamVariableItSamples) {
  const host::VariedVariable spec = translate(kDefine);
  ASSERT_EQ(message_text(), "");
  const SPCTAB entry = SpecTable{}[spec.spec_slot];
  ASSERT_EQ(entry.slot_count(), 1);
  const Word sampled = AccessVector{VectorKind::slots}.at(entry.slots_position());
  const ACCTAB variable = VariableTable{}[sampled];
  EXPECT_EQ(variable.object(), product);
  EXPECT_EQ(variable.accessor(), find_object(Name{"RATE"}, HDKIND::design_spec));
  // The spec's own, as its varied variable is, so that the clean-up after a deletion finds the spec.
  EXPECT_EQ(variable.accessor_kind(), ACCKND::spec);
  EXPECT_EQ(variable.sub_number(), spec.spec_slot);
  EXPECT_EQ(VariableTable{}[spec.entry].accessor_kind(), ACCKND::spec);
  // Sampled, so that a convergence block of the design spec does not iterate on it.
  EXPECT_EQ(variable.type(), -2);
  EXPECT_NE(sampled, spec.entry);
  // The two component flows come before the total.
  EXPECT_EQ(spec.sampled_report, "DESIGN-SPEC RATE SAMPLES PRODUCT, REAL WORD 2, UNITS TYPE 11");
}

TEST_F(HostDesignSpec, ASpecThatLacksAVariableIsRemovedWithAllItHad) {
  const struct {
    const char* define;
    const char* vary;
    std::vector<std::pair<std::string, Word>> said;
  } cases[] = {
      {"DEFINE PFLOW STREAM-VAR STREAM=PRODUCT", kVary, {{"HOSTSPEC", 1}, {"HOSTSPEC", 2}}},
      {"DEFINE PFLOW STREAM-VAR VARIABLE=TEMP", kVary, {{"HOSTSPEC", 1}, {"HOSTSPEC", 2}}},
      {"DEFINE PFLOW MASS-FRAC STREAM=PRODUCT COMPONENT=WATER", kVary, {{"HOSTSPEC", 1}, {"HOSTSPEC", 2}}},
      {kDefine, "VARY STREAM-VAR STREAM=FEED VARIABLE=WARMTH", {{"GETADD", 4}, {"HOSTSPEC", 3}}},
      {"DEFINE PFLOW STREAM-VAR STREAM=PRODUCT VARIABLE=FLOW",
       "VARY STREAM STREAM=FEED",
       {{"GETADD", 4}, {"AVARY", 1}, {"HOSTSPEC", 2}, {"HOSTSPEC", 3}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.define + std::string{" / "} + each.vary);
    take_messages();
    const Paragraph paragraph = read_spec(each.define, each.vary);
    host::VariedVariable spec;
    EXPECT_THAT(records_left_by([&] { spec = host::translate_design_spec(paragraph); }), IsEmpty());
    EXPECT_EQ(spec.entry, 0);
    EXPECT_EQ(spec.report, "");
    std::vector<std::pair<std::string, Word>> said;
    for (const standin::RecordedMessage& message : messages())
      said.emplace_back(message.routine, message.number);
    EXPECT_EQ(said, each.said);
    EXPECT_EQ(find_object(Name{"RATE"}, HDKIND::design_spec), 0);
    EXPECT_EQ(flowsheet_options().spec_count(), 0);
    const auto variables = VariableTable{}.entries();
    for (const Word slot : one_to(variables.count())) EXPECT_TRUE(variables[slot].is_free()) << slot;
  }
}

// A block that the engine's solver made is echoed when a later block takes its spec over; the readback shows
// the method by a synonym when the method table gives one, and the host's gives none.
TEST_F(HostDesignSpec, AGeneratedBlockThatLosesItsSpecIsEchoedWithItsMethod) {
  constexpr Word kBySolver = -2;
  host::add_delete_paragraph(language);
  translate(kDefine);
  const Word generated =
      host::translate_convergence(read("CONVERGENCE $OLV1 SECANT\n  SPEC RATE 0.01"), kBySolver);
  ASSERT_NE(generated, 0) << message_text();

  readback_settings().echoes_removals() = 1;
  standin::capture_unit(46);
  ASSERT_NE(host::translate_convergence(read("CONVERGENCE C2 SECANT\n  SPEC RATE 0.01")), 0)
      << message_text();
  IU_MMDOUT(imiss(), 0, nullptr, 0.0);
  std::vector<std::string> echoed;
  for (const std::string& text : output(46)) echoed.push_back(trimmed(text));
  EXPECT_THAT(echoed, ElementsAre(" ? %D CONVERGENCE SECANT \"$OLV1\" ?"));
  EXPECT_FALSE(is_live(generated));
}

}  // namespace
}  // namespace flowdeck
