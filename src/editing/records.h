/// Records that only the editing routines read.
#pragma once

#include <array>

#include "shared/records/objects.h"

namespace flowdeck {

/// Stream classes assigned to names before the streams exist.
struct ClassAssignments : Record {
  static constexpr Word kWidth = 3;
  using Record::Record;
  Word& count() const { return word(0); }
  Word* entries() const { return address(1); }
  // Entries count from 1 and the class is the last of an entry's three words: entry 1 fills words
  // 1 to 3 with its class in word 3, and entry 2 has its class in word 6.
  Word& stream_class(Word entry) const { return word(kWidth * entry); }
};

// Stored as a word in the record, so the numbers are part of its format. Note that clear (-1) and
// none (0) are distinct.
enum class NodeStatus : Word { clear = -1, none = 0, affected = 1, edited = 2 };

struct Affected {
  Word object;
  Word code;
  // Both members count, so one object with two different codes makes two distinct pairs.
  bool operator==(const Affected&) const = default;
};

struct AFFNOD : Record {
  static constexpr Word kFirstCapacity = 10;
  // Seven fixed words and two for each pair: the first capacity of 10 gives 27 words. A capacity
  // of 0 gives the position of the first pair.
  static constexpr Word size_for(Word capacity) { return 7 + 2 * capacity; }
  using Record::Record;
  NodeStatus& status() const { return field<NodeStatus>(0); }
  Word& change() const { return word(1); }
  std::span<Word> work_words() const { return words(2, 2); }
  Word& secondary_list() const { return word(4); }
  Word& capacity() const { return word(5); }
  Word& count() const { return word(6); }
  // Covers the pairs in use and not the spare room, so raise the count before reaching a new pair
  // through this span, and keep it within the capacity.
  std::span<Affected> pairs() const { return fields<Affected>(size_for(0), count()); }
};

struct AFFLST : Record {
  static constexpr Word kSize = 12;
  using Record::Record;
  Word& capacity() const { return word(0); }
};

/// The calculation sequence. An entry is an object, 0, or minus the entry at which the loop it ends began.
struct CALSEQ : Record, Numbered<CALSEQ> {
  using Record::Record;
  Word& count() const { return word(0); }
  Word& remembered_entry() const { return word(3); }
  // Entry 4 is in word 21. A value of -4 at entry 9 says that the loop begun at entry 4 ends
  // there. The value is returned by copy, so entries cannot be changed through this.
  Word operator[](Word entry) const { return word(13 + 2 * entry); }
};

// Laid over the integer part of UTLUSE, whose width per entry is computed from this type's size. A
// new member changes how existing records are divided.
struct UtilityUse {
  Word block;
  Word model_type;
  Word first_value;
  Word second_value;
  Name name;
  Word third_value;
};

struct UtilityUsage {
  Real duty;
  Real rate;
  std::array<Real, 3> others;
  Real emission;
};

/// Which blocks use a utility, and how much.
struct UTLUSE : Record {
  static constexpr Word kHeader = 2;
  static constexpr Word kIntegers = sizeof(UtilityUse) / sizeof(Word);
  static constexpr Word kReals = sizeof(UtilityUsage) / sizeof(Real);
  using Record::Record;
  Word& integer_width() const { return word(0); }
  Word& real_width() const { return word(1); }
  // No count is stored; it follows from the record's size. With 7 words per use, a record of 16
  // words has (16 - 2) / 7 = 2 uses.
  Word count() const { return (size() - kHeader) / kIntegers; }
  // Resizes the integer and real parts together, so uses() and usages() keep equal lengths. Take
  // both spans again afterwards.
  void set_count(Word count) { resize(kHeader + kIntegers * count, kReals * count); }
  std::span<UtilityUse> uses() const { return fields<UtilityUse>(kHeader, count()); }
  std::span<UtilityUsage> usages() const {
    // The usages are in the record's real part, and element k belongs with element k of uses().
    return span_of(&as<UtilityUsage>(word_at(real_location())), count());
  }
};

struct UtilityTotals : Utility {
  static constexpr Word kElectricity = 6;
  using Utility::Utility;
  bool keeps_totals() const { return model_number() == 13; }
  Real& rate_price() const { return real(0); }
  Real& power_price() const { return real(3); }
  Real& duty_price() const { return real(4); }
  Real& rate() const { return real(5); }
  Real& cost() const { return real(14); }
  Real& duty() const { return real(15); }
  Real& power() const { return real(16); }
  Real& emission() const { return real(23); }
};

struct UserTear {
  Word stream;
  Word info;
};

struct TEARLS : Record {
  static constexpr Word kFirstCapacity = 20;
  // The first capacity of 20 gives 42 words: the count, the capacity and two words for each tear.
  static constexpr Word size_for(Word capacity) { return 2 + 2 * capacity; }
  using Record::Record;
  Word& count() const { return word(0); }
  Word& capacity() const { return word(1); }
  std::span<UserTear> tears() const { return fields<UserTear>(size_for(0), count()); }
};

/// A selection of units or utilities.
struct UNITSEL : Record {
  static constexpr Word kSize = 15;
  using Record::Record;
  std::span<Word> flags() const { return words(1, 8); }
  /// The flags, after the word that option codes below 1 reach.
  std::span<Word> option_words() const { return words(0, 9); }
  Word& included_count() const { return word(10); }
  Word& excluded_count() const { return word(11); }
  /// Holds a plain value while both counts are 0.
  Word& list_or_value() const { return word(12); }
  // Test this before following word 12 as a list, because with both counts at 0 the word is a
  // value and not an ID.
  bool has_list() const { return included_count() > 0 || excluded_count() > 0; }
  Word& first_setting() const { return word(13); }
  Word& second_setting() const { return word(14); }
};

/// A record whose header words hold the positions, from 1, of arrays with an element per entry.
struct ParallelArrays : Record {
  using Record::Record;
  template <class T = Word>
  std::span<T> array(Word header_word, Word count) const {
    // Stored positions count from 1 and words from 0, hence the subtraction: a header word holding
    // 30 places the array at word 29.
    return fields<T>(word(header_word) - 1, count);
  }
};

struct VariableInputs : ParallelArrays {
  // Two header-word numbers, one for the array of values and one for the array of flags that goes
  // with it.
  struct Field {
    Word values;
    Word flags;
  };
  static constexpr Word kKeys = 0;
  static constexpr Word kActive = 12;
  static constexpr std::array<Word, 2> kUnitRecords{8, 7};
  static constexpr std::array<Field, 7> kRealFields{
      {{1, 13}, {2, 14}, {3, 15}, {4, 16}, {6, 17}, {9, 18}, {23, 24}}};
  static constexpr std::array<Field, 4> kIntegerFields{{{11, 19}, {5, 20}, {21, 22}, {25, 26}}};
  static constexpr Field kRecordField{27, 28};
  // Header words whose arrays hold records to free. They overlap kUnitRecords in 7 and 8, so
  // freeing both lists would release those twice.
  static constexpr std::array<Word, 4> kOwnedArrays{0, 7, 8, 10};

  using ParallelArrays::ParallelArrays;
  Word& count() const { return word(29); }
  // Entries count from 1. With 30 in the header word, entry 3 is word 31.
  Word& at(Word header_word, Word entry) const { return array(header_word, count())[entry - 1]; }
  // Position and entry both count from 1 while reals count from 0, so 2 is subtracted: position 1,
  // entry 1 is real 0.
  Real& real_of(Word header_word, Word entry) const { return real(word(header_word) + entry - 2); }
};

struct PortInputs : ParallelArrays {
  // Header word 0 is left out because it places the array of names, which are stored inline and
  // are not record IDs.
  static constexpr std::array<Word, 4> kOwnedArrays{1, 7, 9, 10};
  using ParallelArrays::ParallelArrays;
  Word& count() const { return word(11); }
  std::span<Name> names() const { return array<Name>(0, count()); }
  std::span<Word> numbers() const { return array(7, count()); }
};

/// The header of a table that `Entries::in_record` reads.
struct TableHeader : Record {
  static constexpr Word kSize = 2;
  using Record::Record;
  Word& width() const { return word(0); }
  Word& count() const { return word(1); }
};

}  // namespace flowdeck
