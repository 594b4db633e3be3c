/// The chains of blocks and of streams that a flowsheet section keeps.
#pragma once

#include "shared/records/objects.h"
#include "shared/records/streams.h"

namespace flowdeck {

template <class Member>
class SectionChain {
 public:
  SectionChain(Word& first, Word& last) : first_(first), last_(last) {}

  /// The member keeps its own link. A last with nothing found before it gives way to the end of what is
  /// left, or the next member put in would be linked through record 0.
  void take_out(const Member& member) const {
    const Word before = predecessor_of(member);
    if (before != 0) Member{before}.next() = member.next();
    if (first_ == member.id()) first_ = member.next();
    if (last_ != member.id()) return;
    if (before != 0 || first_ == 0) {
      last_ = before;
    } else {
      end_within(member);
    }
  }

  /// For a member about to go: a successor in another section does not become the first, and a last
  /// member is replaced by the one at which the chain from the first stops, whether or not it reached it.
  void drop(const Member& member) const {
    const Word id = member.id();
    if (first_ == id) {
      const Word next = member.next();
      if (!of_section(next, member)) {
        first_ = last_ = 0;
        return;
      }
      first_ = next;
      if (last_ == id) end_within(member);
    } else if (last_ == id) {
      end_before(id);
    } else {
      take_out(member);
    }
  }

  void append(const Member& member) const {
    if (first_ == 0) {
      first_ = member.id();
      member.next() = 0;
    } else {
      member.next() = std::exchange(Member{last_}.next(), member.id());
    }
    last_ = member.id();
  }

 private:
  /// The chain from the first ends at the member that links to `id`, or at one that links to nothing.
  void end_before(Word id) const {
    const auto end = first_of(Chain<Member>{first_},
                              [id](const Member& other) { return other.next() == id || other.next() == 0; });
    last_ = end ? end->id() : 0;
    if (end) end->next() = 0;
  }

  static bool of_section(Word id, const Member& member) {
    return id > 0 && Member{id}.section() == member.section();
  }

  /// For a last member that nothing before it links to: the last member of its section on the chain from
  /// the first, or none when the first is already another section's. A link on into another section is
  /// kept, since that section's chain may run through it.
  void end_within(const Member& member) const {
    if (!of_section(first_, member)) {
      first_ = last_ = 0;
      return;
    }
    const Word id = member.id();
    const auto end = first_of(Chain<Member>{first_}, [&](const Member& other) {
      const Word next = other.next();
      return next == id || !of_section(next, member);
    });
    last_ = end ? end->id() : 0;
    if (end && end->next() == id) end->next() = 0;
  }

  Word predecessor_of(const Member& member) const {
    if (first_ == member.id()) return 0;
    const auto found =
        first_of(Chain<Member>{first_}, [&](const Member& other) { return other.next() == member.id(); });
    return found ? found->id() : 0;
  }

  Word& first_;
  Word& last_;
};

inline SectionChain<BLKREC> blocks_of(Word section) {
  const Section record{section};
  return {record.first_block(), record.last_block()};
}

inline SectionChain<STRREC> streams_of(Word section) {
  const Section record{section};
  return {record.first_stream(), record.last_stream()};
}

/// A section of 0 is none.
inline void move_stream(const STRREC& stream, Word from, Word to) {
  if (from != 0) streams_of(from).take_out(stream);
  stream.section() = to;
  if (to != 0) streams_of(to).append(stream);
}

}  // namespace flowdeck
