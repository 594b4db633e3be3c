#include "editing/records.h"
#include "flowdeck/editing.h"
#include "flowsheet_fixture.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;

class UserTearTest : public FlowsheetTest {
 protected:
  static void add(Word stream) { IU_USRTRS(-1, stream); }
  static std::vector<Word> listed() {
    Word count = 0;
    IU_USRTRS(0, count);
    std::vector<Word> streams;
    for (Word entry = 1; entry <= count; ++entry) {
      Word stream = 0;
      IU_USRTRS(entry, stream);
      streams.push_back(stream);
    }
    return streams;
  }
};

TEST_F(UserTearTest, TheListGrowsByDoubling) {
  for (Word stream = 1; stream <= 21; ++stream) add(stream);
  const TEARLS list{flowsheet_options().user_tears()};
  EXPECT_EQ(list.capacity(), 40);
  EXPECT_EQ(list.size(), 82);
  EXPECT_EQ(listed().size(), 21);
}

TEST_F(UserTearTest, AStreamIsKnownWithoutItsSign) {
  for (const Word stream : {11, 12, 13, 14, 15}) add(stream);
  add(-12);
  Word removed = -12;
  IU_USRTRS(-2, removed);
  EXPECT_THAT(listed(), ElementsAre(11, 15, 13, 14));
  Word beyond = 7;
  IU_USRTRS(7, beyond);
  EXPECT_EQ(beyond, 0);
}

TEST_F(UserTearTest, InfoIsKeptPerStream) {
  Word info = 0;
  IU_USTINFO(0, 11, info);
  EXPECT_EQ(info, -1);
  add(11);
  info = 4;
  IU_USTINFO(1, -11, info);
  info = 0;
  IU_USTINFO(0, 11, info);
  EXPECT_EQ(info, 4);
}

class RecordComparisonTest : public FlowsheetTest {};

TEST_F(RecordComparisonTest, RecordsAreEqualWordForWord) {
  const Word first = store(std::array<Word, 3>{1, 2, 3}).id();
  const Word prefix = store(std::array<Word, 2>{1, 2}).id();
  EXPECT_EQ(IU_CMPIBD(first, first), -1);
  EXPECT_EQ(IU_CMPIBD(first, prefix), 0);
  EXPECT_EQ(IU_CMPIBD(imiss(), imiss()), -1);
  EXPECT_EQ(IU_CMPIBD(imiss(), first), 0);
  const Word copy = IU_CPYIBD(first);
  EXPECT_NE(copy, first);
  EXPECT_EQ(IU_CMPIBD(first, copy), -1);
  EXPECT_THAT(records_left_by([] { EXPECT_EQ(IU_CPYIBD(imiss()), 0); }), testing::IsEmpty());
}

TEST_F(RecordComparisonTest, DistinctNamesAreNumberedInOrder) {
  constexpr Word kNames = 20;
  constexpr Word kNumbers = 30;
  Record names = allocate(40, 1);
  names.word(11) = 5;
  names.word(0) = kNames + 1;
  names.word(7) = kNumbers + 1;
  const std::array<Name, 5> given{Name{"N1"}, Name{"N2"}, Name{"N1"}, kMissingName, Name{"N3"}};
  std::ranges::copy(given, names.fields<Name>(kNames, 5).begin());
  Word table = 0;
  IU_PROPRT(names.id(), table);
  EXPECT_THAT(names.words(kNumbers, 5), ElementsAre(1, 2, 1, 1, 3));
  EXPECT_THAT(Record{table}.words(0, 2), ElementsAre(3, 3));
  EXPECT_EQ(Record{table}.size(), 11);
}

TEST_F(RecordComparisonTest, SharedWordsAreCopiedByElementNumber) {
  std::ranges::copy(std::array<Word, 5>{1, 2, 3, 4, 5}, IU_WSEM);
  std::array<Word, 3> copied{};
  IU_GETIWSEM(3, 5, copied.data());
  EXPECT_THAT(copied, ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace flowdeck
