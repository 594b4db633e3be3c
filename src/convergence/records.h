/// The records that convergence blocks are made of and from.
#pragma once

#include <array>

#include "shared/records/keyword_tables.h"
#include "shared/records/objects.h"

namespace flowdeck {

struct Counts : BlockCounts {
  /// What a kept block must have in common with a new one, and the state it then hands down.
  static constexpr std::array<Word, 15> kShapeWords{0, 1, 2, 3, 7, 12, 17, 20, 21, 22, 24, 28, 29, 44, 45};
  static constexpr std::array<Word, 10> kStateWords{13, 14, 15, 31, 35, 37, 39, 41, 42, 43};

  using BlockCounts::BlockCounts;
  Word& sampled_count() const { return word(4); }
  Word& active_count() const { return word(5); }
  Word& variable_count() const { return word(6); }
  Word& class1_count() const { return word(7); }
  Word& class2_count() const { return word(8); }
  Word& integer_scratch() const { return word(10); }
  Word& real_scratch() const { return word(11); }
  Word& iteration() const { return word(13); }
  Word& integer_state() const { return word(19); }
  Word& real_state() const { return word(20); }
  /// The real parameters and the history that follows them.
  Word& leading_reals() const { return word(21); }
  Word& substream_count() const { return word(40); }
  Word& torn_element_count() const { return word(44); }
  Word& constraint_elements() const { return word(45); }
  Word& equality_elements() const { return word(46); }
  Word& section_count() const { return word(47); }
  /// Other kinds of block may have a count area too short for the section entries.
  Word admitted_sections() const { return length() > 47 ? section_count() : 0; }
  Word& trailer_position() const { return word(48); }

  void describe(const Optimization& converged) const {
    constexpr std::array<std::array<Word, 2>, 7> kCopies{
        {{24, 21}, {25, 23}, {26, 24}, {27, 14}, {29, 8}, {30, 15}, {33, 25}}};
    for (const auto [to, from] : kCopies) word(to) = converged.word(from);
    optimization() = converged.id();
  }
};

struct ConvergedOptimization : Optimization {
  using Optimization::Optimization;
  Word& equality_count() const { return word(23); }
  bool changed() const { return word(33) == 1; }
};

/// The sizes of the fixed parts of a block record.
struct RecordShape {
  Word header;
  Word options;
  Word names;
  Word counts;
  Word prefix;
};

struct BlockRecord : FDBREC {
  /// The options that belong to the iteration state.
  static constexpr std::array<Word, 6> kStateOptions{3, 4, 5, 10, 11, 12};

  using FDBREC::FDBREC;
  Counts counts() const { return Counts{data().address()}; }
  Word& option_count() const { return word(4); }
  Word& name_count() const { return word(6); }
  Word& prefix_size() const { return word(12); }
  Word& work_offset() const { return word(13); }
  Word& model_entry() const { return word(14); }
  Name& routine_name() const { return names().field<Name>(4); }

  /// Writes the header words that follow from the record's size.
  void note_size() const {
    word(8) = size() - work_offset();
    word(10) = std::ssize(reals());
    word(11) = size() + size() % words_per_real();
  }
};

struct SizedMethodRow : MethodRow {
  using MethodRow::MethodRow;
  /// Coefficient 0 (of the square) to 2 of work size 0 to 3.
  Real coefficient(Word size, Word power) const { return static_cast<Real>(cell(8 + 3 * size + power)); }
  Word& cross_terms() const { return cell(20); }
};

/// The defaults of the convergence methods.
struct CVGDEF : Record {
  using Record::Record;
  Word integers_of(Word method) const { return word(2 * method + 3); }
  Word reals_of(Word method) const { return word(2 * method + 4); }
  Name& tear_group() const { return area(1).field<Name>(1); }
  Word& tear_option() const { return area(1).word(3); }
  Real& tolerance() const { return real(0); }
  Real& trace_limit() const { return real(1); }
};

inline std::optional<CVGDEF> method_defaults() {
  const Word id = glob2().convergence_defaults();
  return names_record(id) ? std::optional{CVGDEF{id}} : std::nullopt;
}

inline constexpr Real kDefaultTolerance = 0.0001;

/// The sentence numbers of one method class; below 1 for a sentence that it does not have.
class ClassSentences {
 public:
  explicit ClassSentences(Word method_class) : class_(method_class) {}
  Word tear() const { return number(0); }
  Word tear_variable() const { return tear() + 1; }
  Word spec() const { return number(1); }
  Word optimization() const { return number(2); }
  Word plot() const { return number(3); }
  Word first_parameter() const { return number(4); }
  Word section() const { return number(5); }

 private:
  static constexpr Word kClasses = 5;
  /// The table has no numbers for a class outside it, and so no sentences.
  Word number(Word kind) const {
    return class_ >= 1 && class_ <= kClasses ? IU_CVGSKW[kClasses * kind + class_ - 1] : -1;
  }
  Word class_;
};

enum MethodClass : Word { kTears = 1, kOneSpec, kTearsAndSpecs, kOptimization, kOptimizationAndTears };

/// Where the integer parameter stands that says how many iterations are remembered, from 0.
constexpr Word history_parameter(Word method) { return method == 8 || method == 10 ? 2 : 0; }

/// One variable of a tear stream, in the stream's variable-attribute record.
struct VariableAttributes {
  Word stream;
  Word substream;
  Name component;
  Name attribute;
  Keyword label;
};
inline constexpr Word kAttributeWords = sizeof(VariableAttributes) / sizeof(Word);

inline std::span<VariableAttributes> attributes_in(const Record& record) {
  return record.fields<VariableAttributes>(0, record.size() / kAttributeWords);
}

/// The variable types of attribute elements.
enum AttributeType : Word { kSubstreamAttribute = 7, kStreamAttribute = 9, kComponentAttribute = 11 };
constexpr bool is_attribute(Word type) {
  return type == kSubstreamAttribute || type == kStreamAttribute || type == kComponentAttribute;
}

/// An entry of the directory of default convergence variables.
struct DefaultVariables : NumberedWords<1> {
  static constexpr Word kAny = -1;
  using NumberedWords::NumberedWords;
  Word& length() const { return word(1); }
  Word& count() const { return word(2); }
  std::array<Word, 3> keys() const { return {word(3), word(4), word(7)}; }
  Word& reals_position() const { return word(5); }
  Word& defaults_position() const { return word(6); }
  Word& code(Word variable) const { return word(7 + variable); }
};

struct ComponentEntry : Entry {
  using Entry::Entry;
  Name& name() const { return field<Name>(1); }
  Word& conventional() const { return word(6); }
};

struct ComponentTable : Record {
  using Record::Record;
  Entries<ComponentEntry> entries() const { return {address(1), 6, word(0)}; }
};

struct PLTREC : Record {
  static constexpr Word kSize = 14;
  using Record::Record;
  Word& list_code() const { return word(0); }
  std::span<Word> settings() const { return words(1, 8); }
  Word& spec_flags() const { return word(9); }
  Word& stream_flags() const { return word(10); }
  Word& stream_count() const { return word(11); }
  Word& variable_flags() const { return word(12); }
  Word& variable_count() const { return word(13); }
};

/// The PLOT sentences as IU_GENSEN leaves them. Plots count from 1.
struct PlotValues : Record {
  enum Row : Word {
    kNumber,
    kOptions,
    kSpecs,
    kFirstSetting,
    kStreams = 11,
    kComponents,
    kState,
    kVariables,
    kHolders
  };
  using Record::Record;
  Word count() const { return word(16); }
  Word value(Word row, Word plot) const { return word(word(row) + plot - 2); }
  template <class T = Word>
  std::span<T> values(Row row, Word plot) const {
    const Word pair = word(row) + 2 * plot - 3;
    return fields<T>(word(pair + 1) - 1, word(pair));
  }
};

/// The options of a convergence block.
struct BlockOptions : Words {
  using Words::Words;
  Word& convergence_level() const { return word(0); }
  Word& terminal_level() const { return word(17); }
  Word& variable_level() const { return word(19); }
  Word& terminal_variable_level() const { return word(20); }
  void set_fixed() const {
    word(4) = word(18) = -imiss();
    word(5) = settings().default_block_option();
    word(14) = settings().free_water();
  }
  /// The option that each row of the BLOCK-OPTION sentence sets.
  static constexpr std::array<Word, 5> kByRow{0, 5, 17, 19, 20};
};

}  // namespace flowdeck
