#include "host/design_specs.h"
#include "host/sample_classes.h"
#include "shared/hierarchy.h"
#include "shared/variable_access.h"
#include "standin/flowsheet.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

/// Two components, the host's classes, and its DESIGN-SPEC paragraph.
class DesignSpecs : public InputTest {
 protected:
  DesignSpecs() {
    standin::declare_components({"WATER", "METHANOL"});
    host::add_sample_paragraphs(language);
    host::add_sample_classes(language);
    host::add_design_spec_paragraph(language);
  }

  static Word new_stream(const char* name) {
    Word id = 0;
    IU_CREDAN(Name{name}, id);
    return id;
  }

  host::VariedVariable translate(std::string_view text) {
    return host::translate_design_spec(read_as_entered(text));
  }
};

TEST_F(DesignSpecs, AVaryOfAStreamVariableNamesTheStreamsTemperature) {
  const Word feed = new_stream("FEED");
  const host::VariedVariable varied = translate(
      "DESIGN-SPEC DS1\n  TARGET \"PURITY\" 0.99\n  VARY STREAM-VAR STREAM=FEED VARIABLE=TEMP\n  LIMITS 280 "
      "340");
  ASSERT_NE(varied.entry, 0) << message_text();
  const ACCTAB entry = VariableTable{}[varied.entry];
  EXPECT_EQ(entry.object(), feed);
  EXPECT_EQ(entry.accessor(), find_object(Name{"DS1"}, HDKIND::design_spec));
  EXPECT_EQ(entry.sub_number(), varied.spec_slot);
  // Two component flows and the total flow come before the temperature.
  EXPECT_EQ(varied.report, "DESIGN-SPEC DS1 VARIES FEED, REAL WORD 3, UNITS TYPE 22 IN K");

  const SpecDetail spec = SpecTable{}.details()[varied.spec_slot];
  EXPECT_EQ(SpecTable{}[varied.spec_slot].varied_slot(), varied.entry);
  EXPECT_EQ(RealRecord{-spec.lower_limit()}.real(0), 280.0);
  EXPECT_EQ(RealRecord{-spec.upper_limit()}.real(0), 340.0);
  EXPECT_TRUE(messages().empty()) << message_text();
}

TEST_F(DesignSpecs, DeletingAStreamRemovesTheSpecThatVariesIt) {
  const Word feed = new_stream("FEED");
  const Word other = new_stream("OTHER");
  const host::VariedVariable varied =
      translate("DESIGN-SPEC DS1\n  VARY STREAM-VAR STREAM=FEED VARIABLE=PRES\n  LIMITS 1E5 2E5");
  const host::VariedVariable kept =
      translate("DESIGN-SPEC DS2\n  VARY STREAM-VAR STREAM=OTHER VARIABLE=TEMP");
  ASSERT_NE(varied.entry, 0) << message_text();
  ASSERT_NE(kept.entry, 0) << message_text();
  const Word spec = find_object(Name{"DS1"}, HDKIND::design_spec);

  IU_DLSTRM(0, feed);
  EXPECT_EQ(find_object(Name{"DS1"}, HDKIND::design_spec), 0);
  EXPECT_FALSE(is_live(spec));
  EXPECT_NE(VariableTable{}[varied.entry].object(), feed);
  EXPECT_NE(find_object(Name{"DS2"}, HDKIND::design_spec), 0);
  EXPECT_EQ(VariableTable{}[kept.entry].object(), other);
  EXPECT_THAT(message_text(), testing::HasSubstr("DESIGN SPECIFICATION DS1"));
}

}  // namespace
}  // namespace flowdeck
