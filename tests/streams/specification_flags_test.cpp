// What a SUBSTREAM sentence gives anew over a seeded substream. Merge mode 1, which alone asks for it, is
// never reached from input, so the flags are taken straight from sentence records.
#include "stream_fixture.h"
#include "streams/stream_paragraph.h"

namespace flowdeck {
namespace {

class SpecificationFlagsTest : public StreamParagraphTest {
 protected:
  /// A SUBSTREAM sentence with a value in each of the rows, followed by sentences of the numbers.
  static Sentence sentence(const std::vector<Word>& rows, const std::vector<Word>& following = {}) {
    const Sentence first = allocate<Sentence>(Sentence::size_for(13));
    first.number() = code_of(StreamSentence::substream);
    for (const Word row : rows) first.count(row) = 1;
    Word* link = &first.next();
    for (const Word number : following) {
      const Sentence later = allocate<Sentence>(Sentence::size_for(1));
      later.number() = number;
      *link = later.id();
      link = &later.next();
    }
    return first;
  }

  static std::array<Word, 5> flags(const Sentence& given, ComponentKind type = ComponentKind::conventional) {
    const SpecificationFlags found = STFLAG(given, type);
    return {found.given_anew, found.total, found.third, found.fourth, found.keeps_option};
  }
};

TEST_F(SpecificationFlagsTest, EachRowOfTheSentenceSetsItsFlag) {
  using enum ComponentKind;
  struct Case {
    ComponentKind type;
    std::vector<Word> rows;
    std::array<Word, 5> flags;
  };
  const Case cases[] = {
      {conventional, {}, {0, 0, 0, 0, 0}},         {conventional, {1}, {1, 0, 0, 0, 0}},
      {conventional, {3}, {1, 1, 0, 0, 0}},        {conventional, {3, 4}, {1, 2, 0, 0, 0}},
      {conventional, {5}, {1, 0, 1, 0, 0}},        {conventional, {6}, {1, 0, 0, 1, 0}},
      {conventional, {13}, {0, 0, 0, 0, 1}},       {nonconventional, {2}, {1, 0, 0, 0, 0}},
      {nonconventional, {3}, {1, 2, 0, 0, 0}},     {nonconventional, {4}, {1, 0, 1, 0, 0}},
      {nonconventional, {5}, {1, 0, 0, 1, 0}},     {nonconventional, {9}, {0, 0, 0, 0, 1}},
      {nonconventional, {6, 13}, {0, 0, 0, 0, 0}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(testing::PrintToString(given.rows));
    EXPECT_EQ(flags(sentence(given.rows), given.type), given.flags);
  }
  // A row given twice over is not a value given.
  const Sentence twice = sentence({});
  twice.count(1) = 2;
  EXPECT_EQ(flags(twice), (std::array<Word, 5>{}));
}

TEST_F(SpecificationFlagsTest, ComponentValuesOfTheSubstreamCountAsGivenAnew) {
  const std::pair<std::vector<Word>, Word> cases[] = {{{2}, 1},    {{6, 7, 5}, 1}, {{9, 10}, 0},
                                                      {{1, 2}, 0}, {{8, 3}, 0},    {{13, 4}, 1}};
  for (const auto& [following, given_anew] : cases) {
    SCOPED_TRACE(testing::PrintToString(following));
    EXPECT_EQ(STFLAG(sentence({}, following), ComponentKind::conventional).given_anew, given_anew);
  }
}

TEST_F(SpecificationFlagsTest, TheSeedGivesWayToWhatIsGivenAnew) {
  const auto seeded = [] {
    Seed seed;
    const Record integers = allocate(kSubstreamIntegers);
    integers.field<Name>(0) = "NOFLASH";
    const RealRecord reals = allocate_reals(kSubstreamReals);
    reals.real(2) = 4;
    seed.substream = {integers.id(), reals.id()};
    return seed;
  };
  const auto option = [](const Seed& seed) { return Record{seed.substream.integers}.field<Name>(0); };
  const auto total = [](const Seed& seed) { return RealRecord{seed.substream.reals}.real(2); };

  Seed seed = seeded();
  give_way(seed, 2, ComponentKind::conventional, {.given_anew = 1, .total = 2});
  EXPECT_EQ(option(seed), Name{"2-PHASE"});
  EXPECT_EQ(total(seed), rmiss());

  seed = seeded();
  give_way(seed, 3, ComponentKind::conventional, {.given_anew = 1, .total = 1, .keeps_option = 1});
  EXPECT_EQ(option(seed), Name{"NOFLASH"});
  EXPECT_EQ(total(seed), 4);

  // A phase code of free water, or a nonconventional total, stays as it is.
  seed = seeded();
  give_way(seed, 12, ComponentKind::nonconventional, {.given_anew = 1, .total = 2});
  EXPECT_EQ(option(seed), Name{"NOFLASH"});
  EXPECT_EQ(total(seed), 4);
}

}  // namespace
}  // namespace flowdeck
