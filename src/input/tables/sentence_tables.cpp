// The table of the sentences that the current paragraph allows.

#include <algorithm>

#include "flowdeck/input.h"
#include "input/tables/model_kinds.h"
#include "input/tables/table_codes.h"
#include "input/tables/table_growth.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

using ModelName = Packed<4>;

constexpr Reporter kReporter{"GSKWTN"};

void report_unknown_model(const ModelName& name, ModelKind kind) {
  const std::string_view label = exists(kind) ? layout_of(kind).label : "MODEL";
  kReporter.report(1, Severity::severe, line(in_quotes(name), " IS NOT A VALID ", label),
                   line("PARAGRAPH IGNORED"));
}

struct Request {
  Word code;
  Name first;
  ModelName second;

  bool uses_second() const { return ObjectCode{code}.uses_second(); }
  ModelKind kind() const { return ModelKind{ObjectCode{code}.rule()}; }
  ModelName name() const { return uses_second() ? second : leading<4>(first.words); }
  bool is_valid() const { return exists(kind()) && (uses_second() || kind() < ModelKind::reaction); }
  bool answers_with_row() const { return code < 0 && kind() != ModelKind::economic_evaluation; }

  bool repeats(const LastRequest& last) const {
    if (code == 0 || code != last.code()) return false;
    return code > 0 || (uses_second() ? second == last.second() : first == last.first());
  }

  void save_in(const LastRequest& last) const {
    last.code() = code;
    last.first() = first;
    last.second() = second;
  }
};

Word definition_word(Word number) { return number != 0 ? system_definition().word(number) : 0; }

/// Calls `use` with the kind's table of models. Some are kept; any other is read for the call.
template <class Use>
Word with_models_of(ModelKind kind, Use use) {
  const Word code = definition_word(layout_of(kind).models_word);
  const auto kept_in = [code](Word& id) {
    if (id == 0) id = read_table(code).id();
    return Table<>{id};
  };
  switch (kind) {
    case ModelKind::block: return use(Table<>{tables().block_models()});
    case ModelKind::cost_block: return use(kept_in(tables().cost_models()));
    case ModelKind::utility: return use(kept_in(tables().utility_models()));
    default: return use(Borrowed<Table<>>{code});
  }
}

/// The model's row; 0 when there is none. Some kinds have a model for a paragraph that names none.
Word find_model(const Table<>& models, ModelKind kind, const ModelName& name) {
  const Name id = leading<2>(name.words);
  const bool is_zero = id.words == decltype(id.words){};
  if (kind == ModelKind::convergence && !given(id)) return 1;
  if (kind == ModelKind::reaction && is_zero) return models.find(Keyword{"REAC-DIST"});
  if (kind >= ModelKind::objective && is_zero && !given(id)) return 1;

  for (const Word column : one_to(layout_of(kind).key_columns)) {
    const Word width = std::min(models.width(column), std::ssize(name.words));
    const Word row = DMS_LOCROW(models.location(), name.words.data(), column, width);
    if (row > 0) return row;
  }
  return 0;
}

/// Makes the kind's common sentences, followed by the model's own, the current ones.
void load_sentences(const ModelKindLayout& layout, Word own_code) {
  const Word common_code = definition_word(layout.common_word);
  if (own_code == 0) {
    if (common_code != 0) tables().sentences() = read_table(common_code).id();
    return;
  }
  tables().sentences() = copy_table(own_code).id();
  if (common_code == 0) return;

  TBLGRO(read_table(common_code).id(), tables().sentences());
  const Word first_row = layout.uncounted + definition_word(layout.count_word) + 1;
  tables().first_sentence_row() = std::min(first_row, current_sentences().count());
}

/// Returns the model's row, or 0 after a report.
Word load_model(const Request& request) {
  const ModelKind kind = request.kind();
  const auto load_from = [&](const Table<>& models) {
    const Word row = find_model(models, kind, request.name());
    if (row > 0) load_sentences(layout_of(kind), models[row].cell(layout_of(kind).sentences_column));
    return row;
  };
  if (request.is_valid()) {
    if (const Word row = with_models_of(kind, load_from); row > 0) return row;
  }
  report_unknown_model(request.name(), kind);
  return 0;
}

/// Returns false after a report.
bool load(const Request& request) {
  release_and_clear(tables().sentences());
  request.save_in(last_request());
  tables().first_sentence_row() = 1;
  if (request.code > 0) tables().sentences() = read_table(request.code).id();
  if (request.code >= 0) return true;

  const Word row = load_model(request);
  if (request.answers_with_row()) last_request().row() = row;
  return row > 0;
}

}  // namespace

void IU_GSKWTN(const Word& code, Name& first, Packed<4>& second, Word& error) noexcept {
  const Request request{code, first, second};
  const bool is_loaded = tables().sentences() != 0 && request.repeats(last_request());
  error = is_loaded || load(request) ? 0 : 1;

  if (!request.answers_with_row()) return;
  if (request.uses_second()) {
    replace_by_row(second, last_request().row());
  } else {
    replace_by_row(first, last_request().row());
  }
}

}  // namespace flowdeck
