#include "input/symbols/semantic_conversion.h"

#include <vector>

#include "flowdeck/input.h"
#include "input/symbols/conversion_messages.h"
#include "input/symbols/port_conversion.h"
#include "platform/conversion.h"
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "shared/records/sentences.h"
#include "shared/text.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

namespace report = conversion_messages;

constexpr Word kRejected = 1;
/// The only qualifier that design specs and products know.
constexpr Word kWithinOwner = 1;
constexpr Word kReactionVariable = 50;
constexpr std::size_t kLongestValue = 23;

/// The values of an object's sentences. For each level of subobjects, two words give the number of names
/// and the position of the first.
struct SubobjectArea : NumberedWords<1> {
  using NumberedWords::NumberedWords;
  /// 0 for a level that the area does not describe.
  Word count(Word level) const { return level > 0 ? word(level) : 0; }
  std::span<Name> names(Word level) const {
    return count(level) > 0 ? fields<Name>(word(level + 1), count(level)) : std::span<Name>{};
  }
};

SubobjectArea subobject_area(Word object, Word variable_type) {
  const Word offset =
      variable_type == kReactionVariable ? Reaction{object}.values_offset() : BLKREC{object}.values_offset();
  return SubobjectArea{Record{object}.address(offset)};
}

/// Minus the missing marker when the name is no number.
Word number_spelt_by(const Name& name) {
  Word number = -imiss();
  const Word length = std::ssize(trimmed(name));
  if (length > 0) DMS_INCNVT(name.words.data(), 1, -length, number);
  return number;
}

/// A name that is not among the subobjects leaves `value` as it is. Returns false after a message.
bool PSMCV2(const Name& name, Word level, const SubobjectArea& area, Word& value) {
  // A level with a negative count has neither names nor numbers.
  if (area.count(level) == 0) {
    value = number_spelt_by(name);
  } else if (const Word position = position_in(area.names(level), name)) {
    value = position;
  }
  if (value != -imiss()) return true;
  report::invalid_subobject(name);
  return false;
}

/// What the paragraph's SUBOBJECTS sentence lists for a level.
std::span<Name> declared_subobjects(Word level) {
  if (subobjects().sentence() == 0) return {};
  const Sentence sentence{subobjects().sentence()};
  const Borrowed<TKWTable> keywords{current_sentences()[sentence.number()].keyword_table()};
  const auto row = first_of(keywords, [&](const TKWRow& keyword) { return keyword.position() == level; });
  return row ? sentence.values<Name>(row->number()) : std::span<Name>{};
}

/// The value no longer names its text record, which would be lost if it were kept. A name that is neither
/// declared nor a number is rejected, and leaves it and the values after it as they are.
bool convert_subobjects(std::span<Word> values, Word level) {
  const std::span<Name> declared = declared_subobjects(level);
  for (Word& value : values) {
    if (!given(value) || !is_record_id(value)) continue;
    const Name name = Record{value}.field<Name>(0);
    const Word position = position_in(declared, name);
    const Word number = position != 0 ? position : number_spelt_by(name);
    if (number == -imiss()) {
      report::invalid_subobject(name);
      return false;
    }
    release(std::exchange(value, number));
  }
  return true;
}

bool convert_specs(std::span<Word> slots, Word convergence_block) {
  const SpecTable specs;
  return convert_each(slots, [&](Word slot) -> std::optional<Word> {
    const bool exists = specs.entries().has(slot);
    if (exists && specs[slot].convergence_block() == convergence_block) return specs[slot].number_in_block();
    report::spec_of_another_block(exists ? specs.details()[slot].name() : Name{});
    return std::nullopt;
  });
}

bool convert_products(std::span<Word> values) {
  std::vector<Word> products;
  for (const Word product : objects_in(current_level(), HDKIND::product)) products.push_back(product);
  return convert_each(values, [&](Word product) { return position_in(products, product); });
}

/// A qualifier that these types do not know sends them the way of substreams of a required kind, where
/// they fit neither kind. Their values are read in pairs as names are, and blanks stand for the words
/// beyond the last value.
bool convert_as_substreams(std::span<Word> values, DataType type, Word port, Word block) {
  std::vector<Word> names(values.begin(), values.end());
  names.resize(2 * values.size(), kBlankWord);
  const bool converted = convert_port_names(names, type, port, block);
  std::ranges::copy(std::span{names}.first(values.size()), values.begin());
  return converted;
}

bool convert(std::span<Word> values, DataType type, Word qualifier, Word context) {
  if (converts_names(type)) return convert_port_names(values, type, qualifier, context);
  switch (type) {
    case DataType::stream: return convert_streams(values, qualifier, context);
    case DataType::subobject: return convert_subobjects(values, qualifier);
    case DataType::design_spec:
    case DataType::product:
      if (qualifier != kWithinOwner) return convert_as_substreams(values, type, qualifier, context);
      return type == DataType::product ? convert_products(values) : convert_specs(values, context);
    default: return true;
  }
}

}  // namespace

Word SMCNVT(std::span<Word> values, Word count, DataType type, Word qualifier, Word context,
            const Keyword& keyword) {
  // The engine's messages name the keyword that the parser is at.
  parser().tertiary_keyword() = keyword;
  const OnExit forget_keyword{[] { parser().tertiary_keyword() = Keyword{}; }};

  const Word width = converts_names(type) ? 2 : 1;
  count = std::min(count, std::ssize(values) / width);
  if (count <= 0 || qualifier == 0) return 0;
  return convert(values.first(count * width), type, qualifier, context) ? 0 : kRejected;
}

Word IU_SCNVRT(Word* text, const Word& word_count, const Word& data_type, Word& qualifier, Word& value,
               const Word& object, Word& status, const Word& variable_type) noexcept {
  Keyword no_keyword;
  no_keyword.words = {kBlankWord, 0, 0};
  const auto symbol = leading<kLongestValue>(span_of(text, word_count));
  Name name = leading<2>(symbol.words);
  const Word context = object;
  const Word selector = qualifier;

  switch (const DataType type{data_type}) {
    case DataType::integer: value = DMS_INTEGT(text, word_count, data_type, selector); break;
    case DataType::port_substream:
    case DataType::port_attribute:
      status = SMCNVT(name.words, 1, type, selector, context, no_keyword);
      value = text[0] = name.words.front();
      break;
    case DataType::subobject:
      if (!PSMCV2(name, selector, subobject_area(context, variable_type), value)) status = kRejected;
      break;
    default:
      IU_RDSYM(data_type, qualifier, symbol.words.data(), value);
      if (type == DataType::stream && given(value) && value != 0) {
        status = SMCNVT({&value, 1}, 1, type, selector, context, no_keyword);
      }
  }
  return value;
}

}  // namespace flowdeck
