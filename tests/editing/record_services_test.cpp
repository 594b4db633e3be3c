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

/// Two tables of block inputs, one of this run and one of the run before, with an entry flag record each.
class InputTableTest : public FlowsheetTest {
 protected:
  static constexpr Word kEntries = 4;

  InputTableTest() {
    for (const Word entry : one_to(kEntries)) {
      for (const VariableInputs& table : {now, before}) {
        table.at(VariableInputs::kUnitRecords[0], entry) = holding(10);
        table.at(VariableInputs::kUnitRecords[1], entry) = holding(11);
        table.at(VariableInputs::kRecordField.values, entry) = holding(20);
      }
      now.at(VariableInputs::kActive, entry) = 1;
      for (const auto& field : VariableInputs::kRealFields) before.at(field.flags, entry) = 1;
      for (const auto& field : VariableInputs::kIntegerFields) before.at(field.flags, entry) = 1;
      Record{earlier_flags}.word(entry - 1) = 1;
    }
  }

  /// A new record of one word; records are compared by what they hold.
  static Word holding(Word value) { return store(std::array{value}).id(); }

  static VariableInputs table() {
    constexpr std::array<Word, 21> kIntegerAreas{0,  5,  7,  8,  11, 12, 13, 14, 15, 16, 17,
                                                 18, 19, 20, 21, 22, 24, 25, 26, 27, 28};
    constexpr std::array<Word, 7> kRealAreas{1, 2, 3, 4, 6, 9, 23};
    constexpr Word kHeader = 30;
    const auto made = allocate<VariableInputs>(kHeader + kEntries * std::ssize(kIntegerAreas),
                                               kEntries * std::ssize(kRealAreas));
    // An area's first entry lies in the word before the one that its header word names.
    Word next = kHeader + 1;
    for (const Word area : kIntegerAreas) made.word(area) = std::exchange(next, next + kEntries);
    next = 1;
    for (const Word area : kRealAreas) made.word(area) = std::exchange(next, next + kEntries);
    made.count() = kEntries;
    return made;
  }

  std::vector<Word> field_flags(Word entry) const {
    std::vector<Word> set;
    for (const auto& field : VariableInputs::kRealFields) set.push_back(now.at(field.flags, entry));
    for (const auto& field : VariableInputs::kIntegerFields) set.push_back(now.at(field.flags, entry));
    set.push_back(now.at(VariableInputs::kRecordField.flags, entry));
    return set;
  }

  VariableInputs now = table();
  VariableInputs before = table();
  Word flags = allocate(kEntries).id();
  Word earlier_flags = allocate(kEntries).id();
};

TEST_F(InputTableTest, FlagsTheEntriesAndFieldsThatTheEarlierRunHeldUnchanged) {
  constexpr Word kKey = VariableInputs::kKeys;
  // Entry 1 meets its key first in an earlier entry whose flag is off, and looks no further.
  now.at(kKey, 1) = holding(1);
  before.at(kKey, 1) = holding(1);
  before.at(kKey, 2) = holding(1);
  Record{earlier_flags}.word(0) = 0;
  // Entry 2 has other units: only its integers and its record count, and of those not a changed one or
  // one whose earlier flag is off.
  now.at(kKey, 2) = holding(2);
  before.at(kKey, 3) = holding(2);
  now.at(VariableInputs::kUnitRecords[0], 2) = holding(12);
  now.at(5, 2) = 1;
  before.at(5, 3) = 2;
  before.at(22, 3) = 0;
  // Entry 3 has the same units: a changed real and one whose earlier flag is off stay unflagged, and so
  // does its changed record.
  now.at(kKey, 3) = holding(3);
  before.at(kKey, 4) = holding(3);
  now.real_of(2, 3) = 1.5;
  before.real_of(2, 4) = 2.5;
  before.at(15, 4) = 0;
  now.at(VariableInputs::kRecordField.values, 3) = holding(21);
  // Entry 4 is not active.
  now.at(kKey, 4) = holding(3);
  now.at(VariableInputs::kActive, 4) = 0;

  IU_CMPINVAT(now.id(), before.id(), flags, earlier_flags);

  EXPECT_THAT(Record{flags}.words(), ElementsAre(0, 1, 1, 0));
  // Reals 1 2 3 4 6 9 23, integers 11 5 21 25, the record.
  EXPECT_THAT(field_flags(1), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(field_flags(2), ElementsAre(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1));
  EXPECT_THAT(field_flags(3), ElementsAre(1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0));
  EXPECT_THAT(field_flags(4), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(RecordComparisonTest, SharedWordsAreCopiedByElementNumber) {
  std::ranges::copy(std::array<Word, 5>{1, 2, 3, 4, 5}, IU_WSEM);
  std::array<Word, 3> copied{};
  IU_GETIWSEM(3, 5, copied.data());
  EXPECT_THAT(copied, ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace flowdeck
