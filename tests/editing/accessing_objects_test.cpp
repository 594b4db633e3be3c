/*
 * Deletes blocks and streams whose variables other objects access, and checks that those objects
 * go too, with the right message, readback line and counts. A table of accessors drives the
 * general cases: each row makes an object, points one of its slots at the victim, and gives the
 * report to expect from CHKACC. The tear tests add entries to the tear table and the user's list,
 * which must not go on naming something deleted. Messages from the setup are cleared just before
 * each deletion, so only its own are compared.
 */
#include <functional>

#include "editing/deletion/records.h"
#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "flowdeck/input.h"
#include "host/delete_paragraph.h"
#include "object_makers.h"
#include "shared/hierarchy.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Word kReadbackUnit = 46;

/// What accesses a variable of the deleted object, and how its removal shows.
struct Accessor {
  const char* name;
  /// Makes the accessor with a slot that names `accessed`, and returns the accessor's record, if any.
  Word (*make)(FlowsheetTest& test, Word accessed);
  // The number under which CHKACC reports the removal; the three spec forms share one, as do
  // measurement and controller.
  Word message;
  const char* phrase;
  /// Empty when no readback line is written.
  const char* readback;
};

/// Points the first slot of the object just made at the accessed object.
Word accessing(FlowsheetTest& test, Word id, Word accessed, ACCKND kind) {
  const ACCTAB entry = FlowsheetTest::slot(test.made_slots.front());
  // Both words are needed: the object ties the entry to what gets deleted, and the accessor kind
  // decides how its owner is dealt with and reported.
  entry.object() = accessed;
  entry.accessor_kind() = kind;
  return id;
}

/// A spec of one of three forms, by the words of its second table entry.
Word make_spec(FlowsheetTest& test, Word accessed, HDKIND kind) {
  const Word slot = FlowsheetTest::add_slot(accessed, 0, ACCKND::spec);
  const Word row = FlowsheetTest::add_spec_slot("GOAL", {slot});
  // The slot and the spec row point at each other: the row lists the slot, and the slot keeps the
  // row's number.
  FlowsheetTest::slot(slot).sub_number() = row;
  flowsheet_options().variable_details()[slot].level() = top_level();
  const SpecDetail detail = flowsheet_options().spec_details()[row];
  Layout layout{.size = 20, .owned = {10, 11, 12, 13, 14, 15}, .message_buffer = 9};
  if (kind == HDKIND::optimization) {
    // An optimization's row has no left side, so the record that add_spec_slot put there is
    // released here and does not linger as one that nobody owns.
    release_and_clear(detail.left_side());
    layout = {.size = 40, .reals = 2, .owned = {4, 16, 31}, .message_buffer = 32};
    ++glob2().optimization_count();
  } else if (kind == HDKIND::design_spec) {
    detail.lower_limit() = FlowsheetTest::plain_record();
    ++flowsheet_options().spec_count();
  } else {
    detail.constraint_kind() = 1;
    ++flowsheet_options().constraint_count();
  }
  // Each branch above has already raised the count that fits its kind, so the counter that make()
  // asks for is a throwaway.
  Word uncounted = 0;
  const Word object = test.make(layout, "GOAL", kind, uncounted);
  // A design spec or constraint and its row name each other, and both directions must be set for
  // the removal to get from one to the other. An optimization is not linked this way.
  if (kind != HDKIND::optimization) {
    detail.object() = object;
    SpecObject{object}.slot() = row;
  }
  return object;
}

// Fixes the maker and the accessor kind at compile time, which leaves a plain function of the type
// that the table's make pointer needs.
template <Word (*Make)(FlowsheetTest&), ACCKND Kind>
Word made(FlowsheetTest& test, Word accessed) {
  return accessing(test, Make(test), accessed, Kind);
}

const std::vector<Accessor> kAccessors{
    {"CalculatorBlock", made<make_calculator_block, ACCKND::calculator_block>, 3,
     "FORTRAN BLOCK OBJECT WAS REMOVED FROM THE SIMULATION BECAUSE ONE", "CALCULATOR OBJECT"},
    {"SensitivityBlock", made<make_sensitivity_block, ACCKND::sensitivity_block>, 5,
     "SENSITIVITY BLOCK OBJECT WAS REMOVED", "SENSITIVITY OBJECT"},
    {"TransferBlock", made<make_transfer_block, ACCKND::transfer_block>, 6,
     "TRANSFER BLOCK OBJECT WAS REMOVED", "TRANSFER OBJECT"},
    {"Measurement", made<make_measurement, ACCKND::measurement_or_controller>, 7,
     "MEASUREMENT BLOCK OBJECT WAS REMOVED", "MEASUREMENT OBJECT"},
    {"Controller",
     [](FlowsheetTest& test, Word accessed) {
       const Word id = test.enter({.size = 24, .reals = 2, .owned = {2}, .slot_lists = {{17, 18}, {19, 20}}},
                                  HDKIND::controller, nullptr);
       // Marks the node as a controller. It shares the accessor kind and message number of a
       // measurement, and even the wording of the message, but its removal writes no readback
       // line.
       FlowsheetObject{id}.kind() = node_kinds().controller();
       return accessing(test, id, accessed, ACCKND::measurement_or_controller);
     },
     7, "MEASUREMENT BLOCK OBJECT WAS REMOVED", ""},
    {"CaseStudy",
     [](FlowsheetTest& test, Word accessed) {
       const Word id = test.make({.size = 20, .slot_lists = {{10, 11}}, .message_buffer = 16});
       // The case study is known by this one global word and has no name in the directory, so its
       // message and readback line carry none.
       glob2().case_study() = id;
       return accessing(test, id, accessed, ACCKND::case_study);
     },
     4, "THE CASE STUDY BLOCK WAS REMOVED FROM THE SIMULATION BECAUSE", "CASE-STUDY"},
    {"DesignSpec",
     [](FlowsheetTest& test, Word accessed) { return make_spec(test, accessed, HDKIND::design_spec); }, 2,
     "DESIGN SPECIFICATION GOAL WAS REMOVED", "DESIGN-SPEC GOAL"},
    {"Constraint",
     [](FlowsheetTest& test, Word accessed) { return make_spec(test, accessed, HDKIND::constraint); }, 2,
     "CONSTRAINT GOAL WAS REMOVED", "CONSTRAINT GOAL"},
    {"Optimization",
     [](FlowsheetTest& test, Word accessed) { return make_spec(test, accessed, HDKIND::optimization); }, 2,
     "OPTIMIZATION GOAL WAS REMOVED", "OPTIMIZATION GOAL"},
};

class AccessingObjectTest : public FlowsheetTest, public testing::WithParamInterface<Accessor> {
 protected:
  AccessingObjectTest() {
    host::add_delete_paragraph(language);
    // Removals are echoed only while this is on; the quiet test turns it off again.
    readback_settings().echoes_removals() = 1;
  }

  /// A block of the top level, outside any section.
  Word make_block() {
    return make({.size = 60, .message_buffer = 36}, "B1", HDKIND::block, problem().block_count());
  }

  static std::vector<std::string> readback() {
    IU_MMDOUT(imiss(), 0, nullptr, 0.0);
    return output(kReadbackUnit);
  }

  host::Language language;
};

TEST_P(AccessingObjectTest, GoesWithTheBlockWhoseVariableItAccesses) {
  const Accessor& accessor = GetParam();
  const Word block = make_block();
  const Word id = accessor.make(*this, block);
  take_messages();
  std::vector<Word> left = records_left_by([&] { IU_DLBLK(block); });
  // The pair list belongs to the flowsheet's options and not to the deleted objects, so it may
  // stay behind. Any other record left over makes the test fail.
  std::erase(left, flowsheet_options().pair_list());
  EXPECT_THAT(left, IsEmpty());
  EXPECT_FALSE(is_live(id));
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("CHKACC", accessor.message, Severity::note, accessor.phrase)));
  EXPECT_THAT(message_text(), testing::HasSubstr("OF ITS ACCESSED VARIABLES HAS BEEN REMOVED."));
  if (*accessor.readback == '\0') {
    EXPECT_THAT(readback(), IsEmpty());
  } else {
    // Marked as a removal, between the default marks.
    EXPECT_THAT(readback(),
                ElementsAre(testing::StartsWith(std::string(" ? %D ") + accessor.readback + " ?")));
  }
  EXPECT_TRUE(flowsheet_is_consistent());
}

/// A tear of `key` in the tear table, whose slot names `object`.
Word add_tear(Word key, Word object, bool of_stream) {
  const Word slot = FlowsheetTest::add_slot(object, 0, ACCKND::tear);
  // The type tells the two sorts of tear apart: 0 for a stream, -1 for a variable. A stream's tear
  // is keyed by the key passed in, a variable's by its own slot, so for a variable the callers
  // pass 0.
  FlowsheetTest::slot(slot).type() = of_stream ? 0 : -1;
  const TearTable tears{AccessMode::add};
  const Tear tear = tears[tears.new_row()];
  tear.key() = of_stream ? key : slot;
  tear.slot() = slot;
  tear.origin() = 1;
  // The conditional yields a reference, so the increment reaches whichever of the two counts was
  // chosen.
  ++(of_stream ? flowsheet_options().tear_stream_count() : flowsheet_options().tear_variable_count());
  return slot;
}

TEST_P(AccessingObjectTest, IsRemovedQuietlyWhenTheEngineAsks) {
  // Silences the messages only: the accessor must still be removed, as the check of its record
  // shows.
  settings().quiet_deletion() = 1;
  readback_settings().echoes_removals() = 0;
  const Word block = make_block();
  const Word id = GetParam().make(*this, block);
  take_messages();
  IU_DLBLK(block);
  EXPECT_FALSE(is_live(id));
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_THAT(readback(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, AccessingObjectTest, testing::ValuesIn(kAccessors),
                         [](const testing::TestParamInfo<Accessor>& param) { return param.param.name; });

TEST_F(AccessingObjectTest, AnEntryOfAnotherKindOnlyLosesItsSlot) {
  const Word block = make_block();
  const Word program = add_slot(block, 0, ACCKND::program);
  // An accessor that is no record has no deleter to go to.
  const Word unowned = add_slot(block, 0, ACCKND::sensitivity_block);
  // A real accessor beside the other two shows that the deletion still reaches it when some
  // entries have no owner to remove.
  const Word calculator = made<make_calculator_block, ACCKND::calculator_block>(*this, block);
  IU_DLBLK(block);
  EXPECT_TRUE(is_free(program));
  EXPECT_TRUE(is_free(unowned));
  EXPECT_FALSE(is_live(calculator));
}

class TearTest : public AccessingObjectTest {};

TEST_F(TearTest, DeletingAStreamDeletesItsTear) {
  const Word stream = make({.size = 8}, "S1", HDKIND::stream, problem().stream_count());
  STRREC{stream}.name() = Name{"S1"};
  STRREC{stream}.class_marker() = kNoData;
  const Word slot = add_tear(stream, stream, true);
  take_messages();
  IU_DLSTRM(0, stream);
  EXPECT_FALSE(is_live(stream));
  // The slot was released, and then marked as dealt with.
  EXPECT_EQ(FlowsheetTest::slot(slot).object(), 0);
  // The row stays in the table with a key of 0, which is how a dropped tear is recognised.
  EXPECT_EQ(flowsheet_options().tears()[1].key(), 0);
  EXPECT_EQ(flowsheet_options().tear_stream_count(), 0);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("CHKACC", 1, Severity::note, "TEAR STREAM S1 IS DELETED")));
  // The stream has left the directory before its accessors go, so there is nothing to echo.
  EXPECT_THAT(readback(), IsEmpty());
  EXPECT_TRUE(flowsheet_is_consistent());
}

// With 1 the stream leaves the directory but its record and tear are kept, so a new S1 can be
// entered. With 2 the kept record goes at last. CHKACC then finds the name S1 in the directory
// again, this time for the new stream, and so the readback line is written.
TEST_F(TearTest, AKeptStreamDeletedAtLastEchoesItsTearByTheNameThatANewStreamHas) {
  const auto new_stream = [this] {
    const Word id = make({.size = 8}, "S1", HDKIND::stream, problem().stream_count());
    STRREC{id}.name() = Name{"S1"};
    STRREC{id}.class_marker() = kNoData;
    return id;
  };
  const Word kept = new_stream();
  add_tear(kept, kept, true);
  IU_DLSTRM(1, kept);
  // Has to come between the two deletions: with no S1 in the directory there would be no echo, as
  // in the test above.
  const Word again = new_stream();
  take_messages();
  IU_DLSTRM(2, kept);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("CHKACC", 1, Severity::note, "TEAR STREAM S1 IS DELETED")));
  EXPECT_THAT(readback(), ElementsAre(testing::StartsWith(" ? %D TEAR S1 ?")));
  EXPECT_TRUE(is_live(again));
  EXPECT_EQ(flowsheet_options().tear_stream_count(), 0);
}

Word user_tear_count() {
  Word count = 0;
  // With 0 the routine gives back the number of entries in the user's list; with -1 it adds the
  // object passed to it.
  IU_USRTRS(0, count);
  return count;
}

// The user's list may name the object as a tear stream; it must not keep naming a freed record.
TEST_F(TearTest, ATornVariableOfADeletedObjectIsNoLongerTornAndTheUserIsTold) {
  const Word block = make_block();
  const Word stream = make({.size = 8}, "S1", HDKIND::stream, problem().stream_count());
  STRREC{stream}.name() = Name{"S1"};
  STRREC{stream}.class_marker() = kNoData;
  struct Deletion {
    Word object;
    std::function<void()> remove;
    const char* line;
  };
  const std::array<Deletion, 2> deletions{
      {{stream, [&] { IU_DLSTRM(0, stream); }, "TEAR STREAM S1       IS DELETED"},
       {block, [&] { IU_DLBLK(block); }, "TEAR STREAM B1       IS DELETED"}}};
  // Each round starts with no tears and an empty user's list, so an entry that the stream's round
  // left behind would upset the counts of the block's round.
  for (const Deletion& deletion : deletions) {
    const Word slot = add_tear(0, deletion.object, false);
    // A copy, since IU_USRTRS takes its second argument by reference and the deletion still needs
    // the object's id.
    Word listed = deletion.object;
    IU_USRTRS(-1, listed);
    take_messages();
    deletion.remove();
    EXPECT_TRUE(is_free(slot));
    for (const Tear tear : flowsheet_options().tears()) EXPECT_EQ(tear.key(), 0);
    EXPECT_EQ(flowsheet_options().tear_variable_count(), 0);
    EXPECT_EQ(user_tear_count(), 0);
    ASSERT_THAT(messages(), ElementsAre(IsMessage("CHKACC", 1, Severity::note)));
    EXPECT_THAT(messages().front().lines, ElementsAre(std::string(6, ' ') + deletion.line));
  }
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(TearTest, AQuietDeletionTakesTheTearAndTheUsersEntryWithoutAMessage) {
  settings().quiet_deletion() = 1;
  const Word block = make_block();
  const Word slot = add_tear(0, block, false);
  Word listed = block;
  IU_USRTRS(-1, listed);
  take_messages();
  IU_DLBLK(block);
  EXPECT_TRUE(is_free(slot));
  EXPECT_EQ(flowsheet_options().tear_variable_count(), 0);
  EXPECT_EQ(user_tear_count(), 0);
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AccessingObjectTest, TheReportScaleGoesWithTheBlockItScales) {
  const Word block = make_block();
  const Word slot = add_slot(block, 0, ACCKND::spec, 1);
  // Builds spec row 1 by hand under the name SCALE, with the slot that names the block as its only
  // one. It is reported like a design spec, but echoed as the report scale.
  const SPCTAB scale = flowsheet_options().specs()[1];
  scale.slot_count() = 1;
  scale.slots_position() = add_to_slot_list({slot});
  const SpecDetail detail = flowsheet_options().spec_details()[1];
  detail.name() = Name{"SCALE"};
  detail.left_side() = plain_record();
  detail.lower_limit() = plain_record();
  glob2().report_scale() = plain_record();
  flowsheet_options().spec_count() = 1;
  report_scale_factor() = 2.5;
  take_messages();
  IU_DLBLK(block);
  EXPECT_EQ(FlowsheetTest::slot(slot).object(), 0);
  // -1 marks the row as removed, where 0 would only say that it has no slots.
  EXPECT_EQ(scale.slot_count(), -1);
  EXPECT_EQ(glob2().report_scale(), 0);
  // The factor has to return from 2.5 to 1.0, or reports would go on being scaled by a block that
  // no longer exists.
  EXPECT_EQ(report_scale_factor(), 1.0);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("CHKACC", 2, Severity::note, "DESIGN SPECIFICATION SCALE")));
  EXPECT_THAT(readback(), ElementsAre(testing::StartsWith(" ? %D REPORT REPORT-SCALE ?")));
}

}  // namespace
}  // namespace flowdeck
