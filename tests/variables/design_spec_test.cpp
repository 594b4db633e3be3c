/*
 * Checks how variables of streams and blocks are entered in the variable table, and which messages
 * a VARY gets on the way. DesignSpecs translates whole DESIGN-SPEC paragraphs; other tests call
 * IU_AVARY directly with a context number, after filling the words of IU_WSEM that it works with.
 * The last group enters variables through IU_ADDVAR and checks the descriptions that IU_VAFAK
 * makes, both without a VARY sentence. Messages and table entries outlast a single call, so tests
 * take the messages or note the entry count before the step they check.
 */
#include "host/design_specs.h"
#include "host/sample_classes.h"
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"
#include "standin/flowsheet.h"
#include "standin/routines.h"
#include "support/input_test.h"

namespace flowdeck {
namespace {

/// Two components, the host's classes, and its DESIGN-SPEC paragraph.
class DesignSpecs : public InputTest {
 protected:
  // The two components fix the layout of a stream's real values, and with it the word numbers that
  // the tests expect.
  DesignSpecs() {
    standin::declare_components({"WATER", "METHANOL"});
    host::add_sample_paragraphs(language);
    host::add_sample_classes(language);
    host::add_design_spec_paragraph(language);
  }

  // The id comes back through the second argument.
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
      "DESIGN-SPEC DS1\n  DEFINE P STREAM-VAR STREAM=FEED VARIABLE=PRES\n  TARGET \"PURITY\" 0.99\n"
      "  VARY STREAM-VAR STREAM=FEED VARIABLE=TEMP\n  LIMITS 280 340");
  ASSERT_NE(varied.entry, 0) << message_text();
  const ACCTAB entry = VariableTable{}[varied.entry];
  EXPECT_EQ(entry.object(), feed);
  EXPECT_EQ(entry.accessor(), find_object(Name{"DS1"}, HDKIND::design_spec));
  // The two tables point at each other: the entry's sub-number is the slot of the spec, and the
  // varied slot of the spec is the entry. Both directions are checked, here and below.
  EXPECT_EQ(entry.sub_number(), varied.spec_slot);
  // Two component flows and the total flow come before the temperature.
  EXPECT_EQ(varied.report, "DESIGN-SPEC DS1 VARIES FEED, REAL WORD 3, UNITS TYPE 22 IN K");

  const SpecDetail spec = SpecTable{}.details()[varied.spec_slot];
  EXPECT_EQ(SpecTable{}[varied.spec_slot].varied_slot(), varied.entry);
  // A limit given as a number is stored as the negative id of a record that holds it, so the sign
  // is turned before the record is opened.
  EXPECT_EQ(RealRecord{-spec.lower_limit()}.real(0), 280.0);
  EXPECT_EQ(RealRecord{-spec.upper_limit()}.real(0), 340.0);
  EXPECT_TRUE(messages().empty()) << message_text();
}

// DS1 varies FEED and only reads OTHER, while DS2 uses OTHER alone. Deleting FEED must therefore
// take DS1 with it and leave DS2 and its entry as they were.
TEST_F(DesignSpecs, DeletingAStreamRemovesTheSpecThatVariesIt) {
  const Word feed = new_stream("FEED");
  const Word other = new_stream("OTHER");
  const host::VariedVariable varied = translate(
      "DESIGN-SPEC DS1\n  DEFINE P STREAM-VAR STREAM=OTHER VARIABLE=TEMP\n"
      "  VARY STREAM-VAR STREAM=FEED VARIABLE=PRES\n  LIMITS 1E5 2E5");
  const host::VariedVariable kept = translate(
      "DESIGN-SPEC DS2\n  DEFINE P STREAM-VAR STREAM=OTHER VARIABLE=PRES\n  VARY STREAM-VAR STREAM=OTHER "
      "VARIABLE=TEMP");
  ASSERT_NE(varied.entry, 0) << message_text();
  ASSERT_NE(kept.entry, 0) << message_text();
  // Taken before the deletion, since the name no longer leads to the object afterwards and is_live
  // needs its id.
  const Word spec = find_object(Name{"DS1"}, HDKIND::design_spec);

  IU_DLSTRM(0, feed);
  EXPECT_EQ(find_object(Name{"DS1"}, HDKIND::design_spec), 0);
  EXPECT_FALSE(is_live(spec));
  EXPECT_NE(VariableTable{}[varied.entry].object(), feed);
  EXPECT_NE(find_object(Name{"DS2"}, HDKIND::design_spec), 0);
  EXPECT_EQ(VariableTable{}[kept.entry].object(), other);
  EXPECT_THAT(message_text(), testing::HasSubstr("DESIGN SPECIFICATION DS1"));
}

/// A stream between two blocks, or out of one, as the checks of a VARY see it.
class VaryOfStreams : public DesignSpecs {
 protected:
  // The smallest record that a walk through the flowsheet can follow: one inlet, listed at word 25
  // of 30. It is entered under no name, so the test that makes it releases it.
  static Word block() {
    const auto record = allocate<BLKREC>(30);
    record.inlet_count() = 1;
    record.inlets_offset() = 25;
    return record.id();
  }

  // Writes the connection on both sides, into the stream and into the destination's inlet list. A
  // source of 0 makes a feed and a destination of 0 a product. Blocks have a single inlet, so
  // connecting another stream to the same block replaces the first.
  static void connect(Word stream, Word source, Word destination) {
    STRREC{stream}.source() = source;
    STRREC{stream}.destination() = destination;
    if (destination != 0) BLKREC{destination}.inlets().front() = stream;
  }

  // The messages are cleared first, so the text returned belongs to this VARY alone. The counter
  // gives each spec a new name, DS1, DS2 and so on, which lets a test call this repeatedly. A
  // stream FEED must exist for the DEFINE.
  std::string warnings_of(const std::string& vary) {
    take_messages();
    translate("DESIGN-SPEC DS" + std::to_string(++count_) +
              "\n  DEFINE P STREAM-VAR STREAM=FEED VARIABLE=PRES\n  VARY " + vary);
    return message_text();
  }

  int count_ = 0;
};

TEST_F(VaryOfStreams, AStreamThatTheFlowsheetOverwritesIsWarnedAbout) {
  const Word feed = new_stream("FEED");
  const Word middle = new_stream("MIDDLE");
  const Word product = new_stream("PRODUCT");
  const Word mixer = block();
  const Word heater = block();
  connect(feed, 0, mixer);
  connect(middle, mixer, heater);
  connect(product, heater, 0);
  Word passing = 0;
  std::vector<Word> asked;
  // Records each block that is asked about. While passing is 0 no block passes its stream through,
  // so the stream behind the mixer counts as intermediate.
  standin::hooks().passes_stream_through = [&](Word id) {
    asked.push_back(id);
    return id == passing;
  };

  EXPECT_EQ(warnings_of("STREAM-VAR STREAM=FEED VARIABLE=TEMP"), "");
  EXPECT_THAT(warnings_of("STREAM-VAR STREAM=PRODUCT VARIABLE=TEMP"),
              testing::HasSubstr("THIS VARIABLE IS IN A PRODUCT STREAM. THEREFORE, IT WILL HAVE NO EFFECT"));
  EXPECT_THAT(warnings_of("STREAM-VAR STREAM=MIDDLE VARIABLE=TEMP"),
              testing::HasSubstr("YOU ARE VARYING A VARIABLE OF AN INTERMEDIATE STREAM"));
  passing = mixer;
  asked.clear();
  EXPECT_EQ(warnings_of("STREAM-VAR STREAM=MIDDLE VARIABLE=TEMP"), "");
  // The walk ends at the feed, and the engine is asked about blocks only, never about the 0 beyond it.
  EXPECT_THAT(asked, testing::ElementsAre(mixer));

  // A recycle through blocks that pass streams on ends the walk upstream.
  connect(feed, heater, mixer);
  standin::hooks().passes_stream_through = [](Word) { return true; };
  EXPECT_EQ(warnings_of("STREAM-VAR STREAM=MIDDLE VARIABLE=TEMP"), "");
  EXPECT_THAT(messages(), testing::IsEmpty());
  release_all(std::array{mixer, heater});
}

TEST_F(VaryOfStreams, AVectorOrAFractionCannotBeVaried) {
  new_stream("FEED");
  const Word before = VariableTable{}.entries().count();
  // Without a DEFINE, so that nothing is entered; the spec's own refusal follows.
  EXPECT_EQ(translate("DESIGN-SPEC DS1\n  VARY STREAM STREAM=FEED").entry, 0);
  // The first message is the one about the VARY; that of the spec comes after it.
  EXPECT_THAT(messages().front(), IsMessage("AVARY", 1, Severity::severe, "A VECTOR OF \" 11\" VARIABLES."));
  EXPECT_THAT(messages().front().lines.back(), testing::EndsWith("VARY SENTENCE NUMBER \"           1\""));
  take_messages();
  EXPECT_EQ(translate("DESIGN-SPEC DS2\n  VARY MASS-FRAC STREAM=FEED COMPONENT=WATER").entry, 0);
  EXPECT_THAT(messages().front(),
              IsMessage("AVARY", 3, Severity::error, "IN DESIGN SPECS. SENTENCE IGNORED."));
  EXPECT_EQ(VariableTable{}.entries().count(), before);
}

TEST_F(VaryOfStreams, EachContextSaysWhyAFractionCannotBeVaried) {
  new_stream("FEED");
  const Record vary_table = allocate(20, 20);
  // IU_AVARY is called without a translator here, so the test itself sets the words it reads.
  // Words 9 and 12 give the places of the integer and the real part of the vary table.
  IU_WSEM[1] = 1;
  IU_WSEM[9] = vary_table.location();
  IU_WSEM[10] = 10;
  IU_WSEM[12] = vary_table.real_location();
  IU_WSEM[13] = 10;
  const Paragraph paragraph =
      read_as_entered("DESIGN-SPEC DS1\n  VARY MASS-FRAC STREAM=FEED COMPONENT=WATER");
  // Context 10 reads the type from word 2 of the values, where the engine's translators put it.
  paragraph.find(2)->integers().word(2) = 30;
  const struct {
    Word context;
    const char* ending;
  } cases[] = {
      {3, "IN A CASE-STUDY BLOCK. SENTENCE IGNORED."},
      {4, "IN SENSITIVITY BLOCKS. SENTENCE IGNORED."},
      {5, "IN OPTIMIZATION BLOCKS. SENTENCE IGNORED."},
      {7, "YOU CANNOT HAVE -FRAC OR STREAM-PROP VARIABLE TYPES AS PARAMETERS IN DATA-FIT BLOCKS."},
      {9, "YOU CANNOT HAVE -FRAC OR STREAM-PROP VARIABLE TYPES AS OUTPUTS OF CONTROLLER BLOCKS."},
      {10, ""},
  };
  for (const auto& each : cases) {
    take_messages();
    Word result = 0;
    IU_AVARY(paragraph.find(2)->id(), result, each.context);
    // The refusal is the same in each context, also in context 10, which reports nothing. Only the
    // ending of the message differs.
    EXPECT_EQ(result, 2);
    if (*each.ending == '\0') {
      EXPECT_THAT(messages(), testing::IsEmpty());
    } else {
      EXPECT_THAT(messages(), testing::ElementsAre(IsMessage("AVARY", 3, Severity::error, each.ending)));
    }
  }
  // No refused VARY may leave anything in the table.
  EXPECT_EQ(vary_table.word(3), 0);
}

/// A DRUM block B1 whose inputs are all unset, and a VARY of it in each context.
class VaryOfBlocks : public DesignSpecs {
 protected:
  static constexpr Word kNames = 60;
  static constexpr Word kValues = 70;

  // Builds the block by hand, with its name at word 60 and ten values from word 70. All integers
  // and reals are set to the missing value, since a VARY of an unset input is what gives message
  // 4.
  VaryOfBlocks() {
    const auto record = allocate<BLKREC>(kValues + 10, 10);
    record.kind() = OBJKND::block;
    record.names_offset() = kNames;
    record.name() = "B1";
    record.model_name() = "DRUM";
    record.values_offset() = kValues;
    std::ranges::fill(record.words(kValues, 10), imiss());
    std::ranges::fill(record.reals(), rmiss());
    block = standin::add_object("B1", HDKIND::block, record.id());
    vary_table = allocate(20, 20);
    IU_WSEM[1] = 1;
    IU_WSEM[9] = vary_table.location();
    IU_WSEM[10] = 10;
    IU_WSEM[12] = vary_table.real_location();
    IU_WSEM[13] = 10;
    IU_WSEM[52] = 4;
  }

  /// The numbers of the messages of a VARY of the block in a context, and its result.
  std::pair<std::vector<Word>, Word> vary(Word context, const std::string& designation) {
    take_messages();
    const Paragraph paragraph = read_as_entered("DESIGN-SPEC DS1\n  VARY BLOCK-VAR BLOCK=B1 " + designation);
    Word result = 0;
    IU_AVARY(paragraph.find(2)->id(), result, context);
    return {message_numbers(), result};
  }

  Word block = 0;
  Record vary_table{At{0}};
};

TEST_F(VaryOfBlocks, AnUnsetInputAndAnIntegerAreWarnedAbout) {
  const auto temperature = vary(1, "SENTENCE=CONDITIONS VARIABLE=TEMP");
  EXPECT_EQ(temperature.second, -1);
  EXPECT_THAT(temperature.first, testing::ElementsAre(4));
  EXPECT_THAT(message_text(),
              testing::HasSubstr("NOT SPECIFIED IN THE BLOCK. YOU CAN PROVIDE AN INITIAL VALUE"));
  EXPECT_THAT(messages()[0].lines.back(), testing::HasSubstr("\"           4\""));

  // In context 5 an integer brings message 5 on top of the one for the unset value. The same
  // variable in context 3, below, brings message 4 alone.
  EXPECT_THAT(vary(5, "SENTENCE=SOLVER VARIABLE=ITERATIONS").first, testing::ElementsAre(4, 5));
  EXPECT_THAT(message_text(), testing::HasSubstr("THE OPTIMIZATION BLOCK TO FAIL OR"));
  EXPECT_THAT(messages()[1].lines.back(), testing::HasSubstr("\"           5\""));
  EXPECT_THAT(vary(9, "SENTENCE=CONDITIONS VARIABLE=PRES").first, testing::ElementsAre(4));
  EXPECT_THAT(message_text(), testing::HasSubstr("OUTPUT VARIABLE FOR A CONTROLLER MUST BE INITIALIZED"));
  EXPECT_THAT(vary(3, "SENTENCE=SOLVER VARIABLE=ITERATIONS").first, testing::ElementsAre(4));

  const Record list{BLKREC{block}.vary_list()};
  // The block keeps a list of the entries that vary it, with their count in word 0. The four calls
  // above give 4, and word 4 is then the newest entry of the table.
  EXPECT_EQ(list.word(0), 4);
  EXPECT_EQ(list.word(4), VariableTable{}.entries().count());

  // A CAPE-OPEN unit keeps its values to itself.
  standin::hooks().is_cape_open = [this](Word id) { return id == block; };
  // Says only in which area the parameter lies, here the reals. Although the record still holds
  // missing values, no message about an unset input may come.
  standin::hooks().parameter_area = [](Word, std::string_view) -> std::optional<Word> { return 2; };
  const auto cape_open = vary(1, "SENTENCE=CONDITIONS VARIABLE=TEMP");
  EXPECT_EQ(cape_open.second, -1);
  EXPECT_THAT(cape_open.first, testing::IsEmpty()) << message_text();
  standin::hooks().is_cape_open = nullptr;
  standin::hooks().parameter_area = nullptr;
}

TEST_F(VaryOfBlocks, AResultVariableIsWarnedAboutAndEntered) {
  // A hybrid model finds its variables itself, and says which are results.
  constexpr Word kHybridModel = 171;
  constexpr Word kResult = 2;
  BLKREC{block}.model_type() = kHybridModel;
  // The value that the routine below points to is given a number. Otherwise message 4 for an unset
  // input would come as well, and only 6 is expected.
  BLKREC{block}.real(3) = 1.5;
  // Answers for any name: offset 3, marked as a result, with the units of a temperature.
  standin::provide_routine("TORVAQ", "HYM_FNDVAR", [](standin::Slots slots) {
    slots.at(3) = 3;
    slots.at(4) = kResult;
    slots.at(5) = standin::units_type::kTemperature;
  });
  const auto [numbers, result] = vary(1, "SENTENCE=RESULTS VARIABLE=DUTY");
  EXPECT_EQ(result, -1);
  EXPECT_THAT(numbers, testing::ElementsAre(6));
  EXPECT_THAT(messages()[0].lines,
              testing::ElementsAre("      THIS VARIABLE IS A RESULT VARIABLE.  THEREFORE,",
                                   "      IT WILL HAVE NO EFFECT ON THE RESULTS.",
                                   "      VARY SENTENCE NUMBER \"           4\""));
  EXPECT_THAT(messages()[0], IsMessage("AVARY", 6, Severity::warning));
  // IU_AVARY leaves the number of the new entry in this word.
  const Word entry = IU_WSEM[31];
  EXPECT_EQ(VariableTable{}[entry].object(), block);
  EXPECT_EQ(VariableTable{}.details()[entry].result_flag(), kResult);
  // The position is stored with a negative sign in the entry and has to be negated before the
  // offsets are read. The offset is the one that the routine gave.
  EXPECT_EQ(AccessVector{VectorKind::offsets}.at(-VariableTable{}[entry].offsets_position()), 3);
}

/// Variables that other libraries add, here of the host's stream variables.
class AddedVariables : public DesignSpecs {
 protected:
  // The two texts are passed as pointers, with their lengths at the very end of the argument list.
  // The row starts at -1, which is also what comes back for an unknown kind or an object of 0; a
  // variable that cannot be resolved gives 0 instead.
  static Word add(std::string_view eo, std::string_view kind, Word object, const char* variable,
                  Word row = -1) {
    IU_ADDVAR(eo.data(), kind.data(), object, no_id(), no_id(), Keyword{}, Keyword{variable}, 0, no_id(),
              no_id(), no_id(), row, eo.size(), kind.size());
    return row;
  }
};

TEST_F(AddedVariables, TheSyntheticDescriptionLaysOutEachObjectsRows) {
  // The result starts at -1 so that a type without a layout can be told from one that made a
  // record, as type 5 shows at the end.
  const auto made = [](Word type) {
    Word description = -1;
    IU_VAFAK(type, 900, Name{"S1"}, Name{"INFO1"}, Keyword{"CONDITIONS"}, Keyword{"TEMP"}, 3, Name{"A"},
             Name{"B"}, Name{"C"}, description);
    return description;
  };
  const auto keyword_in = [](Word text) { return Record{text}.field<Keyword>(0); };
  const struct {
    Word type;
    // The word where each row's value starts. For type 3 the type is at 0, the object at 4 and the
    // name at 5; the name takes two words, so the variable's text is at 7. Type 9 adds the element
    // at 8. Type 14 has the sentence's text at 5 and three ID names from 8 on.
    std::vector<Word> positions;
  } cases[] = {
      {3, {0, 4, 5, 7}},
      {9, {0, 4, 5, 7, 8}},
      {14, {0, 4, 5, 6, 7, 8, 10, 12}},
  };
  for (const auto& each : cases) {
    const Sentence description{made(each.type)};
    const Record values = description.integers();
    EXPECT_EQ(values.size(), 40);
    for (Word row = 0; row < 8; ++row) {
      // Rows beyond the expected ones must have count 0, so that they read as not given.
      const bool written = row < std::ssize(each.positions);
      EXPECT_EQ(description.count(row), written ? 1 : 0) << each.type << " " << row;
      if (written) {
        EXPECT_EQ(description.position(row), each.positions[row]) << each.type << " " << row;
      }
    }
    EXPECT_EQ(values.word(0), each.type);
    EXPECT_EQ(values.word(4), 900);
    const Word variable = description.value(3);
    EXPECT_EQ(keyword_in(variable), Keyword{"TEMP"});
    EXPECT_EQ(Record{variable}.word(3), kBlankWord);
    if (each.type == 14) {
      EXPECT_EQ(keyword_in(values.word(5)), Keyword{"CONDITIONS"});
      EXPECT_THAT(values.fields<Name>(8, 3), testing::ElementsAre(Name{"A"}, Name{"B"}, Name{"C"}));
      // Type 14 has a second text record, for the sentence, which the common release below does
      // not cover.
      release(values.word(5));
    } else {
      // Both names were passed in, and the type picks one of them: S1 for type 3 and INFO1 for
      // type 9.
      EXPECT_EQ(values.field<Name>(5), each.type == 3 ? Name{"S1"} : Name{"INFO1"});
    }
    if (each.type != 3) {
      EXPECT_EQ(values.word(each.positions[4]), 3);
    }
    release_all(std::array{variable, values.id(), description.id()});
  }
  EXPECT_EQ(made(5), -1);
}

TEST_F(AddedVariables, AStreamVariableIsEnteredForTheProgram) {
  const Word feed = new_stream("FEED");
  const Word row = add("EQUATION", "STREAMS", feed, "TEMP");
  ASSERT_GT(row, 0) << message_text();
  const VariableTable table;
  const ACCTAB entry = table[row];
  EXPECT_EQ(entry.object(), feed);
  EXPECT_EQ(entry.type(), -4);
  // No spec or block stands behind this variable, so there is no accessor, and the kind says that
  // the program asked for it.
  EXPECT_EQ(entry.accessor(), 0);
  EXPECT_EQ(entry.accessor_kind(), ACCKND::program);
  EXPECT_EQ(entry.element_count(), 1);
  EXPECT_EQ(entry.units_type(), 22);
  EXPECT_EQ(entry.bounds_position(), imiss());
  EXPECT_EQ(AccessVector{VectorKind::offsets}.at(-entry.offsets_position()), 3);
  const Word code = AccessVector{VectorKind::codes}.at(entry.codes_position());
  // Only the last four digits are compared, without the sign, so the test does not settle what the
  // rest of the code holds.
  EXPECT_EQ(std::abs(code) % 10000, 321);
  const ACCTB2 detail = table.details()[row];
  EXPECT_EQ(detail.object_kind(), 1);
  EXPECT_EQ(detail.name(), Name{"FEED"});
  EXPECT_EQ(detail.variable_type(), 3);
  EXPECT_EQ(detail.level(), current_level());

  // EQUAL gives the same type as EQUATION, and STREAM is accepted as well as STREAMS, but the
  // shorter STR below is not.
  const Word equation_oriented = add("EQUAL", "STREAM", feed, "PRES");
  const Word plain = add("", "STREAM", feed, "PRES");
  EXPECT_EQ(VariableTable{}[equation_oriented].type(), -4);
  EXPECT_EQ(VariableTable{}[plain].type(), -3);
  EXPECT_EQ(add("EQUATION", "STR", feed, "TEMP"), -1);
  EXPECT_EQ(add("EQUATION", "STREAM", 0, "TEMP"), -1);
}

TEST_F(AddedVariables, ARejectedVariableIsNotEntered) {
  const Word feed = new_stream("FEED");
  const Word before = VariableTable{}.entries().count();
  Word row = -1;
  // A refusal must free what was made on the way, including the description that was tried; the
  // row turns from -1 to 0 and the table keeps its count.
  EXPECT_THAT(records_left_by([&] { row = add("", "STREAM", feed, "DENSITY"); }), testing::IsEmpty());
  EXPECT_EQ(row, 0);
  EXPECT_EQ(VariableTable{}.entries().count(), before);
  EXPECT_FALSE(messages().empty());
}

}  // namespace
}  // namespace flowdeck
