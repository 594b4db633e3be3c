// Lists of names and chains of records, for the deleters and the engine.

#include <algorithm>
#include <vector>

#include "flowdeck/input.h"
#include "shared/record.h"

namespace flowdeck {
namespace {

enum class Search : Word { absent = 1, found = 2 };

struct NamedEntry : Entry {
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
};

struct CountedEntries : Record {
  CountedEntries(const Record& record, Word offset, Word width)
      : Record(record), offset_(offset), width_(width) {}
  Word& count() const { return word(0); }
  Entries<NamedEntry> entries() const { return {address(offset_), width_, count()}; }

  /// Closes the gap, but leaves the record its size.
  void erase(const NamedEntry& entry) const {
    // The end of the source comes from the count, so the count may go down only after the copy.
    // With offset 1, width 3 and four entries, erasing the second moves words 7 to 12 down to 4 to
    // 9.
    std::copy(entry.address() + width_, address(offset_ + count() * width_), entry.address());
    --count();
  }

 private:
  Word offset_;
  Word width_;
};

struct DoubleLink : Record {
  using Record::Record;
  Word& previous() const { return word(0); }
  Word& next() const { return word(1); }
};

}  // namespace

void IU_CHEKST(const Word& first_word, const Word& second_word, const Word& list, const Word& count,
               Word& status, Word& position) noexcept {
  Name name;
  name.words = {first_word, second_word};
  const Word found = count > 0 ? position_in(Record{list}.fields<Name>(0, count), name) : 0;
  status = code_of(found != 0 ? Search::found : Search::absent);
  // An absent name leaves the caller's position as it was.
  if (found != 0) position = found;
}

Word IU_ISBDNO(const Word& id) noexcept {
  const Word slot = id % id_base();
  // Only slots from 1 to the highest are looked up; any other ID counts as not in use.
  if (slot <= 0 || slot > highest_slot()) return 0;
  Word in_use = 0;
  Word work = 0;
  DMS_ATLOOK(slot, work, in_use, work, work, work, work, work);
  return in_use > 0 ? 1 : 0;
}

void IU_NBLCRM(const Word& id, Word& location, const Word& offset, const Word& width, const Word& name_count,
               const Name* names) noexcept {
  // The names may be those in the list itself, which move as entries go.
  const std::vector<Name> unwanted(names, names + std::max<Word>(name_count, 0));
  CountedEntries list{Record{At{location}, id}, offset, width};
  Word freed_words = 0;
  for (const Name& name : unwanted) {
    // The entries are read anew for each name, since a removal shifts them and lowers the count. A
    // name given twice removes two entries that bear it.
    const auto entry = first_of(list.entries(), [&](const NamedEntry& each) { return each.name() == name; });
    if (!entry) continue;
    freed_words += std::ssize(entry->words());
    list.erase(*entry);
  }
  if (freed_words == 0) return;
  list.resize(list.size() - freed_words);
  // The caller's location is renewed after the resize, and stays untouched when nothing was
  // removed.
  location = list.location();
}

void IU_RCHAIN(Word& tail, Word& head, const Word& /*id*/, const Word& location) noexcept {
  const DoubleLink record{At{location}};
  // Both links are copied before a neighbour is changed. A link of 0 marks an end of the chain,
  // where the head or tail takes the change instead: a sole record, with 0 and 0, leaves both at
  // 0.
  const Word previous = record.previous();
  const Word next = record.next();
  (previous == 0 ? head : DoubleLink{previous}.next()) = next;
  (next == 0 ? tail : DoubleLink{next}.previous()) = previous;
}

}  // namespace flowdeck
