/// The chains of blocks and of streams that a flowsheet section keeps.
#pragma once

#include "shared/records/objects.h"
#include "shared/records/streams.h"

namespace flowdeck {

template <class Member>
class SectionChain {
 public:
  SectionChain(Word& first, Word& last) : first_(first), last_(last) {}

  /// The member keeps its own link.
  void take_out(const Member& member) const {
    const Word before = predecessor_of(member);
    if (before != 0) Member{before}.next() = member.next();
    if (first_ == member.id()) first_ = member.next();
    if (last_ == member.id()) last_ = before;
  }

  /// As `take_out`, but a successor in another section does not become the first or follow the last.
  void drop(const Member& member) const {
    const bool was_first = first_ == member.id();
    const bool was_last = last_ == member.id();
    take_out(member);
    if (was_first && (first_ == 0 || Member{first_}.section() != member.section())) first_ = last_ = 0;
    if (was_last && last_ != 0) Member{last_}.next() = 0;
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
