/*
 * Takes typed components, blocks and streams through the library's stream translator and checks
 * the printed tables and the line of a message. Components are declared first, then a stream class
 * is made, then streams of that class, and last a STREAM paragraph is translated for a stream that
 * exists by then.
 */
#include "host/streams.h"
#include "host/component_data.h"
#include "host/stream_language.h"
#include "platform/directories.h"
#include "shared/hierarchy.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

class HostStreams : public InputTest {
 protected:
  HostStreams() {
    host::add_component_data_paragraph(language);
    host::add_stream_paragraph(language);
    host::add_flowsheet_paragraph(language);
  }
};

TEST_F(HostStreams, ComponentsStreamsAndBlocksMakeAFlowsheetThatIsShownAsTables) {
  host::declare_components(
      read("COMP-DATA\n  DATA WATER MW=18.015 VLSTD=0.018068\n  DATA ETHANOL MW=46.069 VLSTD=0.058679\n"));
  const SCLREC stream_class = host::make_class("CONVEN", {{"MIXED"}});
  host::connect_blocks(read("FLOWSHEET\n  BLOCK HEATER IN=FEED OUT=PRODUCT\n"), stream_class);

  // The masses equal the molecular weights, so each flow comes out as 1 mole, the total as 2 and
  // the MW row as (18.015 + 46.069) / 2 = 32.042.
  Word paragraph =
      read("STREAM FEED\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MASS-FLOW WATER 18.015 / ETHANOL 46.069\n")
          .id();
  IU_SDSMPR(0, 1, 0, paragraph);
  settings().run_mode() = 1;
  Word none = 0;
  IU_SDSMPR(0, 3, 0, none);
  EXPECT_EQ(message_text(), "");
  Word feed = 0;
  Word product = 0;
  DMS_FISTRM("FEED", feed);
  DMS_FISTRM("PRODUCT", product);
  // One block joins the two streams: FEED ends where PRODUCT starts. Nothing feeds FEED, so its
  // source is 0.
  EXPECT_EQ(STRREC{feed}.destination(), STRREC{product}.source());
  EXPECT_EQ(STRREC{feed}.source(), 0);

  std::ostringstream tables;
  host::print_streams(tables);
  EXPECT_EQ(tables.str(),
            "STREAM FEED\n"
            "            MIXED         \n"
            "WATER       1             \n"
            "ETHANOL     1             \n"
            "TOTAL       2             \n"
            "TEMP        300           \n"
            "PRES        100000        \n"
            "MW          32.042        \n"
            "STREAM PRODUCT\n"
            "            MIXED         \n"
            "WATER                     \n"
            "ETHANOL                   \n"
            "TOTAL                     \n"
            "TEMP                      \n"
            "PRES                      \n"
            "MW                        \n");
}

// As the quick start does: the reader's paragraph straight to the library's translator.
TEST_F(HostStreams, WhatTheTranslatorSaysOfASentenceOfTheReadersParagraphIsAtTheSentencesLine) {
  host::declare_components(read("COMP-DATA\n  DATA WATER MW=18.015 VLSTD=0.018068\n"));
  const SCLREC stream_class = host::make_class("CONVEN", {{"MIXED"}});
  constexpr std::string_view kFractionsWithoutAFlow =
      "STREAM FEED\n  SUBSTREAM MIXED TEMP=300 PRES=1E5\n  MOLE-FRAC WATER 1\n";
  // The sentence must keep its line, 3 here, whether the reader packs the paragraph in next or it
  // is read as entered and packed afterwards.
  for (const bool packed_by_reader : {true, false}) {
    SCOPED_TRACE(packed_by_reader);
    host::Reader reader{kFractionsWithoutAFlow};
    std::optional<Paragraph> paragraph = packed_by_reader ? reader.next() : reader.next_as_entered();
    ASSERT_TRUE(paragraph.has_value());
    if (!packed_by_reader) {
      ASSERT_TRUE(reader.pack(*paragraph));
    }
    // No FLOWSHEET paragraph is read here, so the stream is made by hand when the lookup gives 0.
    if (find_stream(paragraph->object()) == 0) host::make_stream(paragraph->object(), stream_class);
    Word id = paragraph->id();
    IU_SDSMPR(0, 1, 0, id);
    EXPECT_THAT(take_messages(), ElementsAre(testing::Field(&standin::RecordedMessage::input_line, 3)));
  }
}

}  // namespace
}  // namespace flowdeck
