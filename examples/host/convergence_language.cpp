// The CONVERGENCE paragraph of the example host.

#include "host/convergence_language.h"

#include <array>

#include "convergence/work_area.h"
#include "flowdeck/convergence.h"
#include "shared/fields.h"
#include "shared/records/streams.h"
#include "shared/text.h"
#include "shared/variable_access.h"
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
  enum Column : Word { kKeyword = 1, kModel, kRoutine, kCode, kFirstCoefficient = 8, kModelEntry = 21 };
  std::vector<standin::Row> rows;
  for (const MethodDefinition& method : kMethods) {
    standin::Row row{{kKeyword, method.keyword},
                     {kModel, "CVGMODEL"},
                     {kRoutine, method.keyword},
                     {kCode, method.code},
                     {kModelEntry, 1}};
    for (std::size_t k = 0; k < method.coefficients.size(); ++k)
      row.emplace_back(kFirstCoefficient + static_cast<Word>(k), method.coefficients[k]);
    rows.push_back(row);
  }
  tables().convergence_methods() =
      standin::define_table(20'000, standin::column_widths({3, 2, 2}, kModelEntry), rows);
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

std::string ids_of(std::span<const Word> slots, bool streams) {
  const VariableTable variables;
  const SpecTable specs;
  std::string text;
  for (const Word slot : slots) {
    if (!text.empty()) text += ' ';
    if (streams && slot > 0 && variables.entries().has(slot) && variables[slot].is_free()) {
      // The tear was deleted; the block keeps its place until it is made again.
      text += "(DELETED)";
    } else if (streams && slot > 0 && variables.entries().has(slot)) {
      text += trimmed(STRREC{variables[slot].object()}.name());
    } else if (streams && slot < 0 && variables.entries().has(-slot)) {
      text += trimmed(variables.details()[-slot].name());
    } else if (!streams && specs.entries().has(slot)) {
      text += trimmed(specs.details()[slot].name());
    } else {
      text += std::to_string(slot);
    }
  }
  return text;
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
  for (const Real tolerance : tolerances) tolerance_text += fixed(tolerance, 10, 6);
  return {
      "CONVERGENCE " + trimmed(record.name()) + " METHOD " + trimmed(record.model_keyword()) + " CLASS " +
          std::to_string(counts.method_class()),
      "  TEARS " + ids_of(counts.tears(), true),
      "  SPECS " + ids_of(counts.specs(), false),
      "  VARIABLES " + std::to_string(counts.variable_count()) + " TOLERANCES" + tolerance_text,
  };
}

}  // namespace flowdeck::host
