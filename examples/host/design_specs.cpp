// The example host's design specs: what a translator of DESIGN-SPEC paragraphs does around IU_AVARY.

#include "host/design_specs.h"

#include <algorithm>
#include <array>
#include <set>

#include "flowdeck/editing.h"
#include "flowdeck/variables.h"
#include "platform/directories.h"
#include "shared/messages.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/objects.h"
#include "shared/text.h"
#include "shared/variable_access.h"
#include "standin/measures.h"
#include "standin/messages.h"

namespace flowdeck::host {
namespace {

using standin::KeywordDefinition;

constexpr Reporter kReporter{"HOSTSPEC"};
constexpr Word kDesignSpecParagraph = 6100;
enum SentenceNumber : Word { kTarget = 1, kVary = 2, kLimits = 3, kDefine = 4 };
std::string keyword_of(SentenceNumber sentence) {
  constexpr std::array<const char*, 4> kKeywords{"TARGET", "VARY", "LIMITS", "DEFINE"};
  return kKeywords.at(sentence - 1);
}
/// What IU_DELDSP calls a design spec, as against a constraint.
constexpr Word kDesignSpecForm = 1;
constexpr Word kFirstVaryContext = 1;
constexpr Word kSecondVaryContext = 2;

KeywordDefinition text(const char* keyword) { return {.keyword = keyword, .type = DataType::text_record}; }
KeywordDefinition name(const char* keyword) { return {.keyword = keyword, .type = DataType::name}; }
KeywordDefinition integer(const char* keyword) {
  return {.keyword = keyword, .type = DataType::integer, .integer_default = imiss()};
}

Keywords with_common_rows(Keywords rows) {
  for (const char* keyword : {"UOM", "EO-NAME", "DESCRIPTION"}) rows.push_back(text(keyword));
  return rows;
}

struct VariableType {
  Word number;
  const char* keyword;
  Keywords rows;
};

void add_variable_types(Language& language) {
  const KeywordDefinition stream{.keyword = "STREAM", .type = DataType::stream};
  const std::vector<VariableType> types{
      {1, "STREAM", {stream}},
      {30, "MASS-FRAC", {stream, name("SUBSTREAM"), name("COMPONENT")}},
      {3, "STREAM-VAR", {stream, name("SUBSTREAM"), text("VARIABLE"), name("LABELS")}},
      {14,
       "BLOCK-VAR",
       {{.keyword = "BLOCK", .type = DataType::block},
        text("SENTENCE"),
        text("VARIABLE"),
        integer("ELEMENT"),
        name("ID1"),
        name("ID2"),
        name("ID3"),
        name("LABELS")}},
      {45,
       "PARAMETER",
       {integer("NUMBER"),
        name("LABELS"),
        integer("SPARE"),
        {.keyword = "INIT-VAL"},
        text("PHYS-QTY"),
        text("UNIT")}},
  };
  std::vector<standin::Row> rows;
  for (Word number = 1; number <= 67; ++number) {
    const auto type = std::ranges::find(types, number, &VariableType::number);
    rows.push_back(
        type == types.end()
            ? standin::Row{{1, "TYPE" + std::to_string(number)}}
            : standin::Row{{1, type->keyword}, {4, language.add_keywords(with_common_rows(type->rows))}});
  }
  const Word code = language.new_code();
  standin::define_table(code, {3, 1, 1, 1}, rows);
  system_definition().variable_types() = code;
  tables().variable_types() = 0;

  using namespace standin::units_type;
  // A language with a STREAM paragraph has its substream table already; the same table names stream
  // variables.
  if (system_definition().substream_keywords(ComponentKind::conventional) != 0) return;
  system_definition().substream_keywords(ComponentKind::conventional) =
      language.add_keywords({{.keyword = "TEMP", .units_type = kTemperature},
                             {.keyword = "PRES", .units_type = kPressure},
                             {.keyword = "MOLE-FLOW", .units_type = kMoleFlow}});
}

/// The words of IU_WSEM through which a translator shows IU_AVARY the VARY table of its object.
struct VaryTableWords : Words {
  using Words::Words;
  Word& row() const { return word(1); }
  Word& integers() const { return word(9); }
  Word& integer_width() const { return word(10); }
  Word& reals() const { return word(12); }
  Word& real_width() const { return word(13); }
  /// The entry that the VARY became.
  Word& new_entry() const { return word(31); }
  Word& sentence() const { return word(52); }
};
VaryTableWords vary_table_words() { return VaryTableWords{IU_WSEM}; }

/// A new entry of the spec table, and the spec's record, entered in the current level.
Word add_spec(const Name& name) {
  const SpecTable specs{AccessMode::add};
  const Word slot = specs.new_row();
  const SpecDetail detail = specs.details()[slot];
  detail.name() = name;
  const auto object = allocate<SpecObject>(20);
  object.slot() = slot;
  DMS_AHIER(0, name, code_of(HDKIND::design_spec), object.id());
  detail.object() = object.id();
  ++flowsheet_options().spec_count();
  return slot;
}

/// The spec's own table is its VARY table: the slot's words 4 and 6, and its detail's words 8 and 9.
void point_at_vary_table(Word slot, Word sentence) {
  const SpecTable specs;
  const VaryTableWords words = vary_table_words();
  words.row() = slot;
  words.integers() = specs.layout.first;
  words.integer_width() = specs.layout.width;
  words.reals() = specs.layout.second;
  words.real_width() = specs.layout.second_width;
  words.sentence() = sentence;
}

/// The entry type of a variable that a design spec samples rather than varies: a convergence block that
/// converges the design spec does not iterate on it.
constexpr Word kSampledVariable = -2;

/// Makes an entry of the accessed-variable tables the one variable that the spec in `slot` samples. It is
/// the spec's own, as its varied variable is, so that deleting what it samples removes the spec too.
void sample_for_spec(Word entry, Word slot) {
  const ACCTAB sampled = VariableTable{}[entry];
  sampled.type() = kSampledVariable;
  sampled.accessor() = SpecTable{}.details()[slot].object();
  sampled.accessor_kind() = ACCKND::spec;
  sampled.sub_number() = slot;
  const AccessVector slots{VectorKind::slots, 1};
  slots.at(slots.new_position()) = entry;
  const SPCTAB spec = SpecTable{}[slot];
  spec.slot_count() = 1;
  spec.slots_position() = slots.new_position();
}

/// Enters the stream variable that a DEFINE sentence names, as the spec's one sampled variable; 0 after a
/// message. An engine resolves every variable type here; the host takes stream variables (STREAM-VAR) only.
Word add_sampled_variable(const Sentence& define, Word slot) {
  enum Row : Word { kType = 0, kStream, kSubstream, kVariable };
  constexpr Word kStreamVariable = 3;
  if (define.value(kType) != kStreamVariable || !define.has(kStream) || !define.has(kVariable)) {
    kReporter.report(1, Severity::severe, line("DEFINE NAMES A STREAM-VAR WITH ITS STREAM AND VARIABLE."),
                     line("SENTENCE IGNORED."));
    return 0;
  }
  const Word stream = define.value(kStream);
  const Word variable = define.value(kVariable);
  const Name substream = define.has(kSubstream) ? define.value<Name>(kSubstream) : no_id();
  const Keyword keyword = leading<3>(stored_text(variable));
  Word entry = 0;
  IU_ADDVAR("", "STREAM", stream, substream, no_id(), Keyword{}, keyword, 0, no_id(), no_id(), no_id(), entry,
            0, 6);
  if (entry > 0) sample_for_spec(entry, slot);
  return std::max<Word>(entry, 0);
}

/// The library finds a block variable by the block's model, and only a BLOCK paragraph gives a block one.
bool block_has_model(const Sentence& vary) {
  enum Row : Word { kType = 0, kBlock };
  constexpr Word kBlockVariable = 14;
  if (vary.value(kType) != kBlockVariable || !vary.has(kBlock)) return true;
  const BLKREC block{vary.value(kBlock)};
  if (!trimmed(block.model_name()).empty()) return true;
  standin::take_in_hand(vary.id());
  kReporter.report(
      5, Severity::severe,
      line("BLOCK ", in_quotes(trimmed(block.name())), " HAS NO MODEL: A BLOCK PARAGRAPH MUST GIVE ONE."),
      line("SENTENCE IGNORED."));
  return false;
}

/// Enters the variable that a VARY sentence names, with the limits in SI units; 0 after a message.
Word add_varied_variable(const Paragraph& paragraph, const Sentence& vary, Word slot) {
  if (!block_has_model(vary)) return 0;
  point_at_vary_table(slot, 1);
  Word result = 0;
  IU_AVARY(vary.id(), result, kFirstVaryContext);
  if (result != -1) return 0;
  const Word entry = vary_table_words().new_entry();
  VariableTable{}[entry].accessor() = SpecTable{}.details()[slot].object();
  if (const auto limits = paragraph.find(kLimits)) IU_AVARY(limits->id(), result, kSecondVaryContext);
  return entry;
}

/// The spec takes the first sentence of each kind; the others are reported at their lines.
void report_repeated_sentences(const Paragraph& paragraph, const std::string& spec) {
  std::set<Word> seen;
  for (const Sentence sentence : paragraph.sentences()) {
    if (seen.insert(sentence.number()).second) continue;
    standin::take_in_hand(sentence.id());
    kReporter.report(
        4, Severity::severe,
        line(spec, " HAS A ", keyword_of(SentenceNumber{sentence.number()}), " SENTENCE ALREADY."),
        line("SENTENCE IGNORED."));
  }
}

/// A variable that a spec needs: the sentence that names it, and what it does with it.
struct Needed {
  Word message;
  SentenceNumber sentence;
  const char* use;
};
constexpr Needed kSampled{2, kDefine, "SAMPLES"};
constexpr Needed kVaried{3, kVary, "VARIES"};

/// Reports a spec that lacks the variable, at its heading; `entry` is the variable's, or 0. The parser may
/// have refused the sentence, or the translator, or there was none.
bool lacks(const std::string& spec, const Needed& needed, Word entry) {
  if (entry != 0) return false;
  standin::put_down();
  kReporter.report(needed.message, Severity::severe,
                   line(spec, " ", needed.use, " NO VARIABLE: A ", keyword_of(needed.sentence),
                        " SENTENCE MUST NAME ONE."),
                   line("PARAGRAPH IGNORED."));
  return true;
}

/// Where an entry's variable lives, after `verb`.
std::string describe(std::string_view verb, Word entry) {
  const VariableTable variables;
  const ACCTAB variable = variables[entry];
  const ACCTB2 detail = variables.details()[entry];
  const Word offset = AccessVector{VectorKind::offsets}.at(-variable.offsets_position());
  const Word area = DecodedVariable{AccessVector{VectorKind::codes}.at(variable.codes_position())}.area;
  Word location = 0;
  std::string object = "(NO NAME)";
  if (detail.object_kind() == 1) DMS_STRMID(variable.object(), location);
  if (detail.object_kind() == 2) DMS_BLKID(variable.object(), location);
  if (location != 0) object = trimmed(unpack(as<Name>(word_at(location))));
  const std::string unit = trimmed(unpack(detail.unit()));
  return joined(verb, " ", object, ", ", area == 1 ? "INTEGER" : "REAL", " WORD ", std::to_string(offset),
                ", UNITS TYPE ", std::to_string(variable.units_type()), unit.empty() ? "" : " IN " + unit);
}

}  // namespace

void add_design_spec_paragraph(Language& language) {
  add_variable_types(language);
  language.add_paragraph(
      {.keyword = "DESIGN-SPEC",
       .heading = Heading::id,
       .sentences = {{keyword_of(kTarget), 0, {text("TEXT"), {.keyword = "VALUE"}}},
                     {.keyword = keyword_of(kVary), .leading_ids = 1, .selected_table = -8},
                     {keyword_of(kLimits), 0, {text("LOWER"), text("UPPER")}},
                     {.keyword = keyword_of(kDefine), .leading_ids = 2, .selected_table = -108}},
       .number = kDesignSpecParagraph});
}

VariedVariable translate_design_spec(const Paragraph& paragraph) {
  const Word slot = add_spec(paragraph.object());
  const SpecDetail detail = SpecTable{}.details()[slot];
  const auto target = paragraph.find(kTarget);
  detail.left_side() =
      target && target->has(1) ? IU_CPYIBD(target->value(1)) : store(Name{"TARGET"}.words).id();

  const std::string spec = joined("DESIGN-SPEC ", in_quotes(trimmed(unpack(paragraph.object()))));
  report_repeated_sentences(paragraph, spec);
  const auto define = paragraph.find(kDefine);
  const Word sampled = define ? add_sampled_variable(*define, slot) : 0;
  const auto vary = paragraph.find(kVary);
  const Word varied = vary ? add_varied_variable(paragraph, *vary, slot) : 0;
  const bool lacks_sampled = lacks(spec, kSampled, sampled);
  if (lacks(spec, kVaried, varied) || lacks_sampled) {
    IU_DELDSP(slot, 0, kDesignSpecForm);
    return {};
  }
  const std::string named = joined("DESIGN-SPEC ", trimmed(unpack(paragraph.object())), " ");
  return {.spec_slot = slot,
          .entry = varied,
          .report = named + describe("VARIES", varied),
          .sampled_report = named + describe("SAMPLES", sampled)};
}

}  // namespace flowdeck::host
