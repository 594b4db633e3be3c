/*
 * Checks how the values of a stream are laid out: components, state, component attributes and then
 * substream attributes, one substream after another. The fixture declares components and builds a
 * stream class from them, and a layout of that class answers where each part begins. The offsets
 * expected below are sums of these part sizes, so changing a component or an attribute in the
 * fixture changes many of them. Positions of substreams, components and attributes count from 1,
 * with 0 for not found, while offsets count from 0.
 */
#include "shared/records/streams.h"

#include "host/streams.h"
#include "shared/records/components.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::Each;
using testing::ElementsAre;
using enum ComponentKind;

/// MIXED has 3 + 9 + 2 values. COALS has 2 + 9 + 14, and then 1 of MOIST and 3 of SIZES.
struct StreamStructure : EngineTest {
  // The components are declared before the class is made, because the sizes of its substreams
  // count them. The 2 values after the state in MIXED are POLYMER's moments; the 14 in COALS are 3
  // of ASH and 4 + 7 of COAL. In all a stream has 14 + 29 = 43 values.
  static SCLREC coal_streams() {
    standin::declare_components({"WATER", {"POLYMER", {{"MOMENTS", 2}}}, "ETHANOL"},
                                {{"ASH", {{"GENANAL", 3}}}, {"COAL", {{"PROXANAL", 4}, {"ULTANAL", 7}}}});
    return host::make_class("COALY",
                            {{"MIXED"},
                             {"COALS",
                              nonconventional,
                              {attribute("MOIST", "WETNESS", 1).id(), attribute("SIZES", "PSD", 3).id()}}});
  }

  static ATTREC attribute(const Name& name, const Name& type, Word values) {
    // The record has one real more than the attribute has values, since n intervals have n + 1
    // limits.
    const auto record = allocate<ATTREC>(ATTREC::header_size(1), values + 1);
    record.name() = name;
    record.type() = type;
    record.dimension_count() = 1;
    // The number of values stands in two places, the attribute as a whole and its only dimension,
    // and the two must agree.
    record.value_count() = record.dimensions()[1].element_count() = values;
    return record;
  }

  // Must be declared before the layout, which is built from it.
  SCLREC stream_class = coal_streams();
  StreamLayout layout{stream_class};
};

TEST_F(StreamStructure, ComponentsAreFoundWithinTheirKind) {
  EXPECT_EQ(component_position("ETHANOL", conventional), 3);
  EXPECT_EQ(component_position("COAL", conventional), 0);
  EXPECT_EQ(component_position("COAL", nonconventional), 2);
  EXPECT_EQ(component_name(nonconventional, 1), Name{"ASH"});
  EXPECT_THAT(names_in(component_lists().attributed_names(), component_counts().attributed()),
              ElementsAre(Name{"POLYMER"}, Name{"ASH"}, Name{"COAL"}));

  // A new declaration replaces the old one: ETHANOL moves from position 3 to 1, and COAL is no
  // longer known.
  standin::declare_components({"ETHANOL"});
  standin::declare_groups({"CH3", "OH"});
  EXPECT_EQ(component_position("ETHANOL", conventional), 1);
  EXPECT_EQ(component_position("COAL", nonconventional), 0);
  EXPECT_EQ(group_position("OH"), 2);
}

TEST_F(StreamStructure, AComponentGroupListsItsMembersBySubstream) {
  // An empty group comes first, so that the one looked for is not simply the first in the list.
  standin::add_component_group("FIRST", {});
  standin::add_component_group("SOLIDS", {{"MIXED", {2, 3}}, {"COALS", {-1}}});
  const CMPGRP group = find_component_group("SOLIDS").value();
  EXPECT_THAT(group.members(group.substreams()[1]), ElementsAre(2, 3));
  EXPECT_THAT(group.members(group.substreams()[2]), ElementsAre(-1));
}

TEST_F(StreamStructure, AttributesFollowTheComponentsAndTheState) {
  EXPECT_EQ(layout.find_substream("COALS"), 2);
  EXPECT_EQ(layout.offset(2), 14);
  EXPECT_EQ(layout.find_attribute(1, "SIZES"), 0);
  EXPECT_EQ(layout.find_attribute(2, "SIZES"), 2);
  // COALS starts at 14, its own components, state and component attributes take 25 values, and
  // MOIST takes 1, so SIZES starts at 40.
  EXPECT_EQ(layout.attribute_offset(2, 2), 14 + 25 + 1);
  EXPECT_EQ(SHS_LCAOFF(code_of(conventional), 2, 1), 3 + 9);
  // This offset counts from the start of the substream. Before COAL's second attribute come 2
  // components, 9 state values, 3 of ASH and 4 of COAL's first attribute, 18 in all.
  EXPECT_EQ(SHS_LCAOFF(code_of(nonconventional), 2, 2), 2 + 9 + 3 + 4);
  EXPECT_EQ(SHS_NCAVAR(code_of(nonconventional), 2, 2), 7);
}

TEST_F(StreamStructure, ASizeDistributionGivesItsIntervalsAndLimits) {
  EXPECT_EQ(SHS_ISSAT(SHS_LSSD(layout.location(), 1), "PSD", 1), 0);
  EXPECT_EQ(SHS_ISSAT(SHS_LSSD(layout.location(), 2), "PSD", 1), 2);
  const auto sizes = layout.locate_attribute(2, 2);
  // Locating another attribute in between shows that the result already held is not overwritten.
  layout.locate_attribute(2, 1);
  EXPECT_THAT(span_of(&word_at(sizes.counts_location), 2), ElementsAre(3, 4));
  EXPECT_EQ(sizes.limits_location, ATTREC{sizes.record}.real_location());
}

TEST_F(StreamStructure, AStreamHasTheLayoutOfItsClassOrAnEmptyOne) {
  auto stream = allocate<STRREC>(STRREC::kBareSize);
  stream.class_marker() = kNoData;
  EXPECT_EQ(StreamLayout::of_stream(stream.id()).substream_count(), 0);

  // One real more than the 43 of the class is allocated. It must still be 0 at the end, which
  // shows that the filling stops at the layout's last value.
  stream.resize(STRREC::kSize, 44);
  stream.class_marker() = 0;
  stream.stream_class() = stream_class.id();
  SHS_SMISS(StreamLayout::of_stream(stream.id()).location(), stream.real_location());
  EXPECT_THAT(stream.reals().first(43), Each(rmiss()));
  EXPECT_EQ(stream.real(43), 0);
}

}  // namespace
}  // namespace flowdeck
