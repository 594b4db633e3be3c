/*
 * Checks the tree of levels in which flowsheet objects are entered, found by name or path, walked
 * through and removed, and also the separate directory of kept objects. Each test starts from the
 * same three nested levels and enters objects under the ID of a record made for them. Lookups
 * begin at the current level, which a test can change for a while. Being in the tree and having a
 * live record are separate matters: removal ends the first and release the second, and several
 * tests depend on that difference.
 */
#include "shared/hierarchy.h"

#include "shared/records/objects.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using standin::add_level;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs the walk to its end and keeps the IDs in the order met, so that both content and order can
// be compared. The forwarding reference lets a temporary walk be passed directly.
template <class Range>
std::vector<Word> listed(Range&& walk) {
  std::vector<Word> ids;
  for (const Word id : walk) ids.push_back(id);
  return ids;
}

/// The top holds PLANT, which holds TRAIN.
struct Hierarchy : EngineTest {
  // Every call makes a record of its own, so objects with equal names still have different IDs.
  static Word add(std::string_view name, Word level, HDKIND kind = HDKIND::block) {
    return standin::add_object(name, kind, allocate(24).id(), level);
  }
  static void remove(Word id, HDKIND kind = HDKIND::block) { DMS_RHIER(id, code_of(kind)); }
  static Word find(std::string_view path) { return find_object(pack(path), HDKIND::block); }

  // These are set in the order of declaration, and train needs the ID of plant, so the order must
  // stay.
  Word top = top_level();
  Word plant = add_level("PLANT");
  Word train = add_level("TRAIN", plant);
};

TEST_F(Hierarchy, NamesAreFoundByKindFromTheCurrentLevel) {
  // The three equal names do not clash, because each pair differs in level or in kind.
  const Word outer = add("B1", top);
  const Word inner = add("B1", train);
  const Word stream = add("B1", top, HDKIND::stream);

  EXPECT_EQ(find_block("B1"), outer);
  EXPECT_EQ(find_stream("B1"), stream);
  EXPECT_EQ(find("PLANT.TRAIN.B1"), inner);
  // A path must name each level on the way down. "TRAIN.B1" leaves out PLANT, "PLANT.B1" leaves
  // out TRAIN, and the others have no object name at the end.
  for (const char* path : {"TRAIN.B1", "PLANT.B1", "PLANT.", ".", ""}) EXPECT_EQ(find(path), 0) << path;

  // PLANT is the current level while this object lives. The B1 in the top level is then out of
  // reach, since a lookup does not go upwards.
  const InLevel in_plant{plant};
  EXPECT_EQ(find_block("B1"), 0);
  EXPECT_EQ(find("TRAIN.B1"), inner);
  Word work = 0;
  // The first call also searches the levels below PLANT and so finds the block in TRAIN. The
  // second looks at PLANT alone.
  EXPECT_EQ(KVHIER_FINDITEM_F(plant, "B1  ", code_of(HDKIND::block), work, 4), inner);
  EXPECT_EQ(KVHIER_FINDIMMITEM_F(plant, "B1  ", code_of(HDKIND::block), work, 4), 0);
}

TEST_F(Hierarchy, PathsLeadFromTheLevelGiven) {
  const Word block = add("B1", train);
  // The number is the width of the result: shorter paths are filled with blanks and longer ones
  // cut, so "PLANT.TRAIN" in 7 columns is "PLANT.T". With a level given, the path starts below it.
  EXPECT_EQ(path_of(block, 16), "PLANT.TRAIN.B1  ");
  EXPECT_EQ(path_of(block, 8, plant), "TRAIN.B1");
  EXPECT_EQ(level_name(train, 7), "PLANT.T");
  EXPECT_EQ(level_name(0, 2), "  ");
  EXPECT_THAT(listed(levels_up_from(train)), ElementsAre(train, plant, top));
}

TEST_F(Hierarchy, RemovingARefusedNamesakeLeavesTheFirstObject) {
  const Word first = allocate(24).id();
  const Word second = allocate(24).id();
  EXPECT_EQ(DMS_AHIER(0, "B1", code_of(HDKIND::block), first), 0);
  // The second object has the name, kind and level of the first, so it is refused with -1.
  EXPECT_EQ(DMS_AHIER(0, "B1", code_of(HDKIND::block), second), -1);
  // Removal must go by ID and kind. If it went by name, removing the refused object would take out
  // the first one, and so would the removal under the wrong kind.
  remove(second);
  remove(first, HDKIND::stream);
  EXPECT_EQ(find_block("B1"), first);
}

TEST_F(Hierarchy, ARemovedObjectStillHasItsNameAndContainer) {
  const Word block = add("B1", train);
  remove(block);
  // The record is gone after this, so the name and container asked for below cannot depend on a
  // live record.
  release(block);
  EXPECT_EQ(find("PLANT.TRAIN.B1"), 0);
  EXPECT_EQ(container_of(block), train);
  EXPECT_EQ(name_of(block), Name{"B1"});
  Word below_top = 0;
  DMS_CHSBID("B1", below_top);
  EXPECT_EQ(below_top, 1);

  // A stale ID must not reach whatever has its slot now.
  const Word successor = add("B2", top);
  remove(block);
  EXPECT_EQ(find_block("B2"), successor);
}

TEST_F(Hierarchy, WalksKeepTheOrderOfEntryAndSurviveRemovals) {
  // This block is entered before the others but is met last, since a walk gives the objects of a
  // level before those of the levels below. The names Z, A and M are out of alphabetical order to
  // show that only the order of entry counts.
  const Word deep = add("D", train);
  const Word first = add("Z", top);
  const Word second = add("A", top);
  const Word third = add("M", top);
  EXPECT_THAT(listed(levels_from(top)), ElementsAre(top, plant, train));
  EXPECT_THAT(listed(objects_in(top, HDKIND::block)), ElementsAre(first, second, third));

  std::vector<Word> seen;
  for (const Word block : objects_below(top, HDKIND::block)) {
    EXPECT_EQ(standin::open_walks(), 1);
    seen.push_back(block);
    remove(block);
    // In the first round this removes a block the walk has not reached, and the walk must then
    // pass over it. In later rounds the block is already gone and the call changes nothing.
    remove(second);
  }
  EXPECT_THAT(seen, ElementsAre(first, third, deep));
  EXPECT_THAT(listed(objects_below(top, HDKIND::block)), IsEmpty());
  // The walk was closed by the end of the loop, without a call from here.
  EXPECT_EQ(standin::open_walks(), 0);
}

TEST_F(Hierarchy, OnlyKindsWithANameAreaAreNamedByIt) {
  for (const HDKIND kind : {HDKIND::block, HDKIND::optimization}) {
    const FlowsheetObject object{add("KEPT", top, kind)};
    // Both records get a name at word 20, inside their 24 words. Only the block's is used; the
    // optimization keeps the name under which it was entered.
    object.names_offset() = 20;
    object.name() = "OWN";
    EXPECT_EQ(trimmed(name_of(object.id())), kind == HDKIND::block ? "OWN" : "KEPT");
  }
}

TEST_F(Hierarchy, AKeptNameStaysWhereItIsAndIsNoLeak) {
  const Word location = name_location(add("FIRST", top));
  const Word before = standin_live_records();
  // A thousand more names are looked up to show that the store location handed out for the first
  // one does not move.
  for (const Word number : one_to(1000)) name_of(add(std::to_string(number), top));
  EXPECT_EQ(as<Name>(word_at(location)), Name{"FIRST"});
  // The 1000 new records are those of the blocks themselves. The names kept for them are not
  // counted as live records.
  EXPECT_EQ(standin_live_records(), before + 1000);
}

TEST_F(Hierarchy, ChainsAreSearchedByAFixedOrAStoredPosition) {
  const auto last = allocate<Link>(8);
  const auto first = allocate<Link>(8);
  first.next() = last.id();
  // Word 4 of both records holds the position 6. A key of 2 means that the name is at word 2,
  // while a key of -4 means that word 4 says where the name is, which leads to word 6.
  first.word(4) = last.word(4) = 6;
  last.field<Name>(2) = "FIXED";
  last.field<Name>(6) = "STORED";
  const auto found = [&](Word key, const Name& name) {
    Word id = -1;
    DMS_FIANY(first.id(), key, name, id);
    return id;
  };
  EXPECT_EQ(found(2, "FIXED"), last.id());
  EXPECT_EQ(found(-4, "STORED"), last.id());
  // A search without a match writes 0 over the -1 set beforehand.
  EXPECT_EQ(found(2, "STORED"), 0);
}

TEST_F(Hierarchy, KeptObjectsAreKnownByLevelAndName) {
  const Word directory = standin::new_kept_directory();
  Word id = 0;
  Word work = 0;
  HADIR_ADDOBJ(directory, "    ", "S1", 11, work, 4);
  // The same name is entered in two levels, so the level must take part in the search. It is
  // entered here with trailing blanks and length 8 and found below with length 5, so the blanks do
  // not count.
  HADIR_ADDOBJ(directory, "PLANT   ", "S1", 12, work, 8);
  HADIR_FINDOBJ(directory, "PLANT", "S1", id, work, 5);
  EXPECT_EQ(id, 12);
  HADIR_FINDOBJ(standin::new_kept_directory(), "PLANT", "S1", id, work, 5);
  EXPECT_EQ(id, 0);

  Word walk = 0;
  Name name;
  // The question marks show that the whole buffer is written: the blank level comes back as six
  // blanks, and PLANT with one blank after it.
  std::string level(6, '?');
  Lines seen;
  HADIR_BEGNEXT(directory, walk);
  while (HADIR_NEXTOBJ(directory, level.data(), id, name, walk, level.size()) != 0) {
    seen.push_back(level + trimmed(name));
    // The entry just given is removed while the walk is open, and the walk must still reach the
    // next one.
    HADIR_REMOVENB(directory, id, work);
  }
  HADIR_ENDNEXT(directory, walk);
  EXPECT_THAT(seen, ElementsAre("      S1", "PLANT S1"));
  EXPECT_THAT(standin::kept_objects(directory), IsEmpty());
}

TEST_F(Hierarchy, AFreshStartForgetsTheLastRun) {
  const Word block = add("B1", top);
  standin::set_ignored(block);
  mark_header(block, Action::edited);
  // Makes TRAIN the current level without taking it back, so that the fresh start has a changed
  // level to undo along with the ignored object and the header mark.
  KVHIERSTK_PUSH_F(train);
  EXPECT_TRUE(IgnoredObjects{}.has(block));
  EXPECT_THAT(standin::header_marks(block), ElementsAre(5));

  standin_start();
  // The walk from the current level gives the top alone, so the pushed level is forgotten and
  // PLANT and TRAIN are gone too.
  EXPECT_THAT(listed(levels_from(current_level())), ElementsAre(top_level()));
  EXPECT_EQ(find_block("B1"), 0);
  EXPECT_FALSE(IgnoredObjects{}.has(block));
  EXPECT_THAT(standin::header_marks(block), IsEmpty());
}

}  // namespace
}  // namespace flowdeck
