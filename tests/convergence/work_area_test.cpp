/*
 * Enters one paragraph for each mix of tears, tear variables, specs and optimization that a method
 * accepts, and checks that every array which the work area describes lies inside the block's
 * record or its real part. An extent that is wrong for just one mix would let the solver write
 * over a neighbour, so all the mixes are tried. A second fixture builds its table entries by hand,
 * makes the block from them in two steps and checks which stream attributes get a link and a slot.
 */
#include <sstream>

#include "flowsheet.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What a paragraph takes, and the method that can take it.
struct Mix {
  Word tears;
  Word tear_variables;
  Word specs;
  bool optimizes;
  // Decides the method word of the paragraph; the same counts can occur with two methods.
  host::Method method;
};

std::string paragraph_for(const Mix& mix) {
  // The names stand in the order of the method codes, which start at 1, hence the 1 taken off the
  // index.
  constexpr std::array<const char*, 5> kMethods{"RELAX", "SECANT", "JOINT", "GRADIENT", "COMBINED"};
  std::ostringstream text;
  text << "CONVERGENCE C1 " << kMethods[code_of(mix.method) - 1] << "\n";
  if (mix.tears >= 1) text << "  TEAR S3 0.001";
  // Only the second stream has a component group and a state option, so a mix with two tears
  // covers both a plain and a restricted stream.
  if (mix.tears >= 2) text << " / S4 0.01 COMP-GROUP=G1 STATE=3";
  if (mix.tears >= 1) text << "\n";
  if (mix.tear_variables >= 1) text << "  TEAR-VAR CT1 OUT1 0.01 0 100\n";
  if (mix.specs >= 1) text << "  SPEC DS1 0.5";
  if (mix.specs >= 2) text << " / DS2 2";
  if (mix.specs >= 1) text << "\n";
  if (mix.optimizes) text << "  OPTIMIZE O1\n";
  text << "  PARAM DEPTH=3\n";
  return text.str();
}

/// Every mix that a method of the host accepts.
std::vector<Mix> all_mixes() {
  using enum host::Method;
  // There are 3 x 2 x 3 = 18 combinations of counts. Each gives one optimized mix, 18 in all.
  // Without optimization there are 5 for relax, 2 for secant and 17 for joint, so the list holds
  // 42.
  std::vector<Mix> mixes;
  for (const Word tears : {0, 1, 2}) {
    for (const Word variables : {0, 1}) {
      for (const Word specs : {0, 1, 2}) {
        for (const bool optimizes : {false, true}) {
          const bool tears_something = tears + variables > 0;
          if (optimizes) {
            mixes.push_back({tears, variables, specs, true, tears_something ? combined : gradient});
            // An optimized mix goes to gradient or combined alone, so the tests for the other
            // three methods are skipped.
            continue;
          }
          if (tears_something && specs == 0) mixes.push_back({tears, variables, 0, false, relax});
          if (!tears_something && specs > 0) mixes.push_back({0, 0, specs, false, secant});
          // Joint takes whatever relax or secant takes, so those counts enter the list a second
          // time. With nothing to tear and no spec, no mix is made.
          if (tears_something || specs > 0) mixes.push_back({tears, variables, specs, false, joint});
        }
      }
    }
  }
  return mixes;
}

// Makes every object that any of the paragraphs can name, whether or not the mix at hand uses it.
// A missing one would bring a message, and the test expects none.
class EachMix : public ConvergenceTest, public testing::WithParamInterface<Mix> {
 protected:
  EachMix() {
    add_stream("S3");
    add_stream("S4");
    standin::add_component_group(Name{"G1"}, {{Name{"MIXED"}, {2}}});
    add_design_spec("DS1");
    add_design_spec("DS2");
    add_controller("CT1", {"OUT1", "OUT2"});
    add_optimization("O1");
  }
};

void expect_inside(std::span<const Word> record, std::span<const Word> array, const char* name) {
  // An empty array passes wherever it points, since its position need not mean anything. Otherwise
  // the array may end exactly at the end of the record but not beyond it.
  EXPECT_TRUE(array.empty() ||
              (array.data() >= record.data() && array.data() + array.size() <= record.data() + record.size()))
      << name << " lies outside the record";
}

void expect_inside(std::span<const Real> record, std::span<const Real> array, const char* name) {
  EXPECT_TRUE(array.empty() ||
              (array.data() >= record.data() && array.data() + array.size() <= record.data() + record.size()))
      << name << " lies outside the real part";
}

TEST_P(EachMix, EveryArrayOfTheWorkAreaLiesInsideTheRecord) {
  const Word id = converge(paragraph_for(GetParam()));
  ASSERT_NE(id, 0) << paragraph_for(GetParam()) << message_text();
  EXPECT_THAT(messages(), IsEmpty()) << message_text();

  const BlockRecord block{id};
  const Counts counts = block.counts();
  EXPECT_EQ(counts.tear_count(), GetParam().tears + GetParam().tear_variables);
  const WorkArea area{counts};
  // Words are numbered from the count area, which is as far as a span may reach back.
  const std::span<const Word> record = block.words().subspan(block.data_offset());
  const std::span<const Real> reals = block.reals();
  const auto at = [&](Extent extent) { return span_of(record.data() + extent.first, extent.size); };
  const auto real_at_extent = [&](Extent extent) {
    return span_of(reals.data() + extent.first, extent.size);
  };

  expect_inside(record, counts.words(counts.length(), counts.integer_parameter_count()), "the parameters");
  for (const auto& [extent, name] :
       std::vector<std::pair<Extent, const char*>>{{area.LCNVR(), "LCNVR"},
                                                   {area.tear_variables(), "the tear variables"},
                                                   {area.tied_variables(), "the spec ties"},
                                                   {area.LSPEC(), "LSPEC"},
                                                   {area.list_entries(), "the list entries"},
                                                   {area.codes(), "the codes"},
                                                   {area.spec_codes(), "the spec codes"},
                                                   {area.sequence(), "the sequence"},
                                                   {area.owners(), "the owners"},
                                                   {area.units(), "the units"},
                                                   {area.kinds(), "the kinds"},
                                                   {area.iteration_state(), "the iteration state"},
                                                   {{counts.trailer_position() - 1, 1}, "the trailer"},
                                                   {area.sections(), "the sections"}}) {
    expect_inside(record, at(extent), name);
  }
  // Only some method classes have links, so these extents are checked for them alone. The slot
  // count is itself a word of the record and is read to find the last slot; slots are numbered
  // from 1.
  if (has_links(counts.method_class())) {
    expect_inside(record, at(area.links()), "the links");
    expect_inside(record, at({area.slot_count(), 1}), "the slot count");
    expect_inside(record, at(area.slot(record[area.slot_count()])), "the last slot");
  }

  expect_inside(reals, real_at_extent({0, counts.leading_reals()}), "the real parameters");
  for (const Word values : one_to(5)) {
    const auto kind = WorkArea::Block{values};
    expect_inside(reals, real_at_extent(area.spec_values(kind)), "a block of spec values");
    // There are five blocks of spec values but only four of torn values, so the fifth must not be
    // asked for.
    if (values < 5) expect_inside(reals, real_at_extent(area.torn_values(kind)), "a block of torn values");
  }
  expect_inside(reals, real_at_extent(area.substream_values()), "the substream values");
  expect_inside(reals, real_at_extent(area.tear_values()), "the values of the tears");
}

// Test names must be unique and made of letters and digits. The method code tells apart mixes with
// equal counts: one stream alone gives Tears1Variables0Specs0Method1 for relax and the same name
// with Method3 for joint.
std::string mix_name(const testing::TestParamInfo<Mix>& info) {
  const Mix& mix = info.param;
  return "Tears" + std::to_string(mix.tears) + "Variables" + std::to_string(mix.tear_variables) + "Specs" +
         std::to_string(mix.specs) + (mix.optimizes ? "Optimized" : "") + "Method" +
         std::to_string(code_of(mix.method));
}

INSTANTIATE_TEST_SUITE_P(Paragraphs, EachMix, testing::ValuesIn(all_mixes()), mix_name);

/// A tear stream whose two variables are elements of a stream attribute, as the engine may enter it.
struct AttributeLinks : ConvergenceTest {
  // Ties the two helpers together: enter() writes it as the accessor of the entry, and
  // make_block() passes it in the request to say which entries belong to the block.
  static constexpr Word kMarker = -77;

  /// An entry of the stream S3 with these codes, and the variable-attribute record of its variables.
  Word enter(const std::vector<Word>& codes) {
    const Word stream = add_stream("S3");
    const VariableTable table{AccessMode::add};
    const ACCTAB entry = table[table.new_row()];
    const Word count = std::ssize(codes);
    const AccessVector code_vector{VectorKind::codes, count};
    std::ranges::copy(codes, &code_vector.at(code_vector.new_position()));
    // Three reals for each value and one more at the end, so two codes need seven.
    const AccessVector reals{VectorKind::reals, 3 * count + 1};
    const AccessVector defaults{VectorKind::defaults, count};
    entry.object() = stream;
    entry.element_count() = count;
    entry.type() = reals.new_position();
    entry.codes_position() = code_vector.new_position();
    entry.defaults_position() = defaults.new_position();
    entry.accessor() = kMarker;
    // Fixed at 1, so the codes passed in must hold exactly one whose class converges.
    entry.variable_count() = 1;

    const Record attributes = allocate(kAttributeWords * count);
    for (Word j = 0; j < count; ++j) {
      const std::span<Word> group = attributes.words(kAttributeWords * j, kAttributeWords);
      group[0] = stream;
      group[1] = 1;
      // Each word shows its element and its place: the first element gets 12, 13 and so on, the
      // second 22, 23 and so on. A slot filled from the wrong group is then plain to see.
      for (Word k = 2; k < kAttributeWords; ++k) group[k] = 10 * (j + 1) + k;
    }
    return attributes.id();
  }

  /// Makes a RELAX block of what the marker owns and fills its work area.
  static Word make_block(Word attributes) {
    const BlockRequest request{.name = Name{"C1"},
                               .kind = 2,
                               .marker = kMarker,
                               .method = code_of(host::Method::relax),
                               .method_class = kTears};
    const auto [block, made] = make_record(request);
    EXPECT_EQ(made, 1);
    // The work area can be filled only once make_record() has made the block. Both steps report
    // success with 1.
    EXPECT_EQ(fill_work_area(block, request, store(std::array<Word, 1>{attributes}).id()), 1);
    return block;
  }
};

// The first element's code ends in 3, a class that does not converge; only the second, of class 1, is
// placed. Its link names the stream's record (1), its substream (1) and the first slot, which holds words
// 2 to 8 of its group.
TEST_F(AttributeLinks, OnlyAPlacedVariableIsLinkedAndTakesASlot) {
  const Word block = make_block(enter({923, 921}));
  const Counts counts = counts_of(block);
  const WorkArea area{counts};
  EXPECT_THAT(area.words(area.codes()), ElementsAre(921));
  EXPECT_THAT(area.words(area.links()), ElementsAre(1, 1, 1));
  EXPECT_EQ(counts.word(area.slot_count()), 1);
  // The leading 2 of each word shows that the second element was copied; the first would have
  // given 12 to 18.
  EXPECT_THAT(area.words(area.slot(1)), ElementsAre(22, 23, 24, 25, 26, 27, 28));
}

}  // namespace
}  // namespace flowdeck
