/// What objects own, as far as their deleters must know.
#pragma once

#include <array>

#include "editing/records.h"
#include "shared/records/objects.h"

namespace flowdeck {

/// A sequence: a header, a count, signed object IDs, and a flag for each.
struct SEQREC : Record {
  // Three entries take the header plus 7 words: the count, three IDs, three flags. A count of 0
  // gives the position of the first ID, which is how entries() and flags() use it.
  static Word size_for(Word count) { return sequence_header_size() + 1 + 2 * count; }
  using Record::Record;
  // Stops short of the count, so copying a header to another sequence leaves that sequence's count
  // to be set separately.
  std::span<Word> header() const { return words(0, sequence_header_size()); }
  // The position of flags() depends on this word, so set it before taking either span and take the
  // spans again after changing it.
  Word& count() const { return word(sequence_header_size()); }
  std::span<Word> entries() const { return words(size_for(0), count()); }
  std::span<Word> flags() const { return words(size_for(0) + count(), count()); }
};

/// A product, byproduct, raw material or waste.
struct PricedMaterial : Record {
  using Record::Record;
  std::span<Word> owned_records() const { return words(9, 2); }
};

struct CostSection : Record {
  // Numbers of the words whose contents release_owned_records() frees. The message buffer in word
  // 16 is not among them, because buffers go through DMS_MBUFD.
  static constexpr std::array<Word, 2> kOwnedRecordWords{2, 15};
  using Record::Record;
  Word& first_record() const { return word(0); }
  Word& message_buffer() const { return word(16); }
};

struct CostBlock : Record {
  static constexpr std::array<Word, 4> kOwnedRecordWords{2, 10, 11, 13};
  using Record::Record;
  Word& model() const { return word(14); }
  // A bare address without a length, so the caller has to know the extent of the area.
  Word* data() const { return area(15).address(); }
  Word& type() const { return word(21); }
  Word& message_buffer() const { return word(24); }
};

/// An object that lists cost blocks.
struct CostBlockUser : Record {
  using Record::Record;
  Word& cost_blocks() const { return word(17); }
  Word& amounts() const { return word(18); }
};

struct DeletedUtility : Utility {
  // Words 19 and 26 are left out and have accessors of their own, so freeing the listed words does
  // not deal with the block references or the message buffer.
  static constexpr std::array<Word, 9> kOwnedRecordWords{2, 17, 18, 20, 27, 30, 31, 32, 33};
  using Utility::Utility;
  Word& block_references() const { return word(19); }
  Word& message_buffer() const { return word(26); }
  bool is_global() const { return word(28) == 1 || word(28) == 3; }
};

struct BlockReferences : Record {
  static constexpr std::array<Word, 1> kOwnedRecordWords{3};
  using Record::Record;
};

struct DataSet : Record {
  static constexpr std::array<Word, 1> kOwnedRecordWords{4};
  using Record::Record;
  std::span<Word> slots() const { return list(5, 6); }
  Word& extension() const { return word(25); }
  // Decides in IU_DELDST whether word 25 is followed as an extension, and which hierarchy kind and
  // counter the set is taken from.
  bool is_second_kind() const { return word(29) == 2; }
};

struct DataSetExtension : Record {
  // These belong to the extension and not to the data set, so they have to be freed while the
  // extension record still exists.
  static constexpr std::array<Word, 2> kOwnedRecordWords{6, 7};
  using Record::Record;
};

struct Regression : FlowsheetObject {
  using FlowsheetObject::FlowsheetObject;
  std::span<Word> slots() const { return list(16, 17); }
  // Shares word 16 with slots(), and IU_DELREG walks both lists with one index: entry k here goes
  // with entry k there.
  std::span<Word> specs() const { return list(16, 18); }
  Word& message_buffer() const { return word(35); }
};

struct CaseStudy : Record {
  using Record::Record;
  std::span<Word> slots() const { return list(10, 11); }
  Word& message_buffer() const { return word(16); }
};

struct DeletedSpec : SpecObject {
  // The message buffer and a constraint's optimization list are not covered; release_spec_object()
  // frees them separately.
  static constexpr std::array<Word, 6> kOwnedRecordWords{10, 11, 12, 13, 14, 15};
  using SpecObject::SpecObject;
};

struct DeletedOptimization : Optimization {
  /// Freed after the others.
  static constexpr std::array<Word, 2> kOwnedRecordWords{16, 31};
  using Optimization::Optimization;
  Word& first_record() const { return word(4); }
  Chain<Link> statements() const { return Chain<Link>{word(11), word(13)}; }
  // The word may be negative, and its magnitude is the ID: -412 and 412 both name record 412.
  Word objective() const { return std::abs(word(15)); }
};

struct SensitivityBlock : FlowsheetObject {
  using FlowsheetObject::FlowsheetObject;
  std::span<Word> first_slots() const { return list(10, 11); }
  std::span<Word> second_slots() const { return list(12, 13); }
  Word& message_buffer() const { return word(25); }
  // Reached through the object's data, so read it before the object's record is released.
  Word& owned_record() const { return data().word(19); }
};

/// Chained at a level.
struct LevelObject : Record {
  using Record::Record;
  /// The first word of each names a record.
  Entries<> entries() const { return {address(7), word(5) + 1, word(6)}; }
};

// Laid over stored words, so the members' order and total of six words must agree with
// ReactionReferences::size_for().
struct ReactionReference {
  std::array<Word, 5> others;
  Word block;
};

struct ReactionReferences : Record {
  // One leading word and six for each reference: 13 words for two, and still 1 when none are left.
  static constexpr Word size_for(Word count) { return 1 + 6 * count; }
  using Record::Record;
  // The caller passes the length, which the reaction holds in its reference count.
  std::span<ReactionReference> first(Word count) const { return fields<ReactionReference>(1, count); }
};

struct BlockConnection : Link {
  using Link::Link;
  Word& block() const { return word(1); }
};

struct Measurement : FlowsheetObject {
  /// Words of the input-check library's layout that place a list of records and its length.
  struct List {
    Word start;
    Word count;
  };
  // The numbers are indexes into ICHK_CMSMT and not word numbers of the record. The first three
  // lists share one length, at index 9, and the next three share the one at 15.
  static constexpr std::array<List, 7> kOwnedLists{
      {{5, 9}, {6, 9}, {8, 9}, {11, 15}, {13, 15}, {14, 15}, {18, 19}}};
  static constexpr std::array<Word, 4> kOwnedRecordWords{19, 20, 21, 25};

  using FlowsheetObject::FlowsheetObject;
  // When this is false, IU_DLMSMT does not hand word 18 on as a message buffer.
  bool has_messages() const { return word(4) != kNoData; }
  std::span<Word> slots() const { return list(10, 11); }
  Word& message_buffer() const { return word(18); }
  // Goes through two lookups. If ICHK_CMSMT[5] were 40 and word 40 of the data held 200, the list
  // for {5, 9} would start at word 200; its length is found the same way through index 9.
  std::span<Word> records(const List& owned) const {
    const NumberedWords<1> values{data().address()};
    return values.words(values.word(ICHK_CMSMT[owned.start]), values.word(ICHK_CMSMT[owned.count]));
  }
};

/// A transition; a sensor has the first list only.
struct Trigger : FlowsheetObject {
  using FlowsheetObject::FlowsheetObject;
  std::span<Word> first_slots() const { return list(12, 13); }
  std::span<Word> second_slots() const { return list(14, 15); }
  Word& owned_record() const { return data().word(0); }
};

/// A convergence block's record as its release reads it: the message buffer is in word 15 whatever kind
/// word 3 gives.
struct ConvergenceRecord : Record {
  using Record::Record;
  Word& message_buffer() const { return word(15); }
};

struct CalculatorBlock : FDBREC {
  // Word 20 is missing from the run on purpose of the layout: it is not freed with the others, so
  // do not turn this into a range.
  static constexpr std::array<Word, 6> kOwnedRecordWords{15, 16, 17, 18, 19, 21};
  using FDBREC::FDBREC;
};

struct TransferBlock : FDBREC {
  using FDBREC::FDBREC;
  Word& owned_record() const { return data().word(7); }
};

struct DeletedBlock : BLKREC {
  static constexpr std::array<Word, 8> kEquationOrientedWords{40, 41, 42, 43, 47, 48, 49, 52};
  using BLKREC::BLKREC;
  /// What a move to another section makes the block work out again.
  void reset_section_options() const {
    // The two words are reset to different marks, the negated imiss() here and 0 below, so one
    // fill value cannot serve both.
    options().word(4) = -imiss();
    options().word(25) = 0;
  }
};

struct Port : Entry {
  static constexpr std::array<Word, 3> kOwnedRecordWords{2, 4, 5};
  using Entry::Entry;
};

struct ListInputs : ParallelArrays {
  // Numbers of header words that place arrays, so the IDs to free are one step further away than
  // with kOwnedRecordWords.
  static constexpr std::array<Word, 2> kOwnedArrays{0, 4};
  using ParallelArrays::ParallelArrays;
  Word& count() const { return word(5); }
};

struct ConnectionPart : Link {
  static constexpr std::array<Word, 5> kOwnedRecordWords{4, 6, 7, 8, 9};
  using Link::Link;
};

struct ConnectionNode : Link {
  static constexpr std::array<Word, 2> kOwnedRecordWords{5, 10};
  using Link::Link;
  bool is_connection() const { return word(6) == 1; }
  // The chain starts from word 8 and its length is in word 7, the reverse of their order in the
  // record.
  Chain<ConnectionPart> parts() const { return Chain<ConnectionPart>{word(8), word(7)}; }
  Name& name() const { return field<Name>(12); }
};

struct ConnectionNodes : Record {
  using Record::Record;
  Chain<ConnectionNode> nodes() const { return Chain<ConnectionNode>{word(1), word(0)}; }
};

// Laid over stored words, so adding or reordering members would shift the later fields and every
// following entry.
struct ModelEntry {
  Name name;
  std::array<Word, 2> owned_records;
  Word macro_block;
};

struct ModelDirectory : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  // The length is read from word 0 at the call; a span taken before the count changes keeps the
  // old length.
  std::span<ModelEntry> entries() const { return fields<ModelEntry>(1, count()); }
};

struct MacroBlock : Record {
  using Record::Record;
  Word& status_object() const { return word(10); }
  Word& main_block() const { return word(29); }
  // The block list and the stream list have word pairs of their own, 30 with 31 and 32 with 33, so
  // their lengths are independent.
  std::span<Word> inner_blocks() const { return list(30, 31); }
  std::span<Word> inner_streams() const { return list(32, 33); }
  Word& message_buffer() const { return word(36); }
};

}  // namespace flowdeck
