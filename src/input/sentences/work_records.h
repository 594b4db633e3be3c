/// The growing records in which the values of a paragraph's sentences are gathered.
#pragma once

#include "flowdeck/areas.h"
#include "shared/record.h"

namespace flowdeck {

enum class RecordKind : Word { integer = 1, real = 2 };

/// A record that is only ever appended to. Offsets count from 0.
class WorkRecord : Words {
 public:
  WorkRecord(Word number, RecordKind kind) : Words(IU_GSNCOM + 4 * (number - 1)), kind_(kind) {}

  Word& id() const { return word(0); }
  Word& location() const { return word(1); }
  Word& used() const { return word(3); }
  /// Stale after the next `reserve`.
  Words contents() const { return Words{&word_at(location())}; }

  void create() const;
  /// Appends words that read 0, and returns the offset of the first.
  Word reserve(Word count) const;

 private:
  Word& capacity() const { return word(2); }

  RecordKind kind_;
};

/// The record that a word points into. Positions are relative to that record until the hand-over.
enum class Target : Word { real_vectors = -1, none = 0, integer_vectors = 1 };

struct Pointer {
  Target target;
  Word offset;
};

/// An integer work record with a second one that says which of its words are positions.
struct FlaggedRecord {
  WorkRecord values;
  WorkRecord flags;

  Word& operator[](Word offset) const { return values.contents().word(offset); }
  Target& target(Word offset) const { return flags.contents().field<Target>(offset); }

  Word reserve(Word count) const {
    flags.reserve(count);
    return values.reserve(count);
  }
  void point(Word offset, Pointer pointer) const {
    (*this)[offset] = pointer.offset + 1;
    target(offset) = pointer.target;
  }
  Pointer pointer_at(Word offset) const { return {target(offset), (*this)[offset] - 1}; }

  void append(Word value) const { (*this)[reserve(1)] = value; }
  void append(Pointer pointer) const { point(reserve(1), pointer); }
};

// The integer result is the index followed by the integer vectors; the real one is made likewise.
inline FlaggedRecord index_words() { return {{1, RecordKind::integer}, {5, RecordKind::integer}}; }
inline FlaggedRecord integer_vectors() { return {{2, RecordKind::integer}, {6, RecordKind::integer}}; }
inline WorkRecord real_scalars() { return {3, RecordKind::real}; }
inline WorkRecord real_vectors() { return {4, RecordKind::real}; }

/// The words that one value takes.
template <class T>
inline constexpr Word kWordsOf = sizeof(T) / sizeof(Word);  // NOLINT(bugprone-sizeof-expression)

/// Makes room for values in the vector record of their type.
template <class T>
Pointer reserve_vector(Word count) {
  if constexpr (std::is_same_v<T, Real>) return {Target::real_vectors, real_vectors().reserve(count)};
  return {Target::integer_vectors, integer_vectors().reserve(count * kWordsOf<T>)};
}

template <class T>
std::span<T> vector_at(Pointer pointer, Word count) {
  const WorkRecord record =
      pointer.target == Target::real_vectors ? real_vectors() : integer_vectors().values;
  return record.contents().fields<T>(pointer.offset, count);
}

/// Makes room for one value outside the vectors.
template <class T>
T& reserve_scalar() {
  constexpr bool kIsReal = std::is_same_v<T, Real>;
  const Word offset = kIsReal ? real_scalars().reserve(1) : index_words().reserve(kWordsOf<T>);
  return (kIsReal ? real_scalars() : index_words().values).contents().template field<T>(offset);
}

struct ResultRecord {
  Word id = 0;
  Word location = 0;
  Word length = 0;
};

struct SentenceResults {
  ResultRecord integers;
  ResultRecord reals;
};

void create_work_records();
/// Joins the work records into the two results, which the caller owns, and frees the rest.
SentenceResults GENRLC();
/// Frees them all, for a paragraph that is given up.
void discard_work_records();

}  // namespace flowdeck
