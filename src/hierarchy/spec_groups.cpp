// SPEC-GROUP sentences, and the SPEC-CHANGE sentences that name them, as chained records.
#include <array>

#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/sentences.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"SGSMPR", Level::system};

/// The caller's record that the groups hang from.
struct GroupOwner : Record {
  using Record::Record;
  // Nothing here resets the owner's words: groups are appended to the chain that is already there,
  // so the count and the first group must be valid on entry.
  Word& count() const { return word(0); }
  Word& first() const { return word(1); }
  Word& last() const { return word(2); }
};

struct SpecGroup : Link {
  static constexpr Word kSize = 20;
  using Link::Link;
  Word& previous() const { return word(1); }
  // Takes words 2 and 3, which is why the value starts at word 4.
  Name& name() const { return field<Name>(2); }
  Word& value() const { return word(4); }
  Word& record() const { return word(5); }
  Word& change_count() const { return word(7); }
  // Zero until the first change is added. add_change uses that to choose where to link, and so
  // relies on a new record starting with zeroed words.
  Word& first_change() const { return word(8); }
  Word& last_change() const { return word(9); }
  /// A record of one word, for the engine.
  Word& engine_record() const { return word(10); }
};

struct SpecChange : Link {
  static constexpr Word kIntegers = 10;
  // Has to match the gap in ChangeKeyword: kFirstReal is 5 and kFirstFurtherRecord is 8, so rows
  // 5, 6 and 7 are the reals.
  static constexpr Word kReals = 3;
  using Link::Link;
  Word& previous() const { return word(1); }
  Name& group() const { return field<Name>(2); }
  Word& variable() const { return word(4); }
  Word& value() const { return word(5); }
  Word& record() const { return word(6); }
  Word& engine_record() const { return word(7); }
  Word& first_further_record() const { return word(8); }
  Word& second_further_record() const { return word(9); }
};

/// The keywords of the two sentences, by their rows in the sentences' keyword tables.
enum GroupKeyword : Word { kGroupName = 1, kGroupValue, kGroupRecord };
enum ChangeKeyword : Word {
  kChangeGroup = 1,
  kVariable,
  kChangeValue,
  kChangeRecord,
  kFirstReal,
  kFirstFurtherRecord = 8,
  kSecondFurtherRecord
};

/// What the keyword table gives a group whose value was not entered.
Word default_group_value(Word group_row) {
  const Borrowed<TKWTable> keywords{current_sentences()[group_row].keyword_table()};
  return keywords[kGroupValue].integer_default();
}

/// A group without a name keeps its name words unwritten, and is shown with a blank name.
std::string shown_name(const SpecGroup& group) {
  const bool unwritten = group.name().words == std::array<Word, 2>{};
  return unwritten ? blanks(8) : unpack(group.name());
}

// Works in two passes: read_groups builds the groups with their changes, then
// check_every_group_has_changes looks over the finished chain. An error is reported and remembered
// in sound_, but the records already made stay chained to the owner.
class GroupReader {
 public:
  GroupReader(const GroupOwner& owner, const Paragraph& paragraph, Word group_row, Word change_row)
      : owner_(owner), paragraph_(paragraph), group_row_(group_row), change_row_(change_row) {}

  bool sound() const { return sound_; }

  void read_groups() {
    for (const Sentence sentence : paragraph_.sentences()) {
      if (sentence.number() != group_row_) continue;
      // One sentence can hold several entries, counted from 0, and each becomes a group of its
      // own.
      for (Word entry = 0; entry < sentence.entry_count(); ++entry) read_group(sentence, entry);
    }
  }

  void check_every_group_has_changes() {
    for (const SpecGroup group : Chain<SpecGroup>{owner_.first(), owner_.count()}) {
      // A nameless group never has its changes read, so it is reported here as well as in
      // read_group.
      if (group.change_count() != 0) continue;
      kReporter.report(6, Severity::error, line("AT LEAST ONE SPEC-CHANGE SENTENCE MUST BE ENTERED UNDER"),
                       line("EVERY SPEC-GROUP SENTENCE."),
                       line("SENTENCE ", shown_name(group), " HAS NO SPEC-CHANGE SENTENCES"));
      sound_ = false;
    }
  }

 private:
  void read_group(const Sentence& sentence, Word entry) {
    const SpecGroup group = allocate<SpecGroup>(SpecGroup::kSize);
    group.engine_record() = allocate(1).id();
    const Name name = sentence.vector<Name>(kGroupName)[entry];
    // Chained before the name is checked, so a nameless group still counts and stays with the
    // owner. The name is passed separately because the record does not hold it yet.
    chain(group, name);
    const bool named = given(name);
    if (named) {
      group.name() = name;
    } else {
      kReporter.report(1, Severity::error, line("NAME MUST BE SPECIFIED FOR ALL SPEC-GROUP SENTENCES"));
      sound_ = false;
    }
    const Word value = sentence.vector(kGroupValue)[entry];
    group.value() = given(value) ? value : default_group_value(group_row_);
    group.record() = IU_CPYIBD(sentence.vector(kGroupRecord)[entry]);
    // Changes find their group by name, so without a name there is nothing to match.
    if (named) read_changes(group);
  }

  /// Appends the group, after saying so when its name is taken already. Both groups stay.
  void chain(const SpecGroup& group, const Name& name) {
    ++owner_.count();
    owner_.last() = group.id();
    // Ends as the ID of the last group in the chain, or 0 if the chain is empty. That decides
    // whether the new group is linked from its predecessor or from the owner. The new group is
    // linked after the walk, so it is never compared with itself.
    Word last = 0;
    for (const SpecGroup earlier : Chain<SpecGroup>{owner_.first()}) {
      if (earlier.name() == name) {
        // A third group with the same name is reported twice, once for each earlier match.
        kReporter.report(7, Severity::error, line("NAMES OF SPEC-GROUP SENTENCES MUST BE UNIQUE."),
                         line("SENTENCE ", name, " HAS BEEN ENTERED TWICE"));
        sound_ = false;
      }
      last = earlier.id();
    }
    (last != 0 ? SpecGroup{last}.next() : owner_.first()) = group.id();
    group.previous() = last;
  }

  void read_changes(const SpecGroup& group) {
    // The whole paragraph is searched for each group, so a change may stand before or after its
    // group. Two groups that share a name each get their own records of the same changes.
    for (const Sentence sentence : paragraph_.sentences()) {
      if (sentence.number() != change_row_) continue;
      for (Word entry = 0; entry < sentence.entry_count(); ++entry) {
        if (sentence.vector<Name>(kChangeGroup)[entry] != group.name()) continue;
        // The first change without a variable ends the reading for this group; changes already
        // added remain.
        if (!add_change(group, sentence, entry)) return;
      }
    }
  }

  /// Returns whether the group takes further changes.
  bool add_change(const SpecGroup& group, const Sentence& sentence, Word entry) {
    // Counted before the variable is checked, so a group whose single change lacks one is not also
    // reported as having no changes.
    ++group.change_count();
    const SpecChange change = allocate<SpecChange>(SpecChange::kIntegers, SpecChange::kReals);
    (group.first_change() == 0 ? group.first_change() : SpecChange{group.last_change()}.next()) = change.id();
    // Must read last_change before the next statement replaces it. The first change gets 0 here.
    change.previous() = group.last_change();
    group.last_change() = change.id();
    change.group() = group.name();

    const Word variable = sentence.vector(kVariable)[entry];
    const bool has_variable = names_record(variable);
    if (has_variable) {
      change.variable() = IU_CPYIBD(variable);
    } else {
      kReporter.report(3, Severity::error, line("VAR MUST BE ENTERED FOR EVERY SPEC-CHANGE SENTENCE"));
      sound_ = false;
    }
    // Stored as entered; unlike a group's value, it gets no default from the keyword table.
    change.value() = sentence.vector(kChangeValue)[entry];
    change.record() = IU_CPYIBD(sentence.vector(kChangeRecord)[entry]);
    change.engine_record() = allocate(1).id();
    change.first_further_record() = IU_CPYIBD(sentence.vector(kFirstFurtherRecord)[entry]);
    change.second_further_record() = IU_CPYIBD(sentence.vector(kSecondFurtherRecord)[entry]);
    // Real k comes from keyword row 5 + k, so reals 0 to 2 come from rows 5 to 7.
    for (Word real = 0; real < SpecChange::kReals; ++real)
      change.real(real) = sentence.real_vector(kFirstReal + real)[entry];
    // Returned after the remaining fields are filled, so a change without a variable is otherwise
    // complete.
    return has_variable;
  }

  GroupOwner owner_;
  Paragraph paragraph_;
  Word group_row_;
  Word change_row_;
  bool sound_ = true;
};

}  // namespace

// The status ends as -1 if no error was reported and as 2 otherwise.
void IU_SGPROC(const Word& owner, const Word& paragraph, Word& status, const Word& group_row,
               const Word& change_row) noexcept {
  constexpr Word kSound = -1;
  constexpr Word kFaulty = 2;
  const Paragraph stored{paragraph};
  GroupReader reader{GroupOwner{owner}, stored, group_row, change_row};
  status = kSound;
  // A paragraph without sentences adds no groups, but groups already in the owner's chain are
  // still checked below.
  if (stored.sentence_count() != 0) reader.read_groups();
  reader.check_every_group_has_changes();
  status = reader.sound() ? kSound : kFaulty;
}

}  // namespace flowdeck
