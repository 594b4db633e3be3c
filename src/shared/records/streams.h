/// Streams, and the classes and attributes that lay out their vectors.
#pragma once

#include <array>
#include <utility>

#include "platform/stream_structure.h"
#include "shared/kinds.h"
#include "shared/record.h"

namespace flowdeck {

/// A stream. Its real part is the stream vector.
struct STRREC : Record {
  static constexpr Word kBareSize = 8;
  static constexpr Word kSize = 36;
  static constexpr std::array<Word, 14> kOwnedRecordWords{7,  10, 11, 15, 16, 21, 23,
                                                          24, 25, 26, 28, 30, 31, 32};
  /// The runs of words, first and count, that a new class starts at 0.
  static constexpr std::array<std::pair<Word, Word>, 3> kClearedForClass{{{15, 7}, {23, 1}, {26, 5}}};

  using Record::Record;
  Word& next() const { return word(1); }
  Word& source() const { return word(2); }       ///< 0 for a feed.
  Word& destination() const { return word(3); }  ///< 0 for a product.
  Word& section() const { return word(4); }
  Name& name() const { return field<Name>(5); }
  Word& class_marker() const { return word(7); }
  bool has_class() const { return class_marker() != kNoData; }

  // These words exist only once the stream has a class.
  Word& stream_class() const { return word(8); }
  Word& calculations_due() const { return word(9); }
  Word& flag_record() const { return word(10); }
  Word& snapshot() const { return word(11); }
  Assignment& assignment() const { return field<Assignment>(14); }
  Word& specification_record() const { return word(16); }
  /// Shared by the outlets of one block.
  Word& shared_record() const { return word(17); }
  Word& assay() const { return word(19); }
  /// Missing until the engine sets it.
  Word& unset_word() const { return word(20); }
  Word& feed_default() const { return word(22); }
  Word& condition_record() const { return word(24); }
  Word& work_values() const { return word(25); }  ///< A real record of one value for each stream value.
  Word& option_record() const { return word(26); }
  Word& extra_values() const { return word(28); }
  Word& phase_record() const { return word(30); }
  /// The engine fills the words from here with an identifier, of which the third word is kept.
  Word* identifier() const { return address(31); }
  void keep_identifier_tag() const { word(31) = word(32) = word(34) = 0; }
  Word& identifier_tag() const { return word(33); }
};

/// An attribute as a stream class or a substream class lists it.
struct AttributeEntry : Entry {
  static constexpr Word kWidth = 5;
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Word& record() const { return word(3); }
  Word& value_count() const { return word(4); }
  Word& offset() const { return word(5); }
};

struct SubstreamEntry : Entry {
  static constexpr Word kWidth = 9;
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Name& class_name() const { return field<Name>(3); }
  Word& substream_class() const { return word(5); }
  Word& type_row() const { return word(6); }
  ComponentKind& component_kind() const { return field<ComponentKind>(7); }
  Word& value_count() const { return word(8); }
  Word& offset() const { return word(9); }
};

/// A stream class: substreams or stream attributes, never both.
struct SCLREC : Link {
  static constexpr Word size_for(Word substreams, Word attributes) {
    return 13 + SubstreamEntry::kWidth * substreams + AttributeEntry::kWidth * attributes;
  }

  using Link::Link;
  Name& name() const { return field<Name>(2); }
  Word& template_record() const { return word(4); }
  Word& stream_count() const { return word(5); }
  Word& value_count() const { return word(6); }
  Word& attribute_count() const { return word(7); }
  Word& attribute_value_count() const { return word(8); }
  /// Holds the number of the header's last word, the size mesh's.
  Word& last_header_word() const { return word(10); }
  Word& size_mesh() const { return word(11); }
  static constexpr Word kLastHeaderWord = 11;
  Entries<AttributeEntry> attributes() const {
    return {address(12), AttributeEntry::kWidth, attribute_count()};
  }
  Word& substream_count() const { return word(12 + AttributeEntry::kWidth * attribute_count()); }
  Entries<SubstreamEntry> substreams() const {
    return {&substream_count() + 1, SubstreamEntry::kWidth, substream_count()};
  }
};

/// The size limits of all substreams of a class that carry a size distribution: distinct, in ascending order.
struct PSDMSH : Record {
  static constexpr Word kSize = 3;
  using Record::Record;
  Word& limit_count() const { return word(0); }
  // Real records of one word per limit.
  Word& first_work_record() const { return word(1); }
  Word& second_work_record() const { return word(2); }
  std::span<Real> limits() const { return span_of(&real(0), limit_count()); }
};

/// A substream class.
struct PSCREC : Link {
  static constexpr Word size_for(Word attributes) { return 11 + AttributeEntry::kWidth * attributes; }

  using Link::Link;
  Name& name() const { return field<Name>(2); }
  Word& values_record() const { return word(4); }
  Word& type_row() const { return word(5); }
  ComponentKind& component_kind() const { return field<ComponentKind>(6); }
  Word& value_count() const { return word(7); }
  Word& attribute_count() const { return word(8); }
  Word& attribute_value_count() const { return word(9); }
  Word& component_value_count() const { return word(10); }
  /// From the type row to the component values: what fixes the class's values.
  std::span<Word> layout_words() const { return words(5, 6); }
  Entries<AttributeEntry> attributes() const {
    return {address(11), AttributeEntry::kWidth, attribute_count()};
  }
};

/// A substream.
struct SUBREC : Link {
  static constexpr Word kSize = 7;
  using Link::Link;
  Name& name() const { return field<Name>(2); }
  Name& class_name() const { return field<Name>(4); }
  Word& substream_class() const { return word(6); }
};

struct Dimension : Entry {
  using Entry::Entry;
  Word& element_count() const { return word(1); }
  Word& start() const { return word(2); }  ///< Among the attribute's values, from 1.
};

/// A stream or substream attribute. The real part holds its value list: for PSD, the size limits.
struct ATTREC : Link {
  static constexpr Word header_size(Word dimensions) { return 13 + 2 * dimensions; }
  /// The records that the attribute owns; the words that follow its chain words and differ between copies.
  static constexpr std::array<Word, 2> kOwnedRecordWords{6, 10};

  using Link::Link;
  /// Its place in its chain, which a replacement takes over.
  std::span<Word> chain_words() const { return words(0, 2); }
  Name& type() const { return field<Name>(2); }
  Name& name() const { return field<Name>(4); }
  Word& work_record() const { return word(6); }
  Word& labels_offset() const { return word(7); }
  Word& label_count() const { return word(8); }
  Word& listed_value_count() const { return word(9); }
  Word& convergence_record() const { return word(10); }
  Word& value_count() const { return word(11); }
  Word& dimension_count() const { return word(12); }
  Entries<Dimension> dimensions() const { return {address(header_size(0)), 2, dimension_count()}; }
};

/// One substream's part of a stream vector.
class SubstreamValues {
 public:
  /// The values that follow the component values.
  static constexpr Word kStateSize = 9;

  SubstreamValues(Real* first, Word component_count) : first_(first), count_(component_count) {}
  std::span<Real> components() const { return span_of(first_, count_); }
  Real& total_flow() const { return first_[count_]; }
  Real& temperature() const { return first_[count_ + 1]; }
  Real& pressure() const { return first_[count_ + 2]; }
  Real& enthalpy() const { return first_[count_ + 3]; }
  Real& vapor_fraction() const { return first_[count_ + 4]; }
  Real& liquid_fraction() const { return first_[count_ + 5]; }
  Real& entropy() const { return first_[count_ + 6]; }
  Real& density() const { return first_[count_ + 7]; }
  Real& molecular_weight() const { return first_[count_ + 8]; }
  std::span<Real> component_attributes(Word count) const {
    return span_of(first_ + count_ + kStateSize, count);
  }

 private:
  Real* first_;
  Word count_;
};

/// What the stream-structure library says of a class. Substreams count from 1; 0 is the stream itself.
class StreamLayout {
 public:
  explicit StreamLayout(const SCLREC& stream_class) : location_(stream_class.location()) {}
  static StreamLayout of_stream(Word stream);

  Word location() const { return location_; }
  /// Known only for the layout of a stream.
  Word class_key() const { return class_key_; }

  Word value_count() const { return SHS_NSVAR(location_); }
  Word attribute_count() const { return SHS_NSAT(location_); }
  Word substream_count() const { return SHS_NPHASE(location_); }

  /// Below 1 when the class has no such substream.
  Word find_substream(const Name& name) const;
  Name substream_name(Word substream) const;
  Word type_row(Word substream) const { return SHS_IPTYPE(location_, substream); }
  ComponentKind component_kind(Word substream) const {
    return ComponentKind{SHS_IPCNC(location_, substream)};
  }
  Word offset(Word substream) const { return SHS_LPHASE(location_, substream); }
  Word value_count(Word substream) const { return SHS_NPVAR(location_, substream); }
  Word attribute_count(Word substream) const { return SHS_NPAT(location_, substream); }
  SubstreamValues values(const STRREC& stream, Word substream) const;

  /// 0 when there is no such attribute.
  Word find_attribute(Word substream, const Name& name) const;
  Name attribute_name(Word substream, Word attribute) const;
  Word attribute_offset(Word substream, Word attribute) const {
    return SHS_LATT(location_, substream, attribute);
  }
  Word attribute_size(Word substream, Word attribute) const {
    return SHS_NAVAR(location_, substream, attribute);
  }

  struct LocatedAttribute {
    Word record = 0;
    Word counts_location = 0;
    Word limits_location = 0;
  };
  LocatedAttribute locate_attribute(Word substream, Word attribute) const;

 private:
  StreamLayout() = default;

  Word location_ = 0;
  Word class_key_ = 0;
};

}  // namespace flowdeck
