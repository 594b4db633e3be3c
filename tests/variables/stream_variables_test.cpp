/*
 * Builds two streams with known contents and checks that IU_GETADD turns each kind of stream
 * variable into the right offset, element, unit and count. The fixture first declares components,
 * attribute types, state names and variable types, then creates the streams from their classes.
 * Since the reals hold distinct numbers, a wrong offset shows up as a wrong value. Expected values
 * come from StreamLayout and SubstreamValues, and the resolver's answer is compared with them
 * through value_at() or STRREC. Later tests replace tables or the units set for their own use.
 */
#include "flowdeck/editing.h"
#include "host/streams.h"
#include "shared/records/components.h"
#include "shared/records/streams.h"
#include "variables/descriptions.h"
#include "variables/variables_fixture.h"

namespace flowdeck {
namespace {

using standin::KeywordDefinition;
using namespace standin::units_type;
using enum ComponentKind;

/// Stream S1 has the substreams MIXED (four components, POLYMER with 2 attribute values: 15 values) and
/// NCPSD (ASH with 3 and COAL with 4 attribute values, then SIZES of 5: 23 values). Stream S2 has only the
/// attribute LOAD, of 6 values. Every real of both streams holds a number of its own.
class StreamVariables : public VariablesTest {
 protected:
  // The value counts follow from these declarations. MIXED has 4 component flows and 2 attribute
  // values, which leaves 9 of its 15 for the state. NCPSD has 2 flows, the same 9, then 3 + 4
  // component attribute values and 5 for SIZES, which makes 23. Adding a component or an element
  // shifts the counts that the tests expect.
  StreamVariables() {
    standin::declare_components({"WATER", {"POLYMER", {{"MOMENTS", 2}}}, "ETHANOL", "BENZENE"},
                                {{"ASH", {{"GENANAL", 3}}}, {"COAL", {{"PROXANAL", 4}}}});
    // The four elements carry different units, with a temperature last, so that a whole-attribute
    // vector has to convert its values one by one.
    standin::declare_attribute_elements(
        glob2().component_attribute_labels(), "PROXANAL",
        {{"MOISTURE", kDimensionless}, {"FC", kDimensionless}, {"VM", kMassFlow}, {"ASH", kTemperature}});
    standin::declare_attribute_elements(glob2().component_attribute_labels(), "MOMENTS",
                                        {{"ZEROTH", kMoleFlow}, {"FIRST", kMassFlow}});
    define_attribute_types();
    define_state_names();
    define_types();

    const SCLREC material = host::make_class(
        "MATERIAL",
        {{"MIXED"}, {"NCPSD", nonconventional, {attribute("SIZES", "PSD", {{3, 1}, {2, 4}}).id()}}});

    // ENERGY is built by hand with no substreams and one attribute, so variables that need a
    // substream have nothing to find in S2.
    const auto energy = allocate<SCLREC>(SCLREC::size_for(0, 1));
    energy.name() = "ENERGY";
    energy.attribute_count() = 1;
    const ATTREC load = attribute("LOAD", "WORK", {{2, 1}, {4, 3}});
    energy.attributes()[1].name() = "LOAD";
    energy.attributes()[1].record() = load.id();
    // Both counts are the sum of LOAD's dimensions, 2 + 4, and the class has no other values. They
    // must agree, since add_stream fills as many reals as the class counts.
    energy.attributes()[1].value_count() = energy.value_count() = 6;
    problem().stream_classes().append(energy);
    // The bases keep the two streams apart: S1's 38 values run from 1000 to 1037 and S2's six from
    // 5000 to 5005, so a value taken from the wrong stream cannot match.
    s1 = add_stream("S1", material, 1000);
    s2 = add_stream("S2", energy, 5000);
  }

  /// Dimensions of (element count, start from 1).
  static ATTREC attribute(const Name& name, const Name& type,
                          const std::vector<std::pair<Word, Word>>& dims) {
    // The starts are stored as given and not checked against the counts, so the caller has to keep
    // them in step: for {{3, 1}, {2, 4}} the second dimension starts at 1 + 3 = 4. The value count
    // is summed up from what the new record holds, which must therefore be zero.
    const auto record = allocate<ATTREC>(ATTREC::header_size(std::ssize(dims)), 1);
    record.name() = name;
    record.type() = type;
    record.dimension_count() = std::ssize(dims);
    for (const Word number : one_to(std::ssize(dims))) {
      record.dimensions()[number].element_count() = dims[number - 1].first;
      record.dimensions()[number].start() = dims[number - 1].second;
      record.value_count() += dims[number - 1].first;
    }
    return record;
  }

  /// A stream of the class, made as a STREAM paragraph makes it; its real k then holds `first + k`.
  static Word add_stream(const Name& name, const SCLREC& stream_class, Real first) {
    // IU_CREDAN is given no class, so the default of the top level has to be set before the call.
    // It stays set afterwards, and the next call replaces it.
    HIERDT{top_level()}.default_stream_class() = stream_class.id();
    Word id = 0;
    IU_CREDAN(name, id);
    const STRREC stream{id};
    for (Word k = 0; k < stream_class.value_count(); ++k) stream.real(k) = first + static_cast<Real>(k);
    return id;
  }

  void define_attribute_types() {
    // The keywords stand in the order of the attribute's dimensions: FRAC belongs to the first
    // dimension of SIZES and LIMIT to the second. The same holds for POWER and SPEED of LOAD, and
    // swapping two keywords would swap their ranges.
    const Word psd =
        language.add_keywords({{.keyword = "FRAC"}, {.keyword = "LIMIT", .units_type = kLength}});
    const Word work = language.add_keywords(
        {{.keyword = "POWER", .units_type = kEnthalpyFlow}, {.keyword = "SPEED", .units_type = kTime}});
    // Column 1 holds the type's name and column 3 its element keywords. Column 2, for the type's
    // sentences, stays empty here and is filled by the test of attribute objects.
    tables().substream_attribute_types() = standin::define_table(21'000, {2, 1, 1}, {{{1, "PSD"}, {3, psd}}});
    tables().stream_attribute_types() = standin::define_table(21'001, {2, 1, 1}, {{{1, "WORK"}, {3, work}}});
  }

  void define_state_names() {
    // The two NOTHING rows are fillers that make WHOLE the fifteenth name. MOLE and MASS names are
    // separate rows, although in MIXED they lead to the same stored values.
    std::vector<KeywordDefinition> rows;
    for (const auto& [keyword, units] :
         std::vector<std::pair<const char*, Word>>{{"TEMP", kTemperature},
                                                   {"PRES", kPressure},
                                                   {"MOLE-FLOW", kMoleFlow},
                                                   {"MASS-FLOW", kMassFlow},
                                                   {"VFRAC", 0},
                                                   {"LFRAC", 0},
                                                   {"MASS-ENTHALP", kMassEnthalpy},
                                                   {"MOLE-ENTHALP", kMoleEnthalpy},
                                                   {"MASS-ENTROPY", 0},
                                                   {"MOLE-ENTROPY", 0},
                                                   {"MASS-DENSITY", kMassDensity},
                                                   {"MOLE-DENSITY", kMoleDensity},
                                                   {"NOTHING", 0},
                                                   {"NOTHING2", 0},
                                                   {"WHOLE", 0}}) {
      rows.push_back({.keyword = keyword, .units_type = units});
    }
    system_definition().substream_keywords(conventional) = language.add_keywords(rows);
    // No mole names and no WHOLE: this shorter list is what makes WHOLE fail for NCPSD. Its rows
    // have no units, so the tests check the units of state values on MIXED.
    std::vector<KeywordDefinition> nonconventional_rows;
    for (const char* keyword :
         {"TEMP", "PRES", "MASS-FLOW", "VFRAC", "LFRAC", "MASS-ENTHALP", "MASS-ENTROPY", "MASS-DENSITY"}) {
      nonconventional_rows.push_back({.keyword = keyword});
    }
    system_definition().substream_keywords(nonconventional) = language.add_keywords(nonconventional_rows);
  }

  // Rows count from 1 in the order listed, and some tests write to a row by its number: LABELS is
  // row 4 of type 3 and ELEMENT is row 5 of type 11. Reordering a list would make those tests
  // alter the wrong row.
  void define_types() {
    const KeywordDefinition stream = {.keyword = "STREAM", .type = DataType::stream};
    const KeywordDefinition substream = name_row("SUBSTREAM");
    define_type(1, "STREAM", {stream});
    define_type(2, "SUBSTRM", {stream, substream});
    define_type(3, "STRMVAR", {stream, substream, text_row("VARIABLE"), name_row("LABELS")});
    for (const auto& [type, keyword] :
         std::vector<std::pair<Word, const char*>>{{4, "MOLEFLOW"}, {5, "MASSFLOW"}, {31, "VOLFLOW"}}) {
      define_type(type, keyword, {stream, substream, name_row("COMPONENT"), name_row("LABELS")});
    }
    for (const auto& [type, keyword] :
         std::vector<std::pair<Word, const char*>>{{29, "MOLEFRAC"}, {30, "MASSFRAC"}, {32, "VOLFRAC"}}) {
      define_type(type, keyword, {stream, substream, name_row("COMPONENT")});
    }
    define_type(6, "SSATTR", {stream, substream, name_row("ATTRIBUTE")});
    define_type(7, "SSATTREL",
                {stream, substream, name_row("ATTRIBUTE"), text_row("ELEMENT"), integer_row("INDEX"),
                 name_row("LABELS")});
    define_type(8, "SATTR", {stream, name_row("ATTRIBUTE")});
    define_type(
        9, "SATTREL",
        {stream, name_row("ATTRIBUTE"), text_row("ELEMENT"), integer_row("INDEX"), name_row("LABELS")});
    define_type(10, "COMPATTR", {stream, substream, name_row("COMPONENT"), name_row("ATTRIBUTE")});
    // ELEMENT is a number here, while types 7 and 9 take a label in ELEMENT and a separate INDEX
    // within that label's range.
    define_type(11, "COMPATEL",
                {stream, substream, name_row("COMPONENT"), name_row("ATTRIBUTE"), integer_row("ELEMENT"),
                 name_row("LABELS")});
    define_type(33, "COMPVEC", {stream});
  }

  SubstreamValues values(Word substream) const {
    return StreamLayout::of_stream(s1).values(STRREC{s1}, substream);
  }
  // Gives the expected value independently of IU_GETADD. `k` counts from 0 within the whole
  // attribute, across its labels, and substream 0 stands for the attributes of the stream itself,
  // such as LOAD of S2.
  Real attribute_value(Word stream, Word substream, const Name& attribute, Word k) const {
    const StreamLayout layout = StreamLayout::of_stream(stream);
    return STRREC{stream}.real(
        layout.attribute_offset(substream, layout.find_attribute(substream, attribute)) + k);
  }

  Word s1 = 0;
  Word s2 = 0;
};

TEST_F(StreamVariables, EachStateValueOfEachSubstreamIsFoundByName) {
  for (const Word substream : {1, 2}) {
    const SubstreamValues state = values(substream);
    // The text for MIXED leaves SUBSTREAM out, so the first pass also checks that MIXED is the
    // default.
    const std::string where = substream == 1 ? "STREAM=S1 " : "STREAM=S1 SUBSTREAM=NCPSD ";
    std::vector<std::pair<std::string, Real>> names{
        {"TEMP", state.temperature()},      {"PRES", state.pressure()},
        {"MASS-FLOW", state.total_flow()},  {"VFRAC", state.vapor_fraction()},
        {"LFRAC", state.liquid_fraction()}, {"MASS-ENTHALP", state.enthalpy()},
        {"MASS-ENTROPY", state.entropy()},  {"MASS-DENSITY", state.density()}};
    // The mole names must reach the very values that the mass names reached: MOLE-FLOW and
    // MASS-FLOW both give total_flow(). Offsets cannot tell them apart, so the basis has to show
    // elsewhere, as in the element of -1 for MASS-FLOW checked below.
    if (substream == 1) {
      names.insert(names.end(), {{"MOLE-FLOW", state.total_flow()},
                                 {"MOLE-ENTHALP", state.enthalpy()},
                                 {"MOLE-ENTROPY", state.entropy()},
                                 {"MOLE-DENSITY", state.density()}});
    }
    for (const auto& [name, expected] : names) {
      const Resolved resolved = resolve("STRMVAR " + where + "VARIABLE=" + name);
      ASSERT_EQ(resolved.error, 0) << name << "\n" << message_text();
      EXPECT_EQ(value_at(resolved), expected) << name << " of substream " << substream;
      EXPECT_EQ(resolved.object, s1);
      EXPECT_EQ(resolved.area, 2);
      EXPECT_EQ(resolved.first_name, Name{substream == 1 ? "MIXED" : "NCPSD"});
    }
  }
  EXPECT_EQ(resolve("STRMVAR STREAM=S1 VARIABLE=TEMP").units_type, kTemperature);
  EXPECT_EQ(resolve("STRMVAR STREAM=S1 VARIABLE=MASS-FLOW").element, -1);
  const Resolved whole = resolve("STRMVAR STREAM=S1 SUBSTREAM=NCPSD VARIABLE=WHOLE");
  EXPECT_EQ(whole.error, 1) << "A nonconventional substream has only eight names.";
  const Resolved mixed = resolve("STRMVAR STREAM=S1 VARIABLE=WHOLE");
  EXPECT_EQ(std::pair(mixed.offset, mixed.element), std::pair(Word{0}, Word{15}));
}

TEST_F(StreamVariables, EachComponentValueIsFoundInItsSubstream) {
  for (const auto& [name, position] : std::vector<std::pair<std::string, Word>>{
           {"WATER", 1}, {"POLYMER", 2}, {"ETHANOL", 3}, {"BENZENE", 4}}) {
    const Resolved flow = resolve("MOLEFLOW STREAM=S1 COMPONENT=" + name);
    EXPECT_EQ(value_at(flow), values(1).components()[position - 1]) << name;
    // The element counts components from 1 and the span from 0, hence the `position - 1` above. A
    // negative element marks a mass basis, so WATER is 1 as a mole flow and -1 as a mass flow.
    EXPECT_EQ(flow.element, position);
    EXPECT_EQ(flow.units_type, kMoleFlow);
    EXPECT_EQ(resolve("MASSFLOW STREAM=S1 COMPONENT=" + name).element, -position);

    // Fractions and volume flows encode a second word above 10000.
    const Resolved fraction = resolve("MOLEFRAC STREAM=S1 COMPONENT=" + name);
    // The offset packs two numbers as high * 10000 + low. For a fraction, low is the component's
    // real and high the total flow's: reals 2 and 4 would give 40002. For a volume flow, high is
    // the component's position. Both parts come back intact only while low stays under 10000.
    EXPECT_EQ(STRREC{s1}.real(fraction.offset % 10000), values(1).components()[position - 1]);
    EXPECT_EQ(STRREC{s1}.real(fraction.offset / 10000), values(1).total_flow());
    EXPECT_EQ(resolve("VOLFLOW STREAM=S1 COMPONENT=" + name).offset / 10000, position);
  }
  for (const auto& [name, position] : std::vector<std::pair<std::string, Word>>{{"ASH", 1}, {"COAL", 2}}) {
    const Resolved flow = resolve("MASSFLOW STREAM=S1 SUBSTREAM=NCPSD COMPONENT=" + name);
    EXPECT_EQ(value_at(flow), values(2).components()[position - 1]) << name;
    EXPECT_EQ(flow.element, position) << "The element is negated only for conventional components.";
    // Fractions differ from flows here: a mass fraction is negated in a nonconventional substream
    // too, so COAL gives -2 as MASSFRAC but 2 as MASSFLOW.
    EXPECT_EQ(resolve("MASSFRAC STREAM=S1 SUBSTREAM=NCPSD COMPONENT=" + name).element, -position);
  }
}

TEST_F(StreamVariables, WholeVectorsCoverAStreamASubstreamOrItsComponentValues) {
  const Resolved stream = resolve("STREAM STREAM=S1 EO-NAME=FEED DESCRIPTION=ALL");
  EXPECT_EQ(stream.element_count, 15 + 23);
  // A type above id_base() is no type number but the id of a record with one type per value. Area
  // and element are records of the same kind, which is why their words are checked one by one.
  EXPECT_GT(stream.type, id_base());
  EXPECT_THAT(Record{stream.type}.words(), testing::Each(1));
  EXPECT_THAT(Record{stream.area}.words(), testing::Each(2));
  EXPECT_THAT(Record{stream.element}.words(), testing::Each(0));
  // The text gives both EO-NAME and DESCRIPTION, yet a whole vector gets neither record.
  EXPECT_EQ(std::tuple(stream.eo_name, stream.description), std::tuple(0, 0));

  const Resolved substream = resolve("SUBSTRM STREAM=S1 SUBSTREAM=NCPSD");
  EXPECT_EQ(substream.element_count, 23);
  EXPECT_EQ(STRREC{s1}.real(substream.offset), values(2).components()[0]);

  // COMPVEC leaves out seven values of each substream, so 8 of MIXED and 16 of NCPSD remain, 24 in
  // all.
  EXPECT_EQ(resolve("COMPVEC STREAM=S1").element_count, (15 - 7) + (23 - 7));
}

TEST_F(StreamVariables, AttributeElementsAreFoundByTheirLabelsAndIndexes) {
  // SIZES: FRAC has 3 values from the first, LIMIT 2 from the fourth. LOAD: POWER 2, SPEED 4 from the third.
  const Resolved limit = resolve("SSATTREL STREAM=S1 SUBSTREAM=NCPSD ATTRIBUTE=SIZES ELEMENT=LIMIT INDEX=2");
  ASSERT_EQ(limit.error, 0) << message_text();
  // LIMIT starts at the fourth value, so its second lies at (4 - 1) + (2 - 1) = 4, counted from 0.
  EXPECT_EQ(value_at(limit), attribute_value(s1, 2, "SIZES", 4));
  EXPECT_EQ(limit.units_type, kLength);
  EXPECT_EQ(limit.second_name, Name{"SIZES"});
  // Without INDEX the first value of the label is meant.
  const Resolved frac = resolve("SSATTREL STREAM=S1 SUBSTREAM=NCPSD ATTRIBUTE=SIZES ELEMENT=FRAC");
  EXPECT_EQ(value_at(frac), attribute_value(s1, 2, "SIZES", 0));

  const Resolved speed = resolve("SATTREL STREAM=S2 ATTRIBUTE=LOAD ELEMENT=SPEED INDEX=4");
  EXPECT_EQ(value_at(speed), attribute_value(s2, 0, "LOAD", 5));
  // SPEED starts at the third value and its fourth is wanted: 2 + 3 = 5, and real 5 of S2 holds
  // 5000 + 5. The literal checks the layout helper as well as the resolver.
  EXPECT_EQ(value_at(speed), 5005);
  EXPECT_EQ(speed.units_type, kTime);

  const Resolved sizes = resolve("SSATTR STREAM=S1 SUBSTREAM=NCPSD ATTRIBUTE=SIZES");
  EXPECT_EQ(sizes.element_count, 5);
  EXPECT_EQ(STRREC{s1}.real(sizes.offset), attribute_value(s1, 2, "SIZES", 0));
  EXPECT_EQ(resolve("SATTR STREAM=S2 ATTRIBUTE=LOAD").element_count, 6);
}

TEST_F(StreamVariables, ComponentAttributesAreFoundAfterTheState) {
  // COAL's PROXANAL follows ASH's three GENANAL values among NCPSD's component attributes.
  const Resolved vm =
      resolve("COMPATEL STREAM=S1 SUBSTREAM=NCPSD COMPONENT=COAL ATTRIBUTE=PROXANAL ELEMENT=3");
  ASSERT_EQ(vm.error, 0) << message_text();
  // The argument 7 is the number of component attribute values in NCPSD, 3 + 4. Three GENANAL
  // values come first, and element 3 is two further on.
  EXPECT_EQ(value_at(vm), values(2).component_attributes(7)[3 + 2]);
  EXPECT_EQ(vm.units_type, kMassFlow);
  const Resolved first = resolve("COMPATEL STREAM=S1 COMPONENT=POLYMER ATTRIBUTE=MOMENTS");
  EXPECT_EQ(value_at(first), values(1).component_attributes(2)[0]);
  // An element row that holds the integer marker or the no-ID value names no element either.
  for (const Word marker : {imiss(), no_id().words[0]}) {
    const Paragraph paragraph =
        read("DEFINE\n VARY COMPATEL STREAM=S1 COMPONENT=POLYMER ATTRIBUTE=MOMENTS ELEMENT=2");
    // The text asks for element 2, which the marker then replaces. Getting the offset of the first
    // element therefore shows that the marker was read as "not given" and not used as a number.
    Sentence{paragraph.first_sentence()}.value(5) = marker;
    const Resolved unnamed = resolve_description(paragraph.first_sentence());
    ASSERT_EQ(unnamed.error, 0) << message_text();
    EXPECT_EQ(unnamed.offset, first.offset) << marker;
    unnamed.release();
  }

  // Each element has the unit of its own type: ratio, ratio, mass flow and temperature. A ratio stays one.
  standin::use_units_set("ENG");
  const Resolved all = resolve("COMPATTR STREAM=S1 SUBSTREAM=NCPSD COMPONENT=COAL ATTRIBUTE=PROXANAL");
  EXPECT_EQ(all.element_count, 4);
  EXPECT_EQ(STRREC{s1}.real(all.offset), values(2).component_attributes(7)[3]);
  constexpr Real kPound = 0.45359237;
  constexpr Real kRankine = 5.0 / 9.0;
  // For a whole vector the factor slot holds a record's id, not a factor, so it is read through
  // reals_in_slot(). The mass flow is in pounds per hour, hence the division by 3600 to reach
  // kilograms per second.
  EXPECT_THAT(reals_in_slot(all.factor).reals(),
              testing::ElementsAre(1, 1, testing::DoubleEq(kPound / 3600), testing::DoubleEq(kRankine)));
  // The offset is added after the factor: 32 F gives 32 * 5/9 + 459.67 * 5/9 = 273.15 K. The other
  // three elements have none.
  EXPECT_THAT(reals_in_slot(all.units_offset).reals(),
              testing::ElementsAre(0, 0, 0, testing::DoubleEq(459.67 * kRankine)));
  EXPECT_EQ(all.units_type, kTemperature);
}

TEST_F(StreamVariables, RejectionsChangeNothing) {
  // Several cases lean on the defaults. SSATTR without SUBSTREAM looks in MIXED, which has no
  // SIZES, and S2 has no substreams at all, so the message names MISSING. The index and element
  // cases sit just outside the limits: LIMIT has 2 values, so 0 and 3 fail, and MOMENTS has 2
  // elements, so 3 fails.
  const struct {
    std::string text;
    Word number;
    std::string phrase;
  } cases[] = {
      {"STRMVAR STREAM=S1 SUBSTREAM=CISOLID VARIABLE=TEMP", 3,
       "\"CISOLID \" IS NOT A SUBSTREAM OF STREAM \"S1 \"."},
      {"STRMVAR STREAM=S2 VARIABLE=TEMP", 3, "\"MISSING \" IS NOT A SUBSTREAM OF STREAM \"S2 \"."},
      {"STRMVAR STREAM=S1 VARIABLE=COLOUR", 4, "\"COLOUR \" IS AN INVALID VARIABLE NAME."},
      {"STRMVAR STREAM=S1", 1, "VALUE FOR \"VARIABLE \" IS REQUIRED."},
      {"MOLEFLOW STREAM=S1 SUBSTREAM=NCPSD COMPONENT=ASH", 5, "MOLE FLOW NOT ALLOWED"},
      {"MOLEFRAC STREAM=S1 SUBSTREAM=NCPSD COMPONENT=ASH", 6, "MOLE FRAC NOT ALLOWED"},
      {"MOLEFLOW STREAM=S1 COMPONENT=ASH", 7, "\"ASH \" IS AN UNKNOWN COMPONENT IN SUBSTREAM: \"MIXED \"."},
      {"SSATTR STREAM=S1 ATTRIBUTE=SIZES", 7, "IS NOT A VALID ATTRIBUTE FOR THIS \"SUB\"STREAM."},
      {"SSATTREL STREAM=S1 SUBSTREAM=NCPSD ATTRIBUTE=SIZES ELEMENT=LIMIT INDEX=3", 9, "IS GREATER THAN"},
      {"SSATTREL STREAM=S1 SUBSTREAM=NCPSD ATTRIBUTE=SIZES ELEMENT=LIMIT INDEX=0", 9, "IS LESS THAN"},
      {"SATTREL STREAM=S2 ATTRIBUTE=LOAD ELEMENT=TORQUE", 4, "\"TORQUE \" IS AN INVALID VARIABLE NAME."},
      {"COMPATEL STREAM=S1 COMPONENT=WATER ATTRIBUTE=MOMENTS", 10, "IS AN UNKNOWN OR NON-ATTRIBUTED"},
      {"COMPATEL STREAM=S1 COMPONENT=POLYMER ATTRIBUTE=GENANAL", 10,
       "NOT A VALID ATTRIBUTE FOR THIS COMPONENT."},
      {"COMPATEL STREAM=S1 COMPONENT=POLYMER ATTRIBUTE=MOMENTS ELEMENT=3", 9, "IS GREATER THAN"},
      {"COMPATTR STREAM=S1 COMPONENT=POLYMER", 1, "VALUE FOR \"ATTRIBUTE \" IS REQUIRED."},
      {"MOLEFLOW COMPONENT=WATER", 1, "INSUFFICIENT INFORMATION GIVEN TO LOCATE VARIABLE."},
  };
  for (const auto& [text, number, phrase] : cases) {
    // AllOf demands both phrases of one message, so the reason and the closing line cannot be
    // split over two.
    expect_rejected(
        text, testing::AllOf(IsMessage("GETADD", number, Severity::severe, phrase),
                             IsMessage("GETADD", number, Severity::severe, "VARIABLE DEFINITION IGNORED.")));
  }
}

}  // namespace
}  // namespace flowdeck

namespace flowdeck {
namespace {

TEST_F(StreamVariables, TheLabelsGivenAreCopiedAsTheRecordHoldsThem) {
  testing_variables::Description description{3};
  const Word id = description.integer(1, s1).text(3, "TEMP").names(4, {"A", "B", "C"}).make();
  // A count beyond the names that the record holds gives those it holds.
  Sentence{id}.count(4) = 4;
  const Resolved r = testing_variables::resolve(id);
  ASSERT_EQ(r.error, 0) << message_text();
  const Record labels{r.units_label_record};
  // The count of 4 sets the size: four names of two words each make 8 words. The record holds
  // three names, so the fourth comes back blank instead of being read from beyond its end.
  ASSERT_EQ(labels.size(), 8);
  EXPECT_THAT(labels.fields<Name>(0, 4), testing::ElementsAre(Name{"A"}, Name{"B"}, Name{"C"}, Name{}));
  r.release();
  description.release();
}

TEST_F(StreamVariables, TheUserUnitComesFromTheDescriptionOrTheGlobalSet) {
  constexpr Real kRankine = 5.0 / 9.0;
  const Resolved fahrenheit = resolve("STRMVAR STREAM=S1 VARIABLE=TEMP UOM=F");
  EXPECT_EQ(std::tuple(fahrenheit.units_type, fahrenheit.unit_index), std::tuple(kTemperature, 2));
  EXPECT_DOUBLE_EQ(fahrenheit.factor, kRankine);
  EXPECT_DOUBLE_EQ(fahrenheit.units_offset, 459.67 * kRankine);

  // PSI is a pressure unit and TEMP a temperature, so the request is dropped with a warning and
  // the global set's unit is used, here unit 1 with factor 1. The variable itself still resolves.
  const Resolved pressure = resolve("STRMVAR STREAM=S1 VARIABLE=TEMP UOM=PSI");
  EXPECT_EQ(std::tuple(pressure.units_type, pressure.unit_index, pressure.factor, pressure.units_offset),
            std::tuple(kTemperature, 1, 1.0, 0.0));
  EXPECT_THAT(messages().back(), IsMessage("GETAB", 1, Severity::warning,
                                           "UNIT \"PSI \" IS NOT DEFINED OR CONSISTENT WITH VARYABLE TYPE. "
                                           "CORRESPONDING UNIT IN THE GLOBAL UNIT SET WILL BE USED."));
  EXPECT_EQ(pressure.error, 0);

  const Resolved ratio = resolve("STRMVAR STREAM=S1 VARIABLE=VFRAC");
  EXPECT_EQ(std::tuple(ratio.units_type, ratio.unit_index, ratio.factor, ratio.units_offset),
            std::tuple(0, 0, 1.0, 0.0));
  // A variable without a units type has nothing for the unit to conflict with, so BAR is accepted
  // and brings its own type, pressure.
  const Resolved any = resolve("STRMVAR STREAM=S1 VARIABLE=VFRAC UOM=BAR");
  EXPECT_EQ(std::tuple(any.units_type, any.unit_index, any.factor), std::tuple(kPressure, 3, 1e5));

  // Unit 3 of the set has the label index 7.
  standin::use_units_set("MET");
  const Resolved celsius = resolve("STRMVAR STREAM=S1 VARIABLE=TEMP");
  EXPECT_EQ(std::tuple(celsius.unit_index, celsius.factor, celsius.units_offset), std::tuple(3, 1.0, 273.15));

  // The engine completes a gauge unit of the set for the variable's units type: here unit 2, F.
  const UnitsSetRow gauge_row = Table<UnitsSetRow>{glob2().global_units_set()}[kTemperature];
  // The row writes through to the global set. Its offset stands for a gauge unit and is no amount
  // to add, so it must not reach the result. Label indexes advance by three per unit, 7 for unit
  // 3, so 4 belongs to unit 2.
  gauge_row.offset() = -99999;
  gauge_row.label_index() = 4;
  const Resolved gauge = resolve("STRMVAR STREAM=S1 VARIABLE=TEMP");
  EXPECT_EQ(gauge.unit_index, 2);
  EXPECT_DOUBLE_EQ(gauge.factor, kRankine);
  EXPECT_DOUBLE_EQ(gauge.units_offset, 459.67 * kRankine);
}

}  // namespace
}  // namespace flowdeck

namespace flowdeck {
namespace {

TEST_F(StreamVariables, AnAttributeObjectIsAddressedThroughItsTypesSentences) {
  // The same LIMITS sentence is defined twice: here for the attribute type, which the resolver
  // searches, and below in a PSDPAR paragraph, which lets the test read values from text. Both
  // need the same rows in the same order, or UPPER would be looked up at the place of another
  // value.
  const Word limits = language.add_sentences({{"LIMITS", 0, {real_row("LOWER"), real_row("UPPER")}}});
  language.add_paragraph(
      {.keyword = "PSDPAR", .sentences = {{"LIMITS", 0, {real_row("LOWER"), real_row("UPPER")}}}});
  // PSD is the second row, so it has to be found by name. EMPTY has no sentences and serves the
  // last checks.
  tables().substream_attribute_types() =
      standin::define_table(21'000, {2, 1, 1}, {{{1, "NOTHING"}}, {{1, "PSD"}, {2, limits}}, {{1, "EMPTY"}}});
  std::vector<KeywordDefinition> rows{{.keyword = "OBJECT", .type = DataType::block}};
  for (const char* keyword : {"SENTENCE", "VARIABLE"}) rows.push_back(text_row(keyword));
  define_type(12, "ATTROBJ", rows);

  // An object of the type, with the values of its LIMITS sentence from its word `start`.
  const auto attribute_object = [this](const char* name, const Name& type, const std::string& values,
                                       Word start) {
    const Record object = record_of_values("PSDPAR\n LIMITS " + values, start);
    // Word 7 tells where the values begin. The two objects use different starts, 20 and 30, so a
    // fixed position in the resolver could not satisfy both.
    object.word(7) = start;
    object.field<Name>(2) = type;
    standin::add_object(name, HDKIND::block, object.id());
    return object;
  };
  const Record object = attribute_object("A1", "PSD", "LOWER=0.125 UPPER=0.25", 20);
  const Resolved upper = resolve("ATTROBJ OBJECT=A1 SENTENCE=LIMITS VARIABLE=UPPER");
  ASSERT_EQ(upper.error, 0) << message_text();
  EXPECT_EQ(std::pair(upper.object, value_at(upper)), std::pair(object.id(), 0.25));

  // A stream attribute's type is one of the stream attribute types.
  define_type(13, "SATTROBJ", rows);
  tables().stream_attribute_types() = standin::define_table(21'001, {2, 1, 1}, {{{1, "WORK"}, {2, limits}}});
  const Record work = attribute_object("A2", "WORK", "LOWER=0.5 UPPER=0.75", 30);
  const Resolved lower = resolve("SATTROBJ OBJECT=A2 SENTENCE=LIMITS VARIABLE=LOWER");
  ASSERT_EQ(lower.error, 0) << message_text();
  EXPECT_EQ(std::pair(lower.object, value_at(lower)), std::pair(work.id(), 0.5));
  // The objects are swapped between the variable types: WORK is no substream attribute type and
  // PSD no stream attribute type, so both lookups must fail.
  EXPECT_EQ(resolve("ATTROBJ OBJECT=A2 SENTENCE=LIMITS VARIABLE=LOWER").error, 1);
  EXPECT_EQ(resolve("SATTROBJ OBJECT=A1 SENTENCE=LIMITS VARIABLE=LOWER").error, 1);

  // Renaming the type in place reaches two different failures. EMPTY is in the table but has no
  // LIMITS sentence, which gives message 12. SIZE, below, is not in the table at all, which gives
  // message 11 as a table fault.
  object.field<Name>(2) = "EMPTY";
  EXPECT_EQ(resolve("ATTROBJ OBJECT=A1 SENTENCE=LIMITS VARIABLE=UPPER").error, 1);
  EXPECT_THAT(messages().back(), IsMessage("GETADD", 12, Severity::severe, "FOR ATTRIBUTE: \"EMPTY \"."));
  object.field<Name>(2) = "SIZE";
  EXPECT_EQ(resolve("ATTROBJ OBJECT=A1 SENTENCE=LIMITS VARIABLE=UPPER").error, 1);
  EXPECT_THAT(messages().back(),
              IsMessage("GETADD", 11, Severity::table_fault, "\"SIZE \" NOT FOUND IN TABLES."));
}

}  // namespace
}  // namespace flowdeck
