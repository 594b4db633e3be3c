// Substream classes: their translation and the built-in ones.
#include <vector>

#include "flowdeck/input.h"
#include "flowdeck/streams.h"
#include "platform/stream_structure.h"
#include "shared/records/components.h"
#include "streams/class_messages.h"
#include "streams/class_paragraphs.h"
#include "streams/class_tables.h"

namespace flowdeck {
namespace {

namespace messages = class_messages;

constexpr Word kTableParagraphSize = 10;
constexpr Word kTypeRow = 1;
constexpr Word kAttributesRow = 2;
constexpr Word kMixed = 1;
// Where a built-in class's paragraph keeps its type and its attributes among the sentence's values.
constexpr Word kTypePosition = 4;
constexpr Word kAttributesPosition = 6;

/// The records of the attributes that the sentence names, each once.
std::vector<Word> listed_attributes(std::span<const Name> names, const Name& substream_class) {
  const Name default_name = built_in_attributes(AttributeKind::substream)[1].name();
  std::vector<Word> attributes;
  for (const Name& given_name : names) {
    const Name name = given(given_name) ? given_name : default_name;
    Word attribute = find_attribute(AttributeKind::substream, name);
    if (attribute != 0 && contains(attributes, attribute)) {
      messages::substream_attribute_given_twice(name, substream_class);
      continue;
    }
    if (attribute == 0) {
      Word row = 0;
      IU_BULIN(tables().substream_attributes(), name, row);
      if (row == 0) {
        messages::undefined_substream_attribute(name);
        continue;
      }
      // A built-in attribute that cannot be loaded has said why.
      attribute = LDAT(AttributeKind::substream, row);
      if (attribute == 0) continue;
    }
    attributes.push_back(attribute);
  }
  return attributes;
}

Word type_row(const std::optional<Sentence>& sentence, const Name& substream_class) {
  if (!sentence || !sentence->has(kTypeRow) || listed_names(*sentence, kTypeRow).empty()) return kMixed;
  const Name type = listed_names(*sentence, kTypeRow).front();
  if (!given(type)) return kMixed;
  Word row = 0;
  IU_BULIN(tables().substream_types(), type, row);
  if (row == 0) messages::unknown_substream_type(type, substream_class);
  return row != 0 ? row : kMixed;
}

PSCREC make_class(const Name& name, const std::vector<Word>& attributes, Word type) {
  const auto record = allocate<PSCREC>(PSCREC::size_for(std::ssize(attributes)));
  record.name() = name;
  record.attribute_count() = std::ssize(attributes);
  Word values = 0;
  for (const AttributeEntry entry : record.attributes()) {
    const ATTREC attribute{attributes[entry.row() - 1]};
    entry.name() = attribute.name();
    entry.record() = attribute.id();
    entry.value_count() = attribute.value_count();
    entry.offset() = values;
    values += entry.value_count();
  }
  record.attribute_value_count() = values;

  const ComponentKind kind = substream_type_table()[type].component_kind();
  const ComponentCounts counts = component_counts();
  record.type_row() = type;
  record.component_kind() = kind;
  record.component_value_count() = counts.plain_values(kind) + counts.attribute_values(kind);
  record.value_count() = record.attribute_value_count() + record.component_value_count();
  if (kind == ComponentKind::nonconventional && counts.plain_values(kind) <= 0) {
    messages::nonconventional_without_components();
  } else {
    record.values_record() = allocate_reals(record.value_count()).id();
  }
  return record;
}

bool same_class(const PSCREC& first, const PSCREC& second) {
  const auto names = [](const PSCREC& record) {
    std::vector<Name> listed;
    for (const AttributeEntry entry : record.attributes()) listed.push_back(entry.name());
    return listed;
  };
  return first.size() == second.size() && std::ranges::equal(first.layout_words(), second.layout_words()) &&
         names(first) == names(second);
}

void enter_class(const PSCREC& record, Word existing) {
  if (existing == 0) {
    const ChainHead chain = glob2().substream_classes();
    chain.append(record);
    const Problem directory = problem();
    directory.substream_classes().last = chain.last;
    directory.substream_classes().count = chain.count;
    if (directory.substream_classes().first == 0) directory.substream_classes().first = chain.first;
    return;
  }
  if (settings().edit_run()) {
    if (same_class(PSCREC{existing}, record)) {
      release(record.values_record());
      return release(record.id());
    }
    messages::substream_class_redefined(record.name());
  }
  DMS_ABEAD(existing, record.id());
}

void translate(Word paragraph_id, ClassSource source) {
  const Paragraph paragraph{paragraph_id};
  const Name name = paragraph.object();
  Word existing = 0;
  if (source == ClassSource::input) SHS_FIPHC(name, existing);
  const std::optional<Sentence> sentence = class_sentence(paragraph);
  const std::span<Name> names = sentence ? listed_names(*sentence, kAttributesRow) : std::span<Name>{};
  const std::vector<Word> attributes = listed_attributes(names, name);
  enter_class(make_class(name, attributes, type_row(sentence, name)), existing);
}

}  // namespace

void IU_PCSMPR(const Word& source, const Word& mode, const Word&, Word& paragraph, const Word&,
               Word& status) noexcept {
  const Word own_mode = mode;
  const ClassSource own_source = source_of(source);
  if (own_mode == 5) {
    status = 5;
    return;
  }
  if (own_source == ClassSource::input && (own_mode == 3 || own_mode == 4)) return;
  Word own_paragraph = paragraph;
  translate(own_paragraph, own_source);
  release_class_paragraph(own_paragraph, own_source);
  paragraph = 0;
}

void IU_LDPC(const Word& row, Word& substream_class) noexcept {
  const Table<SubstreamClassRow> table = substream_class_table();
  if (!table.has(row)) {
    substream_class = 0;
    return;
  }
  const SubstreamClassRow entry = table[row];
  const std::vector<Word> attributes = built_in_list(entry.attribute_list());
  std::vector<Word> values(kAttributesPosition, 0);
  std::ranges::copy(entry.type().words, values.begin() + kTypePosition);
  values.insert(values.end(), attributes.begin(), attributes.end());

  Word paragraph = class_paragraph(entry.name(), kTableParagraphSize, values,
                                   {1, kTypePosition, std::ssize(attributes) / 2, kAttributesPosition});
  Word status = 0;
  IU_PCSMPR(-1, 2, 0, paragraph, 0, status);
  substream_class = problem().substream_classes().last;
}

}  // namespace flowdeck
