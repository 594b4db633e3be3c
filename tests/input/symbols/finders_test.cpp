#include "input/symbols/symbols_fixture.h"

namespace flowdeck {
namespace {

using Found = std::pair<Word, Word>;

class Finders : public SymbolsFixture {
 protected:
  static Found block_like(Word search, const Name& name) {
    Found found{99, 99};
    IU_FIABL2(search, name, found.first, found.second);
    return found;
  }

  template <auto Finder>
  static Word with_status(std::span<const Word> path) {
    Word id = 99;
    Word status = 0;
    Finder(path.data(), std::ssize(path), id, status);
    return id;
  }

  static Found owner_of(std::string_view text, Word ends) {
    Found found{99, 99};
    IU_FHVBL2(0, text.data(), ends, found.first, found.second, text.size());
    return found;
  }
};

TEST_F(Finders, EachFindsOnlyItsOwnKind) {
  const std::pair<void (*)(const Name&, Word&), Word> finders[] = {
      {IU_FICONV, 2},  {IU_FICBLK, 3},  {IU_FISENV, 5},  {IU_FIITB, 7},  {IU_FIIPB, 8},
      {IU_FIUT, 9},    {IU_FIOPT, 18},  {IU_FISEC, 19},  {IU_FISEQ, 20}, {IU_FICSEC, 25},
      {IU_FIPROD, 26}, {IU_FIRAWM, 27}, {IU_FIBYPR, 28}, {IU_FIWAST, 29}};
  for (const auto& [finder, kind] : finders) {
    EXPECT_EQ(found_by(finder, "X"), 0) << kind;
    const Word id = add("X", HDKIND{kind}).id();
    EXPECT_EQ(found_by(finder, "X"), id) << kind;
  }
  EXPECT_EQ(found_by(IU_FISEC, no_id()), -3);
  EXPECT_EQ(found_by(IU_FISEC, "ALL"), -1);

  const Word expected[] = {add("R", HDKIND::data_set).id(), add("R", HDKIND::regression).id(),
                           add("R", HDKIND::second_data_set).id(), 0};
  for (const Word which : {0, 1, 2, 3}) {
    Word id = 99;
    IU_FIRGR("R", id, which);
    EXPECT_EQ(id, expected[which]);
  }
}

TEST_F(Finders, BlockLikeObjectsAreSoughtInOrder) {
  // Last step first, so that each new object hides those before it.
  const std::pair<Word, Word> steps[] = {{13, 34}, {12, 30}, {11, 12}, {10, 13}, {9, 11}, {8, 5},
                                         {7, 9},   {6, 2},   {5, 7},   {4, 8},   {2, 3},  {1, 1}};
  for (const auto& [search, kind] : steps) {
    EXPECT_EQ(block_like(search, "X"), Found(0, 0));
    const Found expected{add("X", HDKIND{kind}).id(), kind};
    EXPECT_EQ(block_like(search, "X"), expected);
    EXPECT_EQ(block_like(0, "X"), expected);
  }
  EXPECT_EQ(block_like(14, "X"), block_like(1, "X"));
  EXPECT_EQ(block_like(-1, "X"), block_like(1, "X"));
  EXPECT_EQ(block_like(0, "NONE"), Found(-2, 0));

  EXPECT_EQ(block_like(3, "X"), Found(0, 0));
  const FlowsheetObject flat = add("FLAT", HDKIND::macro_block);
  problem().flowsheet_record() = flat.id();
  EXPECT_EQ(block_like(3, "FLAT").first, flat.id());
}

TEST_F(Finders, AUtilityIsFoundFromAnyLevel) {
  const Word steam = add("STEAM", HDKIND::utility).id();
  const Word level = standin::add_level("H1");
  const InLevel inside{level};
  EXPECT_EQ(block_like(0, "STEAM"), Found(steam, 9));
  EXPECT_EQ(current_level(), level);
}

TEST_F(Finders, ADottedNameBelongsToItsLongestLeadingObject) {
  const Word level = standin::add_level("H1");
  const Found mixer{add("MIXER", HDKIND::block, level).id(), 1};
  const Found pump{add("PUMP", HDKIND::block, level).id(), 1};
  const STRREC middle = add_stream("MID", level);
  middle.source() = mixer.first;
  middle.destination() = pump.first;
  add_stream("FEED", level).destination() = mixer.first;

  EXPECT_EQ(owner_of("H1.MIXER.BLK.TEMP", 0), mixer);
  EXPECT_EQ(owner_of("H1.PUMP.IN.FLOW   ", 0), pump);
  EXPECT_EQ(owner_of("H1.MID.TEMP", 0), Found(0, 0));
  EXPECT_EQ(owner_of("H1.MID.TEMP", 1), mixer);
  EXPECT_EQ(owner_of("H1.MID.TEMP", 2), pump);
  EXPECT_EQ(owner_of("H1.FEED", 1), mixer);
  EXPECT_EQ(owner_of("  ", 1), Found(0, 0));
  // Only the first 80 characters are a name.
  EXPECT_EQ(owner_of("H1.MIXER" + std::string(72, ' ') + "PUMP", 0), mixer);
}

TEST_F(Finders, PathFindersTakeADottedName) {
  const Word level = standin::add_level("H1");
  const std::vector<Word> path = pack("H1.XYZ");
  using Finder = Word (*)(std::span<const Word>);
  const std::pair<Finder, HDKIND> finders[] = {
      {with_status<IU_FHCBLK>, HDKIND::cost_block},
      {with_status<IU_FHOPT>, HDKIND::optimization},
      {with_status<IU_FHSEQ>, HDKIND::sequence},
      {[](std::span<const Word> name) {
         Word id = 99;
         IU_FHCONV(name.data(), std::ssize(name), id);
         return id;
       },
       HDKIND::convergence_block},
      {[](std::span<const Word> name) {
         Word id = 99;
         Word status = 0;
         IU_FHRGR(name.data(), std::ssize(name), id, 1, status);
         return id;
       },
       HDKIND::regression},
  };
  std::vector<Word> ids;
  for (const auto& [find, kind] : finders) {
    EXPECT_EQ(find(path), 0) << code_of(kind);
    ids.push_back(add("XYZ", kind, level).id());
    EXPECT_EQ(find(path), ids.back()) << code_of(kind);
  }

  // Among the objects of that name, a cost block comes first.
  Found found{99, 99};
  IU_FHABLK(path.data(), std::ssize(path), found.first, found.second);
  EXPECT_EQ(found, Found(ids.front(), 3));
  const InLevel inside{level};
  found = {99, 99};
  IU_FIABLK("XYZ", found.first, found.second);
  EXPECT_EQ(found, Found(ids.front(), 3));
  SpecObject{add("DS", HDKIND::design_spec, level).id()}.slot() = 5;
  Word slot = 99;
  IU_FISPEC("DS", slot, 0, 0, 1);
  EXPECT_EQ(slot, 5);
  IU_FISPEC("DS", slot, 0, 0, 2);
  EXPECT_EQ(slot, 0);
}

TEST_F(Finders, ASpecGivesItsSlotOrItsPlaceInABlock) {
  const SpecObject spec{add("DS", HDKIND::design_spec).id()};
  spec.slot() = 7;
  SpecObject{add("DS", HDKIND::constraint).id()}.slot() = 4;
  const FDBREC owner{add("C1", HDKIND::convergence_block).id()};
  owner.data_offset() = kFree;
  owner.counts().length() = 40;
  owner.counts().integer_parameter_count() = 2;
  owner.counts().entry_count() = 1;
  owner.counts().spec_count() = 2;
  owner.word(kFree + 44) = 7;

  const auto find = [&](const Name& name, Word mode, Word selector) {
    std::array<Word, 3> results{99, 99, 99};
    IU_FHSPEC(name.words.data(), 2, results[0], mode, owner.id(), selector, results[1], results[2]);
    return results;
  };
  using testing::_;
  using testing::ElementsAre;
  EXPECT_THAT(find("DS", 0, 1), ElementsAre(7, spec.id(), 0));
  EXPECT_THAT(find("DS", 1, 1), ElementsAre(2, spec.id(), 0));
  EXPECT_THAT(find("DS", 0, 2), ElementsAre(4, _, 0));
  EXPECT_THAT(find("DS", 1, 2), ElementsAre(0, _, 0));
  EXPECT_THAT(find("OTHER", 0, 1), ElementsAre(0, 0, 1));
}

TEST_F(Finders, ChainsAreSearchedByTheirOwnNameWord) {
  const Word attribute = problem().stream_attributes().first = named_record("HEAT", 4).id();
  const Word sizes = problem().substream_attributes().first = named_record("PSD", 4).id();
  const Word stream_class = problem().stream_classes().first = named_record("MIXCI", 2).id();
  const Word chemistry = problem().first_chemistry() = named_record("BRINE", 3).id();
  const Record reaction = named_record("R1", 9);
  reaction.word(4) = 9;
  problem().first_reaction() = reaction.id();
  const Link first_list{glob2().first_property_list() = named_record("PS1", 2).id()};
  first_list.next() = named_record("PS2", 2).id();

  EXPECT_EQ(found_by(IU_FISATR, "HEAT"), attribute);
  EXPECT_EQ(found_by(IU_FIPATR, "PSD"), sizes);
  EXPECT_EQ(found_by(IU_FISTC, "MIXCI"), stream_class);
  EXPECT_EQ(found_by(IU_FIRXN, "R1"), reaction.id());
  EXPECT_EQ(found_by(IU_FIRXN, "BRINE"), -chemistry);
  EXPECT_EQ(found_by(IU_FIPLID, "PS2"), first_list.next());
  EXPECT_EQ(found_by(IU_FIPLID, "PS3"), 0);

  for (const auto& [id, expected] : {Found{first_list.id(), 1}, {first_list.next(), 2}, {sizes, 0}, {0, 0}}) {
    Word position = 99;
    IU_FIPOS(first_list.id(), id, position);
    EXPECT_EQ(position, expected);
  }
}

TEST_F(Finders, AssaysAndOptionSetsAreReadInPlace) {
  IU_ADABDS[1] = 0;
  EXPECT_EQ(found_by(IU_FIASSY, "ALL"), 0);
  EXPECT_EQ(found_by(IU_FIPCOP, "HEAVY"), 0);

  const Restored assays{IU_ADABDS[1], store(name_list({0, 0, 2, 0, 0, 0, 0}, 4, {"CRUDE", "TAR"})).id()};
  EXPECT_EQ(found_by(IU_FIASSY, "TAR"), 2);
  EXPECT_EQ(found_by(IU_FIASSY, "ALL"), -1);

  const Record sets = store(name_list({2}, 3, {"LIGHT", "HEAVY"}));
  sets.word(6) = 42;
  glob2().assay_list() = store(std::vector<Word>{0, 0, 0, sets.id()}).id();
  EXPECT_EQ(found_by(IU_FIPCOP, "HEAVY"), 42);
}

TEST_F(Finders, SystemTablesGivePositions) {
  const SystemDefinition root = system_definition();
  standin::define_record(root.word(111) = 901, {0, 0, 0, 2, 902});
  standin::define_record(902, name_list({}, 2, {"TBP", "D86", "BEYOND"}));
  standin::define_record(root.word(126) = 903, {0, 0, 0, 3, 902});
  standin::define_record(root.word(117) = 904, name_list({2}, 4, {"MW", "API"}));
  standin::define_record(root.word(123) = 905, name_list({2}, 11, {"RHO", "MU"}));
  root.word(129) = 904;

  // The engine may hand out a copy at each read, which goes back. The copy of the property names is kept.
  EXPECT_THAT(tables_kept_by([&] {
                EXPECT_EQ(found_by(IU_FIDCVT, "D86"), 2);
                EXPECT_EQ(found_by(IU_FIDCVT, "BEYOND"), 0);
                EXPECT_EQ(found_by(IU_FIPCPR, "API"), 2);
                EXPECT_EQ(found_by(IU_FIPROP, "MU"), 2);
              }),
              testing::IsEmpty());
  EXPECT_EQ(found_by(IU_FISUBS, "BEYOND"), 3);

  expect_no_records_left();  // The property names are copied only once.
  EXPECT_EQ(found_by(IU_FIPROP, "API"), -2);
  EXPECT_EQ(found_by(IU_FIPROP, "OTHER"), 0);
  settings().session_mode() = 1;
  EXPECT_EQ(found_by(IU_FIPROP, "API"), 0);
}

}  // namespace
}  // namespace flowdeck
