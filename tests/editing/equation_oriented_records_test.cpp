#include "flowdeck/editing.h"
#include "flowsheet_fixture.h"
#include "shared/hierarchy.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The equation-oriented records of a block, each with all that it owns, and the port library's routines.
class EquationOrientedRecordsTest : public FlowsheetTest {
 protected:
  static constexpr Word kForm = 5;

  EquationOrientedRecordsTest() {
    standin::provide_routine("CRALVET", "SMEO_DESTROYPORT", [this](standin::Slots slots) {
      destroyed = {slots.at(0), slots.at(1), slots.at(2), slots.at(3)};
    });
    standin::provide_routine("CRALVET", "SMEO_GET_CNTRFRM_F", [this](standin::Slots slots) {
      asked_level = slots.at(0);
      slots.at(1) = kForm;
    });
    standin::provide_routine("CRALVET", "SMEO_REMOVE_CONN_F", [this](standin::Slots slots) {
      removed.emplace_back(&slots.at<char>(1), slots.by_value(9));
      EXPECT_EQ(slots.at(0), kForm);
      EXPECT_EQ(slots.at(2), 32);
    });
  }

  /// Areas of two elements at the positions, from 1, that the header words give; the second is missing.
  Word parallel_arrays(Word size, std::initializer_list<Word> position_words, Word count_word) {
    Record record = allocate(size, 2);
    record.word(count_word) = 2;
    Word position = size;
    record.resize(size + 2 * std::ssize(position_words), 2);
    for (const Word header : position_words) {
      record.word(header) = position + 1;
      record.word(position) = elements.emplace_back(plain_record());
      record.word(position + 1) = imiss();
      position += 2;
    }
    return record.id();
  }

  /// A connection node, a plain node, and a sub-node of the connection.
  static Word connections() {
    const Record chain = allocate(2);
    const Record connection = allocate(14);
    const Record plain = allocate(14);
    const Record part = allocate(10);
    chain.word(0) = 2;
    chain.word(1) = connection.id();
    connection.word(0) = plain.id();
    connection.word(6) = 1;
    connection.field<Name>(12) = Name{"LINK"};
    connection.word(7) = 1;
    connection.word(8) = part.id();
    for (const Record& node : {connection, plain}) {
      for (const Word owned : {5, 10}) node.word(owned) = plain_record();
    }
    for (const Word owned : {4, 6, 7, 8, 9}) part.word(owned) = plain_record();
    return chain.id();
  }

  /// Made before the call, so `records_left_by` does not see them.
  std::vector<Word> elements;
  std::vector<Word> destroyed;
  Word asked_level = 0;
  std::vector<std::string> removed;
};

TEST_F(EquationOrientedRecordsTest, AreFreedAfterThePortLibraryHasLetGoOfThem) {
  const Word block = plain_record(60);
  const std::array<Word, 8> records{plain_record(), parallel_arrays(30, {0, 7, 8, 10}, 29),
                                    plain_record(), parallel_arrays(12, {1, 7, 9, 10}, 11),
                                    plain_record(), plain_record(),
                                    connections(),  parallel_arrays(6, {0, 4}, 5)};
  const std::vector<Word> left =
      records_left_by([&] { std::apply([&](auto... word) { IU_DLEOSENT(block, 1, word...); }, records); });
  EXPECT_THAT(left, IsEmpty());
  ASSERT_EQ(elements.size(), 10U);
  for (const Word element : elements) EXPECT_FALSE(is_live(element)) << element;
  EXPECT_THAT(destroyed, ElementsAre(block, 1, records[3], records[4]));
  EXPECT_EQ(asked_level, current_level());
  EXPECT_THAT(removed, ElementsAre(std::string("LINK").append(28, ' ')));
}

TEST_F(EquationOrientedRecordsTest, WithoutRecordsNothingIsCalled) {
  const Word block = plain_record(60);
  IU_DLEOSENT(block, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_THAT(destroyed, IsEmpty());
  EXPECT_EQ(asked_level, 0);
}

}  // namespace
}  // namespace flowdeck
