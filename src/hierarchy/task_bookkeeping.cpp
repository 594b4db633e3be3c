// Keeping a batch block's lists of active tasks and of variable-group members in step with the input.
#include <algorithm>
#include <array>
#include <vector>

#include "flowdeck/hierarchy.h"
#include "flowdeck/variables.h"
#include "platform/models.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/batch.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

/// Records made in its scope belong to the calculation.
class [[nodiscard]] ForCalculation : Scope {
 public:
  // The mode lasts as long as the object, so it must be a named local declared before the
  // allocation. Scopes should not be nested: the end of the inner one sends 0 while the outer one
  // is still open.
  ForCalculation() { DMS_SIMBEAD(1); }
  ~ForCalculation() { DMS_SIMBEAD(0); }
};

// Asks whether the slot has an entry before indexing the table, so an absent variable counts as 0
// elements.
Word element_count(const VariableTable& table, Word slot) {
  return table.entries().has(slot) ? table[slot].element_count() : 0;
}

bool is_active(const TSKREC& task, const IgnoredObjects& ignored) {
  return !ignored.has(task.id()) && task.is_active();
}

// Reads the tasks without changing them, which lets IU_CHKTASK compare lists without renewing
// value stores as IU_CKTSKCHG does.
std::vector<Word> active_tasks_below(Word level) {
  const IgnoredObjects ignored;
  std::vector<Word> active;
  for (const Word task : objects_below(level, HDKIND::task)) {
    if (is_active(TSKREC{task}, ignored)) active.push_back(task);
  }
  return active;
}

/// A fresh store for what the task sets, with no value kept yet.
void renew_value_store(const TSKREC& task, const VariableTable& table) {
  Word elements = 0;
  for (const Word slot : task.slots()) elements += element_count(table, slot);
  task.element_count() = elements;
  const ForCalculation calculation;
  // Room for 2 words and 4 reals per element. Variables of 3 and 1 elements give 8 words and 16
  // reals, of which the first 8 reals are set to the missing value below.
  const Record store = allocate(2 * elements, 4 * elements);
  task.value_store() = store.id();
  std::ranges::fill(store.reals().first(2 * elements), rmiss());
}

// ---- Members of variable groups ----

struct GroupPair {
  // IU_GETCNTRVG copies pairs straight into a record, so the order of these two fields is also the
  // layout of its list: slot, group, slot, group.
  Word slot;
  Word group;
  bool operator==(const GroupPair&) const = default;
};

// Pairs in the order of the groups and of the slots within each group. The element total counts a
// variable once per pair, so one that belongs to two groups is counted twice.
struct GroupPairs {
  std::vector<GroupPair> pairs;
  Word elements = 0;
};

/// Marks an accessed variable that a variable group accesses.
constexpr Word kGroupMember = -12;
/// Classes of variables whose own object owns them.
constexpr std::array<Word, 2> kOwnObjectClasses{1, 4};

enum class SensorsCount : bool { no, yes };

// Sensors are the one kind whose treatment depends on the caller: IU_CHKVGL counts them and
// IU_GETCNTRVG does not.
bool owner_kind_counts(Word kind, SensorsCount sensors) {
  const NodeKinds kinds = node_kinds();
  const std::array<Word, 6> counted{
      code_of(kinds.block()),      code_of(kinds.transfer_block()), code_of(kinds.calculator_block()),
      code_of(kinds.controller()), code_of(kinds.balance_block()),  kinds.stream()};
  return contains(counted, kind) || (sensors == SensorsCount::yes && kind == code_of(kinds.sensor()));
}

// Climbs from the object's container, so an object directly in the level matches as well as one
// nested deeper.
bool lies_in(Word object, Word level) {
  return first_of(levels_up_from(container_of(object)), [level](Word at) { return at == level; }).has_value();
}

/// The members of variable groups whose variables belong to objects at or below the level.
GroupPairs group_members_below(Word level, SensorsCount sensors) {
  const VariableTable table;
  const PartLayout& layout = table.layout;
  const Entries<Connection> connection_table = connections();
  Word no_connections = 0;
  // IU_ADVARB takes a reference to the first connection word, so an empty table needs a local word
  // to stand in for it.
  Word& connection_words = connection_table.count() > 0 ? *connection_table.first() : no_connections;
  const IgnoredObjects ignored;
  GroupPairs found;
  for (const VARGRP group : variable_groups()) {
    if (ignored.has(group.id())) continue;
    for (const Word slot : group.slots()) {
      // The entry test must come first, because the type is read from the slot's entry.
      if (!table.entries().has(slot) || table[slot].type() != kGroupMember) continue;
      Word owner = 0;
      Word kind = 0;
      Word skip = 0;
      Word unread = 0;
      IU_ADVARB(word_at(layout.first), layout.width, layout.count, word_at(layout.second),
                layout.second_width, layout.second_count, connection_words, connection_table.width(),
                connection_table.count(), slot, 1, owner, kind, skip, unread);
      if (skip != 0 || owner == 0) continue;
      // For these classes the variable's own object replaces the owner found above, and the test
      // of the owner's kind is bypassed.
      if (contains(kOwnObjectClasses, table.details()[slot].object_kind())) {
        owner = table[slot].object();
      } else if (!owner_kind_counts(kind, sensors)) {
        continue;
      }
      // Tested last, once the owner is final.
      if (!lies_in(owner, level)) continue;
      found.pairs.push_back({slot, group.id()});
      found.elements += element_count(table, slot);
    }
  }
  return found;
}

/// A batch block's list of pairs: their count, their element count, their slots, their groups, and a flag
/// for each element, with a real for each element after them.
struct VGLIST : Record {
  using Record::Record;
  Word& pair_count() const { return word(0); }
  Word& element_count() const { return word(1); }
  // The spans are placed by the two counts, so both must be written before any span is used. With
  // 3 pairs and 5 elements, slots are words 2 to 4, groups 5 to 7 and flags 8 to 12.
  std::span<Word> slots() const { return words(2, pair_count()); }
  std::span<Word> groups() const { return words(2 + pair_count(), pair_count()); }
  std::span<Word> element_flags() const { return words(2 + 2 * pair_count(), element_count()); }
};

// Zero means the same pairs in the same order. Otherwise the result is the change in length, so 3
// pairs found against 5 listed give -2, or 1 if the lengths agree but a pair differs. Without an
// old list it is the number of pairs found.
Word difference_between(const GroupPairs& found, Word old_list) {
  const Word count = std::ssize(found.pairs);
  if (!names_record(old_list)) return count;
  const VGLIST old{old_list};
  if (count != old.pair_count()) return count - old.pair_count();
  for (Word k = 0; k < count; ++k) {
    if (found.pairs[k] != GroupPair{old.slots()[k], old.groups()[k]}) return 1;
  }
  return 0;
}

Word make_pair_list(const GroupPairs& found) {
  const VariableTable table;
  const Word count = std::ssize(found.pairs);
  const ForCalculation calculation;
  const auto list = allocate<VGLIST>(found.elements + 2 * count + 2, found.elements);
  // The counts go in first because slots(), groups() and element_flags() compute their places from
  // them.
  list.pair_count() = count;
  list.element_count() = found.elements;
  Word element = 0;
  for (Word k = 0; k < count; ++k) {
    list.slots()[k] = found.pairs[k].slot;
    list.groups()[k] = found.pairs[k].group;
    const Word elements = element_count(table, found.pairs[k].slot);
    // Elements of a variable with more than one element are flagged 1, and a single element 0.
    // Variables of 1 and 3 elements give the flags 0, 1, 1, 1.
    std::ranges::fill(list.element_flags().subspan(element, elements), elements > 1 ? 1 : 0);
    element += elements;
  }
  return list.id();
}

}  // namespace

void IU_CKTSKCHG(const Word& level, Word& active_tasks) noexcept {
  const Word start = level;
  const VariableTable table;
  const IgnoredObjects ignored;
  std::vector<Word> active;
  for (const Word id : objects_below(start, HDKIND::task)) {
    const TSKREC task{id};
    // Done before the activity test, so a changed task gets a new store even if it is inactive or
    // ignored. Clearing the mark keeps the next call from discarding the values again.
    if (task.changed() == 1) {
      renew_value_store(task, table);
      task.changed() = 0;
    }
    if (is_active(task, ignored)) active.push_back(id);
  }
  // The old list is released in either case; with no active task the caller is left with 0 instead
  // of an empty record.
  if (active_tasks != 0) DMS_FREEBD(active_tasks);
  active_tasks = 0;
  if (active.empty()) return;
  const ForCalculation calculation;
  active_tasks = store(active).id();
}

void IU_CHKTASK(const Word& batch_block, Word& differs) noexcept {
  const BATBLK block{batch_block};
  const auto listed = words_of(block.sequential_tasks());
  const std::vector<Word> active = active_tasks_below(container_of(block.id()));
  const bool missing = std::ranges::any_of(active, [&listed](Word task) { return !contains(listed, task); });
  // Order does not matter, only membership and length. The length test catches a listed task that
  // is no longer active, which the search for missing tasks cannot see.
  differs = missing || std::ssize(active) != std::ssize(listed) ? 1 : 0;
}

void IU_CHKVGL(const Word& batch_block, const Word& mode, Word& list, Word& total,
               Word& difference) noexcept {
  constexpr Word kCompareOnly = 1;
  const Word id = batch_block;
  const Word wanted = mode;
  total = difference = 0;
  if (id == 0) return;
  const BATBLK block{id};
  const GroupPairs found = group_members_below(container_of(id), SensorsCount::yes);
  total = found.elements;
  difference = difference_between(found, block.group_pairs());
  // A comparison sets the total and the difference but leaves the caller's list and the block
  // untouched.
  if (wanted == kCompareOnly) return;
  // The block's own list is reused if nothing changed. With no pairs found, the difference can be
  // 0 because the block has no list at all, so that case goes on to make an empty one.
  if (difference == 0 && !found.pairs.empty()) {
    list = block.group_pairs();
    return;
  }
  // This frees the record that an earlier call may have handed out, so callers must take the new
  // ID from the list argument.
  if (names_record(block.group_pairs())) DMS_FREEBD(block.group_pairs());
  block.group_pairs() = make_pair_list(found);
  list = block.group_pairs();
}

void IU_GETCNTRVG(const Word& level, Word& list, Word& total) noexcept {
  constexpr Word kFirstRoom = 10;
  const GroupPairs found = group_members_below(level, SensorsCount::no);
  // Doubles until the pairs fit: 23 pairs take room for 40, which is 80 words. The total returned
  // below counts elements, not pairs.
  Word room = kFirstRoom;
  while (room < std::ssize(found.pairs)) room *= 2;
  const Record pairs = allocate(2 * room);
  std::ranges::copy(found.pairs, pairs.fields<GroupPair>(0, room).begin());
  list = pairs.id();
  total = found.elements;
}

void IU_BACFGWARN(const Name& routine, const Word& level, const Word& count, const Real& time) noexcept {
  constexpr Word kTimeUnits = 24;
  const Word level_word = level;
  // Only an answer of 0 holds this warning back.
  const Reporter reporter = Reporter{routine, &level_word}.taking_any_answer();
  // A nonzero count ends the call before the reporter is even asked.
  if (count != 0 || !reporter.wants(1, Severity::warning)) return;
  Real shown = 0;
  UnitLabel unit;
  Word unread = 0;
  ZREP_RCONV1(kTimeUnits, time, shown, unit, 10, 0, unread);
  Message{line("No active unit procedure is detected. The simulation ", "will run to"),
          line("the maximum integration time of ", marked(fixed(shown, 11, 4)), " ", marked(unit))}
      .print();
}

}  // namespace flowdeck
