#include "editing/deletion/records.h"
#include "flowdeck/editing.h"
#include "object_makers.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

class OtherRecordsTest : public FlowsheetTest {};

TEST_F(OtherRecordsTest, AReactionForgetsEveryReferenceToADeletedBlock) {
  const Word block = plain_record(60);
  const Word other = plain_record(60);
  Record references = allocate(ReactionReferences::size_for(4));
  for (const auto& [entry, referenced] :
       std::array<std::pair<Word, Word>, 4>{{{1, other}, {2, block}, {3, block}, {4, other}}}) {
    references.word(6 * entry) = referenced;
    references.word(6 * entry - 5) = entry;
  }
  const Reaction reaction{plain_record(20)};
  reaction.reference_count() = 4;
  reaction.references() = references.id();
  glob2().reaction_count() = 1;
  glob2().first_reaction() = reaction.id();

  IU_DELRXNR(Name{"B1"}, block);
  EXPECT_EQ(reaction.reference_count(), 2);
  EXPECT_EQ(Record{references.id()}.size(), 13);
  EXPECT_THAT(Record{references.id()}.words(1, 12), ElementsAre(1, 0, 0, 0, 0, other, 4, 0, 0, 0, 0, other));
  EXPECT_TRUE(flowsheet_is_consistent());
}

TEST_F(OtherRecordsTest, ASequenceLosesEveryEntryOfTheObjectAndKeepsItsHeader) {
  const Word header_size = std::exchange(sequence_header_size(), 2);
  const auto sequence = [](std::string_view name, std::initializer_list<Word> entries,
                           std::initializer_list<Word> flags) {
    const SEQREC record = allocate<SEQREC>(SEQREC::size_for(std::ssize(entries)));
    std::ranges::copy(std::array<Word, 2>{71, 72}, record.header().begin());
    record.count() = std::ssize(entries);
    std::ranges::copy(entries, record.entries().begin());
    std::ranges::copy(flags, record.flags().begin());
    standin::add_object(name, HDKIND::sequence, record.id());
    return record.id();
  };
  const Word object = make_sensitivity_block(*this);
  const Word other = plain_record();
  const Word holding = sequence("S1", {object, other, -object}, {7, 8, 9});
  const Word without = sequence("S2", {other}, {5});

  IU_DELSEN(object);
  EXPECT_THAT(Record{holding}.words(), ElementsAre(71, 72, 1, other, 8));
  EXPECT_THAT(Record{without}.words(), ElementsAre(71, 72, 1, other, 5));
  sequence_header_size() = header_size;
}

TEST_F(OtherRecordsTest, ABlockLeavesTheConnectionChainOfItsSection) {
  const Section section{plain_record(16)};
  const BLKREC block{plain_record(60)};
  block.section() = section.id();
  std::vector<Word> entries;
  for (const Word connected : {plain_record(60), block.id(), block.id()}) {
    const BlockConnection entry{plain_record(2)};
    entry.block() = connected;
    if (!entries.empty()) BlockConnection{entries.back()}.next() = entry.id();
    entries.push_back(entry.id());
  }
  section.first_connection() = entries.front();
  section.connection_count() = 3;

  IU_DLCNNB(block.id());
  EXPECT_FALSE(is_live(entries[1]));
  EXPECT_EQ(BlockConnection{entries[0]}.next(), entries[2]);
  EXPECT_EQ(section.connection_count(), 2);

  IU_FCNNCH(section.id());
  EXPECT_FALSE(is_live(entries[0]));
  EXPECT_FALSE(is_live(entries[2]));
  EXPECT_EQ(section.first_connection(), 0);
  EXPECT_EQ(section.connection_count(), 0);
}

}  // namespace
}  // namespace flowdeck
