#include "shared/attribute_lists.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

class ComponentListLookup : public EngineTest {
 protected:
  static std::array<Word, 3> positions_of(const Name& name) {
    std::array<Word, 3> positions{99, 99, 99};
    IU_NSQAC(name, positions[0]);
    IU_NSQACC(name, positions[1]);
    IU_NSQCCA(name, positions[2]);
    return positions;
  }

  static void declare() {
    standin::declare_components({"WATER", {Name{"POLYMER"}, {{"MOMENTS", 3}}}},
                                {{Name{"COAL"}, {{"ULTANAL", 7}}}});
  }
};

TEST_F(ComponentListLookup, EachListHasItsOwnPositions) {
  EXPECT_THAT(positions_of("WATER"), ElementsAre(0, 0, 0));
  declare();
  EXPECT_THAT(positions_of("WATER"), ElementsAre(0, 0, 1));
  EXPECT_THAT(positions_of("POLYMER"), ElementsAre(1, 1, 2));
  EXPECT_THAT(positions_of("COAL"), ElementsAre(2, 0, 0));
  EXPECT_THAT(positions_of("POLYOL"), ElementsAre(0, 0, 0));
}

TEST_F(ComponentListLookup, AttributeListsGoByTheSubstreamsKind) {
  declare();
  const ComponentAttributes polymer{PPCEL4(2)};
  const ComponentAttributes coal{PPCEL5(1)};
  EXPECT_EQ(polymer.attributes()[1].type(), Name{"MOMENTS"});
  EXPECT_EQ(coal.attributes()[1].type(), Name{"ULTANAL"});
  EXPECT_EQ(PPCEL4(3), 0);

  const auto stream_class = allocate<SCLREC>(SCLREC::size_for(2, 0));
  stream_class.substream_count() = 2;
  stream_class.substreams()[1].component_kind() = ComponentKind::conventional;
  stream_class.substreams()[2].component_kind() = ComponentKind::nonconventional;
  polymer.convergence_record() = 11;
  coal.convergence_record() = 22;
  EXPECT_EQ(PPCCLS(StreamLayout{stream_class}, 1, 1), 11);
  EXPECT_EQ(PPCCLS(StreamLayout{stream_class}, 2, 1), 22);
}

TEST_F(ComponentListLookup, IonsAreCountedByTheirCharge) {
  const std::vector<Real> values{7, 1, -1, 0, rmiss(), 2, -rmiss()};
  component_counts().conventional() = 6;
  const RealRecord reals = allocate_reals(7);
  std::ranges::copy(values, reals.reals().begin());
  const auto table = allocate<PropertyTable>(3 + 2 * 11);
  table.count() = 2;
  table.value_record() = reals.id();
  table.parameters()[2].name() = "CHARGE";
  table.parameters()[2].position() = 1;
  standin::hooks().pair_place = [](Word role, Word first, Word second, Word third) {
    return role * 1000 + first * 100 + second * 10 + third;
  };

  std::array<Word, 7> out{};
  IU_STORE(4, 3, 2, 1, out[0], table.id(), out[1], out[2], out[3], out[4], out[5], out[6]);
  EXPECT_THAT(out, ElementsAre(4321, 3, 2, 1, 6, 6, 2));
  // The role may come in the word that receives the neutral count.
  Word shared = 4;
  IU_STORE(shared, 3, 2, 1, out[0], table.id(), shared, out[2], out[3], out[4], out[5], out[6]);
  EXPECT_EQ(out[0], 4321);
  EXPECT_EQ(shared, 3);

  table.count() = 1;
  IU_STORE(4, 3, 2, 1, out[0], table.id(), out[1], out[2], out[3], out[4], out[5], out[6]);
  EXPECT_THAT(out, ElementsAre(4321, 6, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace flowdeck
