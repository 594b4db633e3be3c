#include <vector>

#include "flowdeck/hierarchy.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/sentences.h"
#include "standin/tables.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Word kGroupRow = 1;
constexpr Word kChangeRow = 2;
constexpr Word kDefaultValue = 17;

class SpecGroupsTest : public EngineTest {
 protected:
  struct Group {
    Name name;
    Word value;
    Word record = 0;
  };
  struct Change {
    Name group;
    Word variable;
    Word value = 0;
    Real first_real = 0;
    std::array<Word, 3> records{};  ///< Those of keywords 4, 8 and 9.
  };

  SpecGroupsTest() {
    standin::define_keywords(
        40,
        {{.keyword = "NAME"}, {.keyword = "VALUE", .integer_default = kDefaultValue}, {.keyword = "RECORD"}});
    standin::define_keywords(41, {{.keyword = "NAME"}, {.keyword = "VAR"}});
    tables().sentences() = standin::define_sentences(42, {{.keyword = "SPEC-GROUP", .keyword_table = 40},
                                                          {.keyword = "SPEC-CHANGE", .keyword_table = 41}});
  }

  static Word vector(const std::vector<Word>& words) { return store(words).id(); }

  static Sentence sentence(Word number, Word entries, Word rows) {
    const auto made = allocate<Sentence>(Sentence::packed_size_for(rows));
    made.number() = number;
    made.entry_count() = entries;
    return made;
  }

  void add(const std::vector<Group>& groups) {
    std::vector<Word> names;
    std::vector<Word> values;
    std::vector<Word> records;
    for (const Group& group : groups) {
      names.insert(names.end(), group.name.words.begin(), group.name.words.end());
      values.push_back(group.value);
      records.push_back(group.record);
    }
    const Sentence made = sentence(kGroupRow, std::ssize(groups), 3);
    made.vector_id(1) = vector(names);
    made.vector_id(2) = vector(values);
    made.vector_id(3) = vector(records);
    chain(made);
  }

  void add(const std::vector<Change>& changes) {
    std::vector<Word> names;
    std::vector<Word> variables;
    std::vector<Word> values;
    std::array<std::vector<Word>, 3> records;
    const RealRecord reals = allocate_reals(std::ssize(changes));
    for (std::size_t k = 0; k < changes.size(); ++k) {
      names.insert(names.end(), changes[k].group.words.begin(), changes[k].group.words.end());
      variables.push_back(changes[k].variable);
      values.push_back(changes[k].value);
      for (std::size_t r = 0; r < records.size(); ++r) records[r].push_back(changes[k].records[r]);
      reals.real(static_cast<Word>(k)) = changes[k].first_real;
    }
    const Sentence made = sentence(kChangeRow, std::ssize(changes), 9);
    made.vector_id(1) = vector(names);
    made.vector_id(2) = vector(variables);
    made.vector_id(3) = vector(values);
    made.vector_id(4) = vector(records[0]);
    made.vector_id(8) = vector(records[1]);
    made.vector_id(9) = vector(records[2]);
    made.vector_id(5) = reals.id();
    made.vector_id(6) = made.vector_id(7) = allocate_reals(std::ssize(changes)).id();
    chain(made);
  }

  Word process() {
    Word status = 0;
    IU_SGPROC(owner.id(), paragraph.id(), status, kGroupRow, kChangeRow);
    return status;
  }

  std::vector<Record> groups() const {
    std::vector<Record> found;
    for (Word next = owner.word(1); next != 0; next = Record{next}.word(0)) found.emplace_back(next);
    return found;
  }

  Record owner = allocate(3);
  Paragraph paragraph = allocate<Paragraph>(Paragraph::kSize);

 private:
  void chain(const Sentence& made) {
    (paragraph.sentence_count() == 0 ? paragraph.first_sentence()
                                     : Sentence{paragraph.last_sentence()}.next()) = made.id();
    paragraph.last_sentence() = made.id();
    ++paragraph.sentence_count();
  }
};

TEST_F(SpecGroupsTest, ChangesJoinEveryGroupOfTheirNameAsCopies) {
  const Word data = store(std::vector<Word>{5, 6}).id();
  const Word variable = store(std::vector<Word>{8}).id();
  add(std::vector<Group>{{"G1", 4, data}, {"G2", imiss()}});
  add(std::vector<Group>{{"G1", 9}});
  const std::array<std::vector<Word>, 3> kFurther{{{41}, {81}, {91, 92}}};
  const std::array<Word, 3> further{store(kFurther[0]).id(), store(kFurther[1]).id(),
                                    store(kFurther[2]).id()};
  add(std::vector<Change>{{"G9", variable}, {"G1", variable, 3, 2.5, further}, {"G2", variable}});

  // The table read for G2's default goes back.
  EXPECT_THAT(tables_kept_by([&] { EXPECT_EQ(process(), 2); }), testing::IsEmpty());
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("SGSMPR", 7, Severity::error,
                                    "NAMES OF SPEC-GROUP SENTENCES MUST BE UNIQUE. SENTENCE G1 HAS "
                                    "BEEN ENTERED TWICE")));
  const std::vector<Record> chained = groups();
  ASSERT_EQ(chained.size(), 3U);
  EXPECT_THAT(owner.words(), ElementsAre(3, chained[0].id(), chained[2].id()));
  EXPECT_THAT(chained[1].words(0, 2), ElementsAre(chained[2].id(), chained[0].id()));
  EXPECT_EQ(chained[0].word(4), 4);
  EXPECT_EQ(chained[1].word(4), kDefaultValue);
  EXPECT_NE(chained[0].word(5), data);
  EXPECT_THAT(Record{chained[0].word(5)}.words(), ElementsAre(5, 6));
  for (const Record& group : {chained[0], chained[2]}) {
    EXPECT_EQ(group.field<Name>(2), Name{"G1"});
    ASSERT_EQ(group.word(7), 1);
    const Record change{group.word(8)};
    EXPECT_EQ(group.word(9), change.id());
    EXPECT_EQ(change.field<Name>(2), Name{"G1"});
    EXPECT_NE(change.word(4), variable);
    EXPECT_THAT(Record{change.word(4)}.words(), ElementsAre(8));
    EXPECT_EQ(change.word(5), 3);
    EXPECT_EQ(change.real(0), 2.5);
    // Keywords 4, 8 and 9 go to words 6, 8 and 9, each as a copy.
    const std::array<Word, 3> copies{change.word(6), change.word(8), change.word(9)};
    for (std::size_t r = 0; r < copies.size(); ++r) {
      EXPECT_NE(copies[r], further[r]);
      const auto words = Record{copies[r]}.words();
      EXPECT_EQ(std::vector<Word>(words.begin(), words.end()), kFurther[r]);
    }
  }
}

TEST_F(SpecGroupsTest, EveryFaultIsReportedAndTheGroupsStay) {
  const Word variable = store(std::vector<Word>{8}).id();
  add(std::vector<Group>{{no_id(), 1}, {"G2", 1}, {"G3", 1}});
  add(std::vector<Change>{{"G3", 0}, {"G3", variable}});

  EXPECT_EQ(process(), 2);
  EXPECT_THAT(
      messages(),
      ElementsAre(IsMessage("SGSMPR", 1, Severity::error, "NAME MUST BE SPECIFIED FOR ALL SPEC-GROUP"),
                  IsMessage("SGSMPR", 3, Severity::error, "VAR MUST BE ENTERED FOR EVERY SPEC-CHANGE"),
                  IsMessage("SGSMPR", 6, Severity::error,
                            "AT LEAST ONE SPEC-CHANGE SENTENCE MUST BE ENTERED UNDER EVERY SPEC-GROUP "
                            "SENTENCE. SENTENCE HAS NO SPEC-CHANGE SENTENCES"),
                  IsMessage("SGSMPR", 6, Severity::error, "SENTENCE G2 HAS NO SPEC-CHANGE SENTENCES")));
  const std::vector<Record> chained = groups();
  ASSERT_EQ(chained.size(), 3U);
  EXPECT_THAT(chained[0].words(2, 2), ElementsAre(0, 0));
  EXPECT_EQ(chained[0].word(7), 0);
  EXPECT_EQ(chained[2].word(7), 1);
  EXPECT_EQ(Record{chained[2].word(8)}.word(4), 0);
}

TEST_F(SpecGroupsTest, AMissingOrNegativeVarCountsAsNone) {
  add(std::vector<Group>{{"G1", 1}, {"G2", 1}});
  add(std::vector<Change>{{"G1", imiss()}, {"G2", -5}});
  EXPECT_EQ(process(), 2);
  EXPECT_THAT(messages(), ElementsAre(IsMessage("SGSMPR", 3, Severity::error, "VAR MUST BE ENTERED"),
                                      IsMessage("SGSMPR", 3, Severity::error, "VAR MUST BE ENTERED")));
  for (const Record& group : groups()) EXPECT_EQ(Record{group.word(8)}.word(4), 0);
}

TEST_F(SpecGroupsTest, SoundGroupsLeaveTheStatusAtMinusOne) {
  add(std::vector<Group>{{"G1", 1}});
  add(std::vector<Change>{{"G1", store(std::vector<Word>{8}).id()}});
  EXPECT_EQ(process(), -1);
  EXPECT_THAT(messages(), IsEmpty());

  const Paragraph empty = allocate<Paragraph>(Paragraph::kSize);
  const Record other = allocate(3);
  Word status = 0;
  IU_SGPROC(other.id(), empty.id(), status, kGroupRow, kChangeRow);
  EXPECT_EQ(status, -1);
  EXPECT_THAT(other.words(), ElementsAre(0, 0, 0));
}

}  // namespace
}  // namespace flowdeck
