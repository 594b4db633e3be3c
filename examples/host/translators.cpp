#include "host/translators.h"

#include <algorithm>
#include <optional>

#include "flowdeck/flowdeck.h"
#include "host/component_data.h"
#include "host/convergence_language.h"
#include "host/design_specs.h"
#include "host/reader.h"
#include "host/sample_classes.h"
#include "host/stream_language.h"
#include "host/streams.h"
#include "platform/store.h"
#include "shared/areas.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/keyword_tables.h"
#include "shared/text.h"
#include "standin/flowsheet.h"

namespace flowdeck::host {
namespace {

/// The one stream class of the host's flowsheets: a MIXED substream of the components declared.
SCLREC stream_class(Plant& plant) {
  if (plant.stream_class == 0) plant.stream_class = make_class("CONVEN", {{"MIXED"}}).id();
  return SCLREC{plant.stream_class};
}

void connect_flowsheet(const Paragraph& paragraph, Plant& plant) {
  connect_blocks(paragraph, stream_class(plant));
}

constexpr Reporter kReporter{"HOSTRUN"};

/// A second paragraph would replace the values of the first; an edit may give a stream its values anew.
void translate_stream(const Paragraph& paragraph, Plant& plant) {
  const Name stream = paragraph.object();
  if (!settings().any_edit_mode() && contains(plant.streams_given, stream)) {
    kReporter.report(6, Severity::severe,
                     line("STREAM ", in_quotes(trimmed(stream)), " HAS ITS PARAGRAPH ALREADY."),
                     line("PARAGRAPH IGNORED."));
    return;
  }
  plant.streams_given.push_back(stream);
  constexpr Word kTranslate = 1;
  Word id = paragraph.id();
  IU_SDSMPR(0, kTranslate, 0, id);
}

/// The flowsheet makes the blocks and the streams, so a paragraph may only add to one it has.
bool in_flowsheet(const char* kind, const Name& object, Word found) {
  if (found > 0) return true;
  kReporter.report(
      3, Severity::severe, line(kind, " ", in_quotes(trimmed(object)), " IS NOT IN THE FLOWSHEET."),
      line("A BLOCK SENTENCE OF A FLOWSHEET PARAGRAPH ABOVE MUST NAME IT."), line("PARAGRAPH IGNORED."));
  return false;
}

bool stream_in_flowsheet(const Name& stream) { return in_flowsheet("STREAM", stream, find_stream(stream)); }

/// A second spec of a name could not be told from the first.
bool spec_is_new(const Name& spec) {
  if (find_object(spec, HDKIND::design_spec) <= 0) return true;
  kReporter.report(4, Severity::severe,
                   line("DESIGN-SPEC ", in_quotes(trimmed(spec)), " IS DEFINED ALREADY."),
                   line("PARAGRAPH IGNORED."));
  return false;
}
bool block_in_flowsheet(const Name& block) { return in_flowsheet("BLOCK", block, find_block(block)); }

/// The engine fixes the components before any stream class is made, and streams are laid out for them.
void declare_components_once(const Paragraph& paragraph, Plant& plant) {
  if (plant.stream_class == 0 && !plant.components_declared) {
    declare_components(paragraph);
    plant.components_declared = true;
    return;
  }
  kReporter.report(2, Severity::severe, line("COMPONENTS MUST BE DECLARED ONCE, BEFORE ANY STREAM OR BLOCK."),
                   line("PARAGRAPH IGNORED."));
}

/// The engine's parser checks the method before the library sees the paragraph.
bool names_a_method(const Paragraph& paragraph) {
  Name method;
  std::ranges::copy(std::span{paragraph.identity().words}.last(std::size(method.words)),
                    method.words.begin());
  if (!given(method)) {
    kReporter.report(5, Severity::severe,
                     line("CONVERGENCE ", in_quotes(trimmed(paragraph.object())), " NAMES NO METHOD."),
                     line("PARAGRAPH IGNORED."));
    return false;
  }
  if (Table<MethodRow>{tables().convergence_methods()}.find(method) != 0) return true;
  kReporter.report(1, Severity::severe, line(in_quotes(trimmed(method)), " IS NOT A CONVERGENCE METHOD."),
                   line("PARAGRAPH IGNORED."));
  return false;
}

void add_design_spec(const Paragraph& paragraph, Plant& plant) {
  const VariedVariable varied = translate_design_spec(paragraph);
  if (varied.entry == 0) return;
  plant.variables.push_back(varied.sampled_report);
  plant.variables.push_back(varied.report);
}

void add_convergence_block(const Paragraph& paragraph, Plant& plant) {
  if (!names_a_method(paragraph)) return;
  const Name name = paragraph.object();
  if (translate_convergence(paragraph) != 0 && !contains(plant.convergence_blocks, name))
    plant.convergence_blocks.push_back(name);
}

/// Removes what the paragraph names, with all that refers to it, and connects anew the blocks of its CONNECT
/// sentences.
void delete_objects(const Paragraph& paragraph, Plant& plant) {
  if (!deletes_in_this_run()) return;
  const auto connect = [&plant](const Paragraph& kept) { reconnect_blocks(kept, stream_class(plant)); };
  Removed removed = carry_out_deletions(paragraph, 0, connect);
  plant.removed.named.merge(removed.named);
  plant.removed.with_them.merge(removed.with_them);
}

/// The host's sample paragraphs are defined already; a translator defines any further paragraph it reads.
/// Design specs come before streams, since both give the engine a table of substream keywords, and the
/// STREAM paragraph's must be the one that stays.
constexpr Translator kTranslators[] = {
    {.keyword = "DESIGN-SPEC",
     .define = add_design_spec_paragraph,
     .translate = add_design_spec,
     .admits = spec_is_new},
    {.keyword = "COMP-DATA", .define = add_component_data_paragraph, .translate = declare_components_once},
    {.keyword = "FLOWSHEET", .define = add_flowsheet_paragraph, .translate = connect_flowsheet},
    {.keyword = "STREAM",
     .define = [](Language& language) { add_stream_paragraph(language); },
     .translate = translate_stream,
     .packed = true,
     .admits = stream_in_flowsheet},
    {.keyword = "BLOCK",
     .translate = [](const Paragraph& paragraph, Plant&) { enter_block_input(paragraph); },
     .packed = true,
     .admits = block_in_flowsheet},
    {.keyword = "CONVERGENCE", .translate = add_convergence_block, .packed = true},
    {.keyword = "DELETE",
     .define = [](Language& language) { add_delete_paragraph(language); },
     .translate = delete_objects},
    // A class fixes the components, as the flowsheet's own class does.
    {.keyword = "STREAM-CLASS",
     .define = add_sample_classes,
     .translate =
         [](const Paragraph& paragraph, Plant& plant) {
           stream_class(plant);
           define_stream_class(paragraph);
         }},
    {.keyword = "SUBCLASS",
     .translate =
         [](const Paragraph& paragraph, Plant& plant) {
           stream_class(plant);
           define_substream_class(paragraph);
         }},
};

}  // namespace

void define_language(Language& language) {
  add_sample_paragraphs(language);
  for (const Translator& translator : kTranslators) {
    if (translator.define) translator.define(language);
  }
}

Translators::Translators() {
  define_language(language_);
  for (const Translator& translator : kTranslators) {
    const PKWTable paragraphs{tables().paragraphs()};
    by_number_[paragraphs[paragraphs.find(Keyword{translator.keyword})].paragraph_number()] = &translator;
  }
}

void Translators::translate(std::string_view text, Plant& plant) const {
  Reader reader{text, 0, [this](Word number, const Name& object) { return admits(number, object); }};
  while (const std::optional<Paragraph> paragraph = reader.next_as_entered()) {
    Word id = paragraph->id();
    const Translator* translator = of(paragraph->number());
    if (translator != nullptr && translator->translate != nullptr &&
        (!translator->packed || reader.pack(*paragraph))) {
      translator->translate(*paragraph, plant);
    }
    if (DMS_ISBDNO(id) == 1) IU_FCFI(id);
  }
}

bool Translators::admits(Word paragraph_number, const Name& object) const {
  const Translator* translator = of(paragraph_number);
  return translator == nullptr || translator->admits == nullptr || translator->admits(object);
}

const Translator* Translators::of(Word paragraph_number) const {
  const auto found = by_number_.find(paragraph_number);
  return found != by_number_.end() ? found->second : nullptr;
}

}  // namespace flowdeck::host
