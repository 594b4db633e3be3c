// The CONVERGENCE paragraph of the example host.

#include "host/convergence_language.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "convergence/work_area.h"
#include "flowdeck/convergence.h"
#include "shared/fields.h"
#include "shared/messages.h"
#include "shared/records/streams.h"
#include "shared/text.h"
#include "shared/variable_access.h"
#include "standin/messages.h"
#include "standin/tables.h"

namespace flowdeck::host {
namespace {

using standin::KeywordDefinition;

/// The paragraph's sentences, by their numbers.
enum SentenceNumber : Word {
  kDescription = 1,
  kBlockOption,
  kRoutines,
  kTear,
  kTearVariable,
  kSpec,
  kOptimize,
  kPlot,
  kSection,
  kParameters
};

constexpr Reporter kReporter{"HOSTCVG"};

constexpr Word kNone = -1;
constexpr Word kControllerId = 73;
/// Plots are numbered from 1 to this.
constexpr Word kMostPlots = 9;

/// What the methods of a class take, as the engine's table of sentence numbers says it.
struct ClassSentenceNumbers {
  Word tear;
  Word spec;
  Word optimization;
};
constexpr std::array<ClassSentenceNumbers, 5> kByClass{{{kTear, kNone, kNone},
                                                        {kNone, kSpec, kNone},
                                                        {kTear, kSpec, kNone},
                                                        {kNone, kSpec, kOptimize},
                                                        {kTear, kSpec, kOptimize}}};

/// Work sizes are quadratic in the method's unknowns: (a·n + b)·n + c, four times.
struct MethodDefinition {
  const char* keyword;
  Word code;
  std::array<Word, 12> coefficients;
};
constexpr std::array<MethodDefinition, 11> kMethods{{
    {"RELAX", 101, {0, 2, 1, 1, 0, 3, 0, 1, 0, 0, 0, 0}},
    {"SECANT", 202, {0, 4, 0, 0, 3, 2, 0, 0, 0, 0, 0, 1}},
    {"JOINT", 303, {1, 1, 1, 2, 0, 0, 0, 1, 1, 0, 2, 0}},
    {"GRADIENT", 404, {1, 0, 0, 1, 1, 0, 0, 0, 5, 0, 0, 0}},
    {"COMBINED", 505, {0, 1, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0}},
    {"DAMPED", 601, {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"BISECT", 702, {0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"LAGGED", 803, {0, 1, 1, 0, 2, 0, 0, 0, 1, 0, 1, 0}},
    {"SCALED", 901, {0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
    {"PATTERN", 1005, {0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}},
    {"SEARCH", 1104, {0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
}};

/// The integer parameters of the PARAM sentence, in the order of the parameter list.
constexpr std::array<const char*, 9> kIntegerParameters{"DEPTH", "MAXIT",   "WAIT",   "ACCEL", "PLOT",
                                                        "STEPS", "RESTART", "REPORT", "TRACE"};
constexpr std::array<const char*, 4> kRealParameters{"QMIN", "QMAX", "STEP", "BOUND"};
/// Each method remembers two iterations and takes 30 of them unless it is told otherwise.
constexpr std::array<Word, 9> kIntegerDefaults{2, 30, 1, 0, 1, 0, 0, 0, 0};

KeywordDefinition integer_keyword(const char* keyword, Word position = 0, Word usual = 0) {
  return {.keyword = keyword,
          .type = DataType::integer,
          .default_rule = DefaultRule::use_default,
          .integer_default = usual,
          .position = position};
}

KeywordDefinition real_keyword(const char* keyword, Word position = 0) {
  return {.keyword = keyword,
          .default_rule = DefaultRule::use_default,
          .real_default = rmiss(),
          .position = position};
}

KeywordDefinition name_keyword(const char* keyword, DataType type) {
  return {.keyword = keyword, .type = type, .default_rule = DefaultRule::leave_missing};
}

KeywordDefinition list_keyword(const char* keyword, DataType type) {
  return {.keyword = keyword, .type = type, .list_flag = 1, .default_rule = DefaultRule::leave_missing};
}

/// The plot's number, what to plot, eight settings, and what to plot it of.
Keywords plot_keywords() {
  KeywordDefinition number = integer_keyword("NUMBER", 0, imiss());
  number.label = kMostPlots;
  Keywords keywords{number, list_keyword("PLOT-LIST", DataType::name),
                    list_keyword("SPECS", DataType::text_record)};
  for (const char* setting : {"X-SCALE", "Y-SCALE", "X-FIRST", "X-LAST", "Y-FIRST", "Y-LAST", "GRID", "PAGE"})
    keywords.push_back(integer_keyword(setting, 0, imiss()));
  keywords.insert(keywords.end(),
                  {list_keyword("TEAR", DataType::stream), list_keyword("COMP", DataType::name),
                   integer_keyword("STATE", 0, 0), list_keyword("VARIABLES", DataType::name),
                   list_keyword("HOLDERS", DataType{kControllerId})});
  return keywords;
}

Sentences convergence_sentences() {
  Keywords parameters;
  // Their places in the parameter lists: integers from 1, reals negated.
  for (const char* keyword : kIntegerParameters)
    parameters.push_back(integer_keyword(keyword, std::ssize(parameters) + 1, imiss()));
  Word real_place = 0;
  for (const char* keyword : kRealParameters) parameters.push_back(real_keyword(keyword, --real_place));
  return {
      {"DESCRIPTION", 0, {name_keyword("TEXT", DataType::text_record)}},
      {"BLOCK-OPTION",
       0,
       {integer_keyword("CONV-LEVEL", 0, 4), integer_keyword("STOP-LEVEL", 0, imiss()),
        integer_keyword("TERM-LEVEL", 0, 2), integer_keyword("VAR-LEVEL", 0, 3),
        integer_keyword("TVAR-LEVEL", 0, 5)}},
      {"USER-ROUTINE",
       0,
       {{.keyword = "ROUTINE", .type = DataType::name, .default_rule = DefaultRule::use_default}}},
      {"TEAR",
       1,
       {name_keyword("STREAM", DataType::stream), real_keyword("TOL"),
        name_keyword("COMP-GROUP", DataType::name), integer_keyword("STATE", 0, imiss()),
        real_keyword("TRACE")}},
      {"TEAR-VAR",
       1,
       {name_keyword("BLOCK", DataType{kControllerId}), name_keyword("VARIABLE", DataType::name),
        real_keyword("TOL"), real_keyword("LOWER"), real_keyword("UPPER"), real_keyword("SCALE"),
        real_keyword("STEP"), real_keyword("MAX-STEP")}},
      {"SPEC", 1, {name_keyword("SPEC", DataType::text_record), real_keyword("VALUE")}},
      {"OPTIMIZE", 0, {name_keyword("NAME", DataType::text_record)}},
      {"PLOT", 2, plot_keywords()},
      {.keyword = "SECTION", .leading_ids = 1},
      {"PARAM", 0, parameters},
  };
}

void define_methods() {
  // The last column names a table of a method's synonyms, which the readback of a block shows in place of
  // its keyword; the host's methods have none.
  enum Column : Word {
    kKeyword = 1,
    kModel,
    kRoutine,
    kCode,
    kFirstCoefficient = 8,
    kModelEntry = 21,
    kSynonyms
  };
  std::vector<standin::Row> rows;
  for (const MethodDefinition& method : kMethods) {
    standin::Row row{{kKeyword, method.keyword}, {kModel, "CVGMODEL"}, {kRoutine, method.keyword},
                     {kCode, method.code},       {kModelEntry, 1},     {kSynonyms, 0}};
    for (std::size_t k = 0; k < method.coefficients.size(); ++k)
      row.emplace_back(kFirstCoefficient + static_cast<Word>(k), method.coefficients[k]);
    rows.push_back(row);
  }
  tables().convergence_methods() =
      standin::define_table(20'000, standin::column_widths({3, 2, 2}, kSynonyms), rows);
}

/// The engine keeps one record of defaults for all methods; its tear defaults follow the methods' records.
void define_defaults() {
  constexpr Word kTearDefaults = 2 * std::ssize(kMethods) + 5;
  const auto defaults = allocate(kTearDefaults + 4, 2);
  defaults.word(1) = kTearDefaults;
  for (const Word method : one_to(std::ssize(kMethods))) {
    defaults.word(2 * method + 3) = store(kIntegerDefaults).id();
    const RealRecord reals = allocate_reals(std::ssize(kRealParameters));
    std::ranges::fill(reals.reals(), rmiss());
    reals.real(0) = 0.1;
    defaults.word(2 * method + 4) = reals.id();
  }
  defaults.field<Name>(kTearDefaults + 1) = no_id();
  defaults.word(kTearDefaults + 3) = 0;
  defaults.real(0) = 0.0001;
  defaults.real(1) = 0;
  glob2().convergence_defaults() = defaults.id();
}

void fill_sentence_numbers() {
  for (std::size_t k = 0; k < kByClass.size(); ++k) {
    const ClassSentenceNumbers& numbers = kByClass[k];
    IU_CVGSKW[k] = numbers.tear;
    IU_CVGSKW[k + 5] = numbers.spec;
    IU_CVGSKW[k + 10] = numbers.optimization;
    IU_CVGSKW[k + 15] = kPlot;
    IU_CVGSKW[k + 20] = kParameters;
    IU_CVGSKW[k + 25] = kSection;
  }
}

/// The sentences that some classes of method do not take: their keywords, and which number says so.
struct ClassSentence {
  Word number;
  const char* keyword;
  Word ClassSentenceNumbers::*taken;
};
constexpr std::array<ClassSentence, 4> kClassSentences{
    {{kTear, "TEAR", &ClassSentenceNumbers::tear},
     {kTearVariable, "TEAR-VAR", &ClassSentenceNumbers::tear},
     {kSpec, "SPEC", &ClassSentenceNumbers::spec},
     {kOptimize, "OPTIMIZE", &ClassSentenceNumbers::optimization}}};

/// What the paragraph's method takes, by the sentence numbers of its class.
ClassSentenceNumbers taken_by_method(const Paragraph& paragraph) {
  const Word method_class =
      Table<MethodRow>{tables().convergence_methods()}[paragraph.model_row()].method_class();
  // The table of sentence numbers covers the classes 1 to 5; a method of any other class takes none.
  if (method_class < 1 || method_class > std::ssize(kByClass)) return {kNone, kNone, kNone};
  return kByClass.at(method_class - 1);
}

/// The library passes over what the method does not take; the user hears of it, at the sentence's line.
void report_sentences_not_taken(const Paragraph& paragraph) {
  const ClassSentenceNumbers taken = taken_by_method(paragraph);
  for (const Sentence sentence : paragraph.sentences()) {
    const auto kind = std::ranges::find(kClassSentences, sentence.number(), &ClassSentence::number);
    if (kind == kClassSentences.end() || taken.*kind->taken != kNone) continue;
    standin::take_in_hand(sentence.id());
    const Keyword method = Table<MethodRow>{tables().convergence_methods()}[paragraph.model_row()].keyword();
    kReporter.report(
        1, Severity::severe,
        line("THE ", in_quotes(trimmed(method)), " METHOD TAKES NO ", kind->keyword, " SENTENCE."),
        line("SENTENCE IGNORED."));
  }
}

/// The library takes a tear without its object for one whose name the parser has reported already, and drops
/// the block without a word; so it is refused here, with the paragraph.
bool names_what_it_tears(const Paragraph& paragraph) {
  constexpr Word kObjectRow = 1;
  if (taken_by_method(paragraph).tear == kNone) return true;
  const auto names_object = [](Word object) { return names_record(std::abs(object)); };
  for (const Sentence sentence : paragraph.sentences()) {
    const bool is_tear = sentence.number() == kTear;
    if ((!is_tear && sentence.number() != kTearVariable) || !sentence.is_packed()) continue;
    if (std::ranges::all_of(sentence.vector(kObjectRow), names_object)) continue;
    standin::take_in_hand(sentence.id());
    kReporter.report(2, Severity::severe,
                     line(is_tear ? "TEAR NAMES NO STREAM." : "TEAR-VAR NAMES NO BLOCK."),
                     line("PARAGRAPH IGNORED."));
    return false;
  }
  return true;
}

/// Six decimals, unless they lose a digit of what was entered, as they do for a tolerance below 1E-6.
std::string tolerance_as_entered(Real tolerance) {
  std::string field = fixed(tolerance, 16, 6);
  field.erase(0, field.find_first_not_of(' '));
  std::array<char, 32> digits{};
  std::snprintf(digits.data(), digits.size(), "%.6G", tolerance);
  return std::strtod(field.c_str(), nullptr) == std::strtod(digits.data(), nullptr) ? field : digits.data();
}

/// A tear's stream or, for a slot below 0, its torn variable.
std::string tear_of(const VariableTable& variables, Word slot) {
  if (slot < 0) return variables.entries().has(-slot) ? trimmed(variables.details()[-slot].name()) : "";
  if (!variables.entries().has(slot)) return "";
  // The tear, or the stream it tore, was deleted; the block keeps its place until it is made again.
  const auto& entry = variables[slot];
  if (entry.is_free() || !names_record(entry.object())) return "(DELETED)";
  return trimmed(STRREC{entry.object()}.name());
}

/// A spec's name; a deleted spec leaves its entry without one.
std::string spec_of(const SpecTable& specs, Word slot) {
  if (!specs.entries().has(slot)) return "";
  const std::string name = trimmed(specs.details()[slot].name());
  return name.empty() ? "(DELETED)" : name;
}

/// The names of the tears or specs, or the slot number where a slot names none.
std::string ids_of(std::span<const Word> slots, bool streams) {
  const VariableTable variables;
  const SpecTable specs;
  std::string text;
  for (const Word slot : slots) {
    if (!text.empty()) text += ' ';
    const std::string name = streams ? tear_of(variables, slot) : spec_of(specs, slot);
    text += name.empty() ? std::to_string(slot) : name;
  }
  return text.empty() ? "(NONE)" : text;
}

}  // namespace

void add_convergence_paragraph(Language& language) {
  define_methods();
  define_defaults();
  fill_sentence_numbers();
  language.add_paragraph(
      {.keyword = "CONVERGENCE", .heading = Heading::id_and_model, .sentences = convergence_sentences()});
}

void name_method(const Paragraph& paragraph) {
  Name method;
  method.words = {paragraph.identity().words[2], paragraph.identity().words[3]};
  paragraph.model_row() = Table<MethodRow>{tables().convergence_methods()}.find(method);
}

Word translate_convergence(const Paragraph& paragraph, Word kind) {
  name_method(paragraph);
  if (paragraph.model_row() > 0) {
    report_sentences_not_taken(paragraph);
    if (!names_what_it_tears(paragraph)) return 0;
  }
  Word id = paragraph.id();
  Word block = 0;
  Word status = 0;
  IU_ANBLK(0, kind, 0, id, 0, block, status);
  return block;
}

std::vector<std::string> describe_convergence_block(Word block) {
  const BlockRecord record{block};
  const Counts counts = record.counts();
  const WorkArea area{counts};
  const auto tolerances = reals_of(record, area.torn_values(WorkArea::kTolerances));
  std::string tolerance_text;
  // They are kept negated.
  for (const Real tolerance : tolerances) tolerance_text += " " + tolerance_as_entered(-tolerance);
  return {
      "CONVERGENCE " + trimmed(record.name()) + " METHOD " + trimmed(record.model_keyword()) + " CLASS " +
          std::to_string(counts.method_class()),
      "  TEARS " + ids_of(counts.tears(), true),
      "  SPECS " + ids_of(counts.specs(), false),
      "  VARIABLES " + std::to_string(counts.variable_count()) + " TOLERANCES" + tolerance_text,
  };
}

}  // namespace flowdeck::host
