// Variables in the records of blocks and other flowsheet objects. Most are values entered in the
// object's paragraph, which GENVAR finds by the paragraph's sentence table.

#include <array>
#include <optional>

#include "flowdeck/editing.h"
#include "flowdeck/input.h"
#include "platform/directories.h"
#include "platform/models.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "shared/text.h"
#include "util/units_table.h"
#include "variables/named_variables.h"
#include "variables/object_messages.h"
#include "variables/sentence_variables.h"

namespace flowdeck {
namespace {

enum Type : Word {
  kAttributeObject = 12,
  kSubstreamAttributeObject = 13,
  kBlock = 14,
  kUtilityModel = 17,
  kCostBlock = 18,
  kFlowsheet = 19,
  kUtility = 22,
  kUnitsCoded = 28,
  kStandalone = 35,
  kSteamSystem = 46,
  kWholeBlock = 47,
  kDescribedObject = 60,
  kStreamPrice = 65,
  kController = 66,
};

/// Where each paragraph-defined type finds its record and its sentences. A sub-record is one of those
/// that the flowsheet record lists; its data begin at its word 1.
enum class Holder { argument, flowsheet, sub_record, standalone, utility, stream_prices };

struct ParagraphType {
  Word type;
  Word paragraph;
  Holder holder;
  Word data_word = 0;  ///< The object's word that says where its data begin; 0: at word 0.
  Word sub_record = 0;
};

constexpr std::array<ParagraphType, 24> kParagraphTypes{{
    {kFlowsheet, 7000, Holder::flowsheet},
    {20, 6300, Holder::argument, 8},
    {21, 7300, Holder::sub_record, 0, 0},
    {kUtility, 7200, Holder::utility},
    {23, 7700, Holder::sub_record, 0, 10},
    {24, 7500, Holder::argument, 5},
    {25, 6090, Holder::argument, 5},
    {26, 7600, Holder::argument, 5},
    {27, 7800, Holder::sub_record, 0, 11},
    {34, 5 * 34 + 7130, Holder::sub_record, 0, 0},
    {kStandalone, 7305, Holder::standalone},
    {36, 5 * 36 + 7130, Holder::sub_record, 0, 2},
    {37, 5 * 37 + 7130, Holder::sub_record, 0, 3},
    {38, 5 * 38 + 7130, Holder::sub_record, 0, 4},
    {39, 5 * 39 + 7135, Holder::sub_record, 0, 5},
    {40, 5 * 40 + 7135, Holder::sub_record, 0, 6},
    {41, 5 * 41 + 7135, Holder::sub_record, 0, 7},
    {42, 5 * 42 + 7135, Holder::sub_record, 0, 8},
    {43, 5 * 43 + 7135, Holder::sub_record, 0, 9},
    {44, 7610, Holder::argument, 5},
    {48, 5200, Holder::argument, 13},
    {57, 6250, Holder::argument, 13},
    {kDescribedObject, 5250, Holder::argument, 9},
    {kStreamPrice, 4650, Holder::stream_prices},
}};

constexpr Word kLegacyBlockKind = 6;
constexpr Real kGaugeOffset = -99999;

/// The sentence table of a paragraph, by its number; 0 when the language has no such paragraph.
Word paragraph_sentences(Word paragraph) {
  Word row = 0;
  IU_IPKWSN(paragraph, row);
  return row != 0 ? PKWTable{tables().paragraphs()}[row].sentence_table() : 0;
}

/// The flowsheet record and the records it lists.
struct FlowsheetRecord : Record {
  using Record::Record;
  /// Where the values of its own paragraph begin.
  Word& values_offset() const { return word(13); }
  Word& sub_records_offset() const { return word(9); }
  Word& utilities_offset() const { return word(10); }
  Word& sub_record(Word number) const { return word(sub_records_offset() + number); }
  /// Utilities by their sequence, from 1.
  Word& utility(Word number) const { return word(number + utilities_offset() - 1); }
};

/// A record that the flowsheet record lists for one of the paragraphs that occur once.
struct FlowsheetSubRecord : Record {
  using Record::Record;
  Word& values_offset() const { return word(1); }
};

std::optional<FlowsheetRecord> flowsheet_record() {
  const Word id = problem().flowsheet_record();
  return names_record(id) ? std::optional{FlowsheetRecord{id}} : std::nullopt;
}

/// The sentence table of a block's model; 0 after a message.
Word model_sentences(const BLKREC& block) {
  const Table<BlockModelRow> models{tables().block_models()};
  const Word row = models.find(block.model_name());
  if (row == 0) {
    report_unknown_model(block.model_name());
    return 0;
  }
  return models[row].sentence_table();
}

/// The steam-system blocks, eight words an entry after the count.
struct SteamSystems : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  Word& block(Word entry) const { return word(8 * entry); }
};

/// Whether the block is one of the steam-system blocks that the global record lists.
bool is_steam_system(Word block) {
  const Word list = glob2().steam_systems();
  if (!names_record(list)) return false;
  const SteamSystems systems{list};
  for (const Word entry : one_to(systems.count())) {
    if (systems.block(entry) == block) return true;
  }
  return false;
}

Outcome resolve_model_block(Resolution& resolution, const BLKREC& block) {
  const Word table = model_sentences(block);
  if (table == 0) return Outcome::rejected;
  return address_by_sentence(
      resolution,
      {.table = table, .default_sentence = 2, .object = block.id(), .data_start = block.values_offset()});
}

/// A whole vector of the elements that GENVAR counted, all with the units just found.
void make_whole_block_vector(ResolvedVariable& variable) {
  variable.element_count = std::max<Word>(variable.element_count, 1);
  const WholeVector vector = WholeVector::make(variable.element_count, variable.type, variable.area);
  std::ranges::fill(vector.factor_entries(), variable.factor);
  std::ranges::fill(vector.offset_entries(), variable.units_offset);
  variable.vector = vector;
}

Outcome resolve_utility(Resolution& resolution, const ParagraphType& paragraph) {
  constexpr Word kNameRow = 1;
  const VariableDescription& description = resolution.description;
  if (!description.has_name(kNameRow)) return reject_missing("UTILITY");
  const Name name = description.name(kNameRow);
  const std::optional<FlowsheetRecord> flowsheet = flowsheet_record();
  Word utility = 0;
  const Word sequence = problem().utility_count() > 0 && flowsheet ? IU_FIUTSEQ(name, utility) : 0;
  const Word record = sequence >= 1 ? flowsheet->utility(sequence) : 0;
  if (!names_record(record)) return report_unknown_utility(name);
  return address_by_sentence(
      resolution, {.table = paragraph_sentences(paragraph.paragraph), .sentence_row = 2, .object = record});
}

/// The price keywords, numbered from 1.
constexpr std::array<Keyword, 5> kPriceKeywords{"COST", "MOLE-PRICE", "MASS-PRICE", "VOL-PRICE",
                                                "STDVOL-PRICE"};

/// The integer values of a stream-price variable's description: the texts that name its price.
struct PriceValues : Record {
  using Record::Record;
  Word& keyword_text() const { return word(4); }
  Word& stream_text() const { return word(6); }
};

struct StreamPrices : Record {
  using Record::Record;
  Word& values_offset() const { return word(13); }
};

Outcome resolve_stream_price(Resolution& resolution, const ParagraphType& paragraph) {
  const Word prices = glob2().stream_prices();
  if (!names_record(prices)) return report_no_stream_prices();
  const PriceValues values{resolution.description.integers_id()};
  const std::span<Word> stream_text = stored_text(values.stream_text());
  Word stream = 0;
  Word status = 0;
  DMS_FHSTRM(stream_text.data(), std::ssize(stream_text), stream, status);
  if (stream == 0) return report_unknown_price_stream();
  const Keyword keyword = leading<3>(stored_text(values.keyword_text()));
  const Word number = position_in(kPriceKeywords, keyword);
  if (number == 0) return report_unknown_price_keyword(keyword);
  resolution.variable.first_name.words = {stream, number};
  return address_by_sentence(resolution, {.table = paragraph_sentences(paragraph.paragraph),
                                          .sentence_row = 1,
                                          .object = prices,
                                          .data_start = StreamPrices{prices}.values_offset()});
}

Outcome resolve_in_paragraph(Resolution& resolution, const ParagraphType& paragraph) {
  ResolvedVariable& variable = resolution.variable;
  SentenceCall call{.table = paragraph_sentences(paragraph.paragraph), .sentence_row = 1};
  switch (paragraph.holder) {
    case Holder::utility: return resolve_utility(resolution, paragraph);
    case Holder::stream_prices: return resolve_stream_price(resolution, paragraph);
    case Holder::argument:
      call.sentence_row = 2;
      call.object = variable.object;
      call.data_start = Record{variable.object}.word(paragraph.data_word);
      break;
    case Holder::standalone: call.object = glob2().standalone_paragraph(); break;
    case Holder::flowsheet:
    case Holder::sub_record: {
      const std::optional<FlowsheetRecord> flowsheet = flowsheet_record();
      if (!flowsheet) return reject_missing();
      if (paragraph.holder == Holder::flowsheet) {
        call.object = flowsheet->id();
        call.data_start = flowsheet->values_offset();
        break;
      }
      call.object = flowsheet->sub_record(paragraph.sub_record);
      if (!names_record(call.object)) return reject_missing();
      call.data_start = FlowsheetSubRecord{call.object}.values_offset();
      break;
    }
  }
  if (!names_record(call.object)) return reject_missing();
  return address_by_sentence(resolution, call);
}

/// A units code is a units type, or a type and the number of a unit of the user's units table. The label
/// record receives the unit's name: the one that GETAB finds for a type, or the one that the code names.
void apply_units_code(Resolution& resolution, Word code, const Record& labels) {
  ResolvedVariable& variable = resolution.variable;
  if (code < kCodeFlag) {
    variable.units_type = code;
    find_units(resolution);
    labels.field<UnitLabel>(0) = resolution.units_label;
    return;
  }
  variable.units_type = type_of_code(code);
  labels.field<Name>(0) = user_unit_name(code / kCodeFlag);
}

Record blank_units_labels() {
  constexpr Word kUnitsLabelSize = 8;
  const Record labels = allocate(kUnitsLabelSize);
  std::ranges::fill(labels.words(), kBlankWord);
  return labels;
}

/// The offset of a units-coded variable comes with the description, and its units with its record.
Outcome resolve_units_coded(Resolution& resolution) {
  constexpr Word kObjectRow = 2;
  ResolvedVariable& variable = resolution.variable;
  const Word coded = variable.object;
  variable.offset = coded;
  variable.object = resolution.description.first(kObjectRow);
  variable.area = AreaType::reals;
  const Record labels = blank_units_labels();
  variable.units_label_record = labels.id();
  apply_units_code(resolution, UnitsCodedObject{coded}.units_code(), labels);
  return Outcome::resolved;
}

/// What a variable's units label record says it stands for, in two words, and the property list it
/// names when it stands for a property result.
struct UnitsDesignation : Record {
  using Record::Record;
  Word& kind_head() const { return word(1); }
  Word& kind_tail() const { return word(2); }
  Name& property_list() const { return field<Name>(10); }
};

/// A property result of this model takes the units of its property list.
void apply_property_list_units(Resolution& resolution) {
  ResolvedVariable& variable = resolution.variable;
  if (!names_record(variable.units_label_record)) return;
  const UnitsDesignation designation{variable.units_label_record};
  if (designation.kind_head() != text_word("PROP") || designation.kind_tail() != text_word("-RES")) return;
  Word list = 0;
  IU_FIPLID(designation.property_list(), list);
  if (list == 0) return;
  const Record labels = blank_units_labels();
  const Word code = UnitsCodedObject{list}.units_code();
  apply_units_code(resolution, code, labels);
  release(labels.id());
  // The unit that the code names goes with the label; what is left is the unit of the type.
  if (code >= kCodeFlag) find_units(resolution);
}

struct Controller : CTLREC {
  using CTLREC::CTLREC;
  /// Where the values of its sentences begin.
  Word& values_offset() const { return word(11); }
};

struct ControllerModelRow : TableRow {
  using TableRow::TableRow;
  Word& sentence_table() const { return cell(4); }
};
using ControllerModels = Table<ControllerModelRow>;

Outcome resolve_controller(Resolution& resolution) {
  const Controller controller{resolution.variable.object};
  const SystemDefinition definition = system_definition();
  const Word code = definition.controller_models();
  std::optional<Borrowed<ControllerModels>> models;
  if (code != 0) models.emplace(code);
  const Word count = std::min(definition.controller_model_count(), models ? models->count() : 0);
  const Word model = controller.model_number();
  if (model > count || model < 1) return report_unknown_controller_model(model);
  return address_by_sentence(resolution, {.table = (*models)[model].sentence_table(),
                                          .object = controller.id(),
                                          .data_start = controller.values_offset()});
}

/// The shifts that carry a model's own sentences past those its kind shares.
struct SharedSentenceShifts : SystemDefinition {
  using SystemDefinition::SystemDefinition;
  Word& cost_integer_shift() const { return word(97); }
  Word& cost_real_shift() const { return word(98); }
  Word& utility_integer_shift() const { return word(99); }
  Word& utility_real_shift() const { return word(100); }
};

struct UtilityModelRow : TableRow {
  using TableRow::TableRow;
  Word& sentence_table() const { return cell(3); }
};

Outcome resolve_utility_model(Resolution& resolution, const BLKREC& block) {
  const SharedSentenceShifts definition{tables().system_definition()};
  const Table<UtilityModelRow> models{tables().utility_models()};
  const Word model = Utility{block.id()}.model_number();
  const Word second = models.has(model) ? models[model].sentence_table() : 0;
  return address_by_sentence(resolution, {.table = definition.common_utility_sentences(),
                                          .second_table = second,
                                          .integer_shift = definition.utility_integer_shift(),
                                          .real_shift = definition.utility_real_shift(),
                                          .default_sentence = -1,
                                          .object = block.id(),
                                          .data_start = block.values_offset()});
}

struct CostModelRow : BlockModelRow {
  using BlockModelRow::BlockModelRow;
  Word& cost_sentences() const { return cell(4); }
};

struct CostBlock : BLKREC {
  using BLKREC::BLKREC;
  Word& cost_values_offset() const { return word(15); }
};

Outcome resolve_cost_block(Resolution& resolution, const BLKREC& block) {
  const SharedSentenceShifts definition{tables().system_definition()};
  const Table<CostModelRow> models{tables().cost_models()};
  const Word row = models.find(block.model_name());
  if (row == 0) return report_unknown_cost_model(block.model_name());
  return address_by_sentence(resolution, {.table = definition.common_cost_sentences(),
                                          .second_table = models[row].cost_sentences(),
                                          .integer_shift = definition.cost_integer_shift(),
                                          .real_shift = definition.cost_real_shift(),
                                          .object = block.id(),
                                          .data_start = CostBlock{block.id()}.cost_values_offset()});
}

/// The sentences of a user model's block that address its own values.
constexpr std::array<Name, 8> kOwnSentences{"PARA",     "PARM",     "PROF",     "PLOT",
                                            "HOT-LOAD", "COLD-LOA", "BASE-PRO", "STREAM-P"};

/// An entry of the model directory: a record that names its block, and the list of the variables of its
/// model, four words an entry after a count: a name and the block that owns it.
struct ModelEntry : Entry {
  static constexpr Word kWidth = 5;
  using Entry::Entry;
  Word& block_record() const { return word(3); }
  Word& variables() const { return word(4); }
};

/// The record of a model entry that names its block.
struct ModelBlockRecord : Record {
  using Record::Record;
  Name& block() const { return field<Name>(1); }
};

/// The variables of a user model, four words an entry after their count: a name and the block that owns it.
struct ModelVariables : Record {
  using Record::Record;
  Word& count() const { return word(0); }
  Name& name(Word entry) const { return field<Name>(4 * entry - 3); }
  Name& owner(Word entry) const { return field<Name>(4 * entry - 1); }
};

struct ModelDirectory : Record {
  using Record::Record;
  Word& entry_count() const { return word(0); }
  Word* first_entry() const { return address(1); }
};

Entries<ModelEntry> model_entries() {
  const Word id = DMS_GETMDR();
  if (!names_record(id)) return {};
  const ModelDirectory directory{id};
  return {directory.first_entry(), ModelEntry::kWidth, directory.entry_count()};
}

void rename_sentence(const Record& text, const Keyword& name) {
  std::ranges::copy(name.words, text.address());
}

/// A user model's variable may belong to another block than the one named, or to the block's streams.
/// Returns whether the user-model library has resolved it itself.
bool redirect_user_model_variable(Resolution& resolution) {
  constexpr Word kSentenceRow = 2;
  constexpr Word kFlagRow = 4;
  constexpr Word kNameRow = 5;
  constexpr Word kCurveNameRow = 6;
  const VariableDescription& description = resolution.description;
  ResolvedVariable& variable = resolution.variable;
  const Word sentence_text = description.text(kSentenceRow);
  if (sentence_text == 0) return false;
  const Record sentence{sentence_text};
  const Keyword keyword = leading<3>(stored_text(sentence_text));
  const Name start = leading<2>(keyword.words);
  if (std::ranges::any_of(kOwnSentences, [&](const Name& own) {
        return own.words[1] == kBlankWord ? own.words[0] == start.words[0] : own == start;
      })) {
    return false;
  }
  Word handled = 0;
  UMOD_GETADU(keyword, handled);
  if (handled == 1) return true;

  const Word block = variable.object;
  const auto entry = first_of(model_entries(), [&](const ModelEntry& each) {
    return names_record(each.block_record()) &&
           ModelBlockRecord{each.block_record()}.block() == BLKREC{block}.name();
  });
  if (!entry || !names_record(entry->variables())) return false;
  const bool curve = start.words[0] == text_word("HCUR");
  const Name wanted = description.name(curve ? kCurveNameRow : kNameRow);
  const ModelVariables list{entry->variables()};
  for (const Word number : one_to(list.count())) {
    if (list.name(number) != wanted) continue;
    const Name owner = list.owner(number);
    if (owner == BLKREC{block}.name()) {
      rename_sentence(sentence, "STREAMS");
      return false;
    }
    const Word cleared = curve ? kCurveNameRow : kFlagRow;
    if (!curve) rename_sentence(sentence, "PARM");
    if (description.has(cleared)) description.count(cleared) = description.position(cleared) = 0;
    DMS_FIBLK(owner, variable.object);
    if (description.has(VariableDescription::kObjectRow) &&
        description.count(VariableDescription::kObjectRow) == 1) {
      description.value(VariableDescription::kObjectRow) = variable.object;
    }
    return false;
  }
  return false;
}

}  // namespace

Outcome resolve_block_variable(Resolution& resolution) {
  constexpr Word kHybridModel = 171;
  constexpr Word kSentenceRow = 2;
  ResolvedVariable& variable = resolution.variable;
  const BLKREC block{variable.object};
  if (block.kind() != OBJKND::block) return report_not_a_block(block.name());
  bool by_name = false;
  if (block.model_type() == kHybridModel) {
    const std::optional<Outcome> hybrid = find_hybrid_variable(resolution, block);
    if (hybrid == Outcome::rejected) return Outcome::rejected;
    by_name = hybrid.has_value();
  }
  const Names names = DMS_ISQMDMODEL_F(block.id()) != 0   ? Names::custom_model
                      : DMS_ISCAPEOPEN_F(block.id()) != 0 ? Names::cape_open
                                                          : Names::other;
  by_name = by_name || names != Names::other;
  if (by_name && resolution.description.has(kSentenceRow))
    return resolve_named_variable(resolution, block, names);
  if (!by_name && block.model_name() == Name{"MBELM"} && redirect_user_model_variable(resolution))
    return Outcome::resolved;
  const BLKREC owner{variable.object};
  if (resolve_model_block(resolution, owner) == Outcome::rejected) return Outcome::rejected;
  if (variable.type == kBlock && owner.model_name() == Name{"ZOVEK"}) apply_property_list_units(resolution);
  if (variable.type == kWholeBlock) make_whole_block_vector(variable);
  return Outcome::resolved;
}

/// A block of the legacy-compatible kind, whose values are one vector of elements.
struct LegacyBlock : BLKREC {
  using BLKREC::BLKREC;
  Word& element_count() const { return word(12); }
};

Outcome resolve_legacy_block_variable(Resolution& resolution) {
  constexpr Word kElementRow = 2;
  ResolvedVariable& variable = resolution.variable;
  const LegacyBlock block{variable.object};
  if (code_of(block.kind()) != kLegacyBlockKind) return report_not_a_legacy_block(block.name());
  const VariableDescription& description = resolution.description;
  const Word element = description.has(kElementRow) && given(description.first(kElementRow))
                           ? description.first(kElementRow)
                           : 1;
  if (const Outcome outcome = check_element(element, block.element_count()); outcome != Outcome::resolved) {
    return outcome;
  }
  variable.offset = element - 1;
  variable.area = AreaType::reals;
  return Outcome::resolved;
}

Outcome resolve_object_variable(Resolution& resolution) {
  ResolvedVariable& variable = resolution.variable;
  const Word type = variable.type;
  if (type == kUnitsCoded) return resolve_units_coded(resolution);
  if (type == kController) return resolve_controller(resolution);
  if (type == kUtilityModel || type == kCostBlock || type == kSteamSystem) {
    const BLKREC block{variable.object};
    if (type == kUtilityModel) return resolve_utility_model(resolution, block);
    if (type == kCostBlock) return resolve_cost_block(resolution, block);
    if (!is_steam_system(block.id())) return report_not_steam_system(block.name());
    return resolve_model_block(resolution, block);
  }
  const auto paragraph =
      first_of(kParagraphTypes, [&](const ParagraphType& known) { return known.type == type; });
  if (!paragraph) return resolve_sensor_variable(resolution);
  return resolve_in_paragraph(resolution, *paragraph);
}

Outcome resolve_attribute_object(Resolution& resolution) {
  const ATTREC attribute{resolution.variable.object};
  const Name type = attribute.type();
  const Table<AttributeTypeRow> types{resolution.variable.type == kAttributeObject
                                          ? tables().substream_attribute_types()
                                          : tables().stream_attribute_types()};
  const Word row = types.find(type);
  if (row == 0) return report_attribute_object_type(type);
  const Word table = types[row].sentence_table();
  if (table == 0) return report_no_descriptive_table(type);
  // Its values follow the header, where its labels begin.
  return address_by_sentence(
      resolution, {.table = table, .object = attribute.id(), .data_start = attribute.labels_offset()});
}

void paragraph_object_units(Resolution& resolution) {
  constexpr Word kQuantityRow = 11;
  constexpr Word kUnitRow = 12;
  const VariableDescription& description = resolution.description;
  const Word unit_text = description.text(kUnitRow);
  if (unit_text == 0) return;
  const UnitLabel label = leading<4>(stored_text(unit_text));
  Word type = kAnyType;
  if (const Word quantity = description.text(kQuantityRow); quantity != 0) {
    const std::string name = trimmed(unpack(stored_text(quantity)));
    type = PT_LOOKUP_F(name.data(), name.size());
    // A quantity without a units type lets the unit be of any type.
    if (type == 0) type = kAnyType;
  }
  Unit unit = find_unit(Record{glob2().unit_labels()}.location(), type, label);
  if (!unit) return;
  if (unit.offset <= kGaugeOffset) {
    Word work = 0;
    DMS_MISS_RAB(unit.type, unit.number, label, unit.factor, unit.offset, work, 2);
  }
  ResolvedVariable& variable = resolution.variable;
  variable.units_type = unit.type;
  variable.factor = unit.factor;
  variable.units_offset = unit.offset;
  variable.unit_index = unit.number;
  resolution.units_label = label;
}

}  // namespace flowdeck
