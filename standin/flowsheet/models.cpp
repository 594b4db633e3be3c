/// Neutral answers in place of the libraries that do science or run models.
#include "platform/models.h"

#include <cstdarg>
#include <unordered_map>

#include "shared/hierarchy.h"
#include "shared/records/components.h"
#include "shared/text.h"
#include "standin/calls.h"
#include "standin/flowsheet.h"
#include "standin/flowsheet/parts.h"

namespace flowdeck {
namespace {

using standin::note_call;

// Answers calls for models, properties, reports, flashes and chemistry from hooks that a host may
// set. A typical routine notes the call, hands its arguments to a hook through ask and turns the
// result into the output words or status of the call. The hooks and the table of flash input
// records share one state: hooks() gives it out for change, while the routines read it through
// answers.
struct ModelState {
  standin::Hooks hooks;
  std::unordered_map<Word, Word> flash_inputs;
} state;

// Refers to the hooks inside state, so it still sees the current ones after start_models has
// assigned a new state.
const standin::Hooks& answers = state.hooks;

/// What a hook says; without one, 0, false or no value.
template <class Result, class... Parameters, class... Arguments>
Result ask(const std::function<Result(Parameters...)>& hook, Arguments&&... arguments) {
  // For a hook that returns nothing, Result() is a valid void expression, so this line serves such
  // hooks too.
  return hook ? hook(std::forward<Arguments>(arguments)...) : Result();
}

Word one_if(bool answer) { return answer ? 1 : 0; }

/// Returns 0 for an answer and 1 for none.
Word deliver(const std::optional<std::string>& answer, std::span<char> target) {
  // The target is written even when there is no answer, so a caller has to go by the returned
  // status.
  assign(target, answer.value_or(""));
  return one_if(!answer);
}

}  // namespace

namespace standin {

// Drops the hooks along with the flash inputs, so a host has to set its hooks after this call.
void start_models() { state = {}; }

Hooks& hooks() { return state.hooks; }

// Looks the stream up without entering it; 0 means that ZSTR_PEQST1 has made no record for it
// since the start.
Word flash_input(Word stream) {
  const auto found = state.flash_inputs.find(stream);
  return found != state.flash_inputs.end() ? found->second : 0;
}

}  // namespace standin

void DMS_GET_PRODUCTCODE(Word& code) {
  note_call("DMS_GET_PRODUCTCODE");
  code = answers.product_code;
}

// User models.

void UMOD_ITSIZU(Name* names, Name* access_words, Name* file_kinds, const Word& count) {
  note_call("UMOD_ITSIZU", {count});
  // The hook sees the caller's three arrays as views of count entries each; without a hook they
  // stay as they were.
  ask(answers.databank_table, span_of(names, count), span_of(access_words, count),
      span_of(file_kinds, count));
}

void UMOD_IMBMXU(const Word& first, const Word& second, const Word& third) {
  note_call("UMOD_IMBMXU", {first, second, third});
}

void UMOD_FISYMU(Word& data_type, Word& qualifier, Word& search_tables_only, Word& id) {
  note_call("UMOD_FISYMU", {data_type, qualifier});
  // Without a hook the four words keep what the caller put in them.
  ask(answers.user_symbol, data_type, qualifier, search_tables_only, id);
}

void UMOD_GETADU(const Keyword& sentence, Word& handled) {
  note_call("UMOD_GETADU", {sentence.words[0], sentence.words[1], sentence.words[2]});
  // The result is 0 both when there is no hook and when the hook declines the sentence.
  handled = one_if(ask(answers.handles_user_variable, sentence));
}

// Blocks and their models.

void DMS_FIMTBK(const Name& name, Word&, Word& record, Word&, Word&, Word&) {
  note_call("DMS_FIMTBK", {name.words[0], name.words[1]});
  // Without a hook the record is 0; the other words are left as the caller set them.
  record = ask(answers.multi_stream_exchanger, name);
}

Word DMS_ISCNNB(const Word& block) { return one_if(ask(answers.passes_stream_through, block)); }
Word DMS_ITBKUP() { return one_if(answers.keeps_dangling_streams); }
Word DMS_ISQMDMODEL_F(const Word& block) { return one_if(ask(answers.is_custom_model, block)); }
Word DMS_ISCAPEOPEN_F(const Word& block) { return one_if(ask(answers.is_cape_open, block)); }
Word DMS_ISQMDRXN(const Word& reaction) { return one_if(ask(answers.is_custom_reaction, reaction)); }

Word DMS_QMDGETVARPQTY_F(const Word& object, const char* name, char* quantity, std::size_t name_length,
                         std::size_t quantity_length) {
  note_call("DMS_QMDGETVARPQTY_F", {object});
  return deliver(ask(answers.variable_quantity, object, trimmed({name, name_length})),
                 {quantity, quantity_length});
}

Word DMS_COGETPARAMTYPE_F(const Word& block, const char* name, Word& area_type, std::size_t name_length) {
  note_call("DMS_COGETPARAMTYPE_F", {block});
  // Value and status are kept apart: an area of 5 gives area_type 5 and returns 0, while no answer
  // gives area_type 0 and returns 1.
  const std::optional<Word> area = ask(answers.parameter_area, block, trimmed({name, name_length}));
  area_type = area.value_or(0);
  return one_if(!area);
}

Word DMS_COGETPARAMUOM_F(const Word& block, const char* name, char* unit, std::size_t name_length,
                         std::size_t unit_length) {
  note_call("DMS_COGETPARAMUOM_F", {block});
  return deliver(ask(answers.parameter_unit, block, trimmed({name, name_length})), {unit, unit_length});
}

/// Callers show the name from its tenth character on, hence a prefix of nine.
void DMS_QMDRXNMAKEEOVAR_F(const Word& reaction, const char* second_part, const char* first_part,
                           const Word& mode, char* name, std::size_t second_length, std::size_t first_length,
                           std::size_t name_length) {
  note_call("DMS_QMDRXNMAKEEOVAR_F", {reaction, mode});
  // The parts arrive in the reverse of the order in which they appear: with A as first_part and B
  // as second_part the name is REACTION.A.B.
  assign({name, name_length},
         "REACTION." + trimmed({first_part, first_length}) + '.' + trimmed({second_part, second_length}));
}

// Input checks.

void ICHK_IUSERQMD() { note_call("ICHK_IUSERQMD"); }

/// Word k of the layout names data word k, unless the host has chosen another.
void ICHK_IMSMT() {
  constexpr Word kLayoutWords = 19;
  note_call("ICHK_IMSMT");
  for (const Word number : one_to(kLayoutWords)) {
    // A word that is not 0 counts as the host's choice and is kept, so a repeated call changes
    // nothing more.
    if (ICHK_CMSMT[number] == 0) ICHK_CMSMT[number] = number;
  }
}

void ICHK_CBADRA(const Word& model, Word* data, ...) {
  note_call("ICHK_CBADRA", {model});
  // Starts as zeros, so that without a hook each address receives 0.
  std::array<Word, 44> results{};
  ask(answers.cost_block_layout, model, data, results);
  std::va_list addresses;
  va_start(addresses, data);
  // The caller must pass exactly as many Word addresses after data as results has elements, since
  // va_arg cannot tell where the arguments end.
  for (const Word result : results) *va_arg(addresses, Word*) = result;
  va_end(addresses);
}

// Reports.

void ZREP_AF2IDS(const Word& kind, const Word& id, const Word& word_count, Word* text) {
  constexpr std::size_t kLongestPath = 256;
  note_call("ZREP_AF2IDS", {kind, id});
  const std::string path = trimmed(path_of(id, kLongestPath));
  // An object without a path is shown by its own name; the text goes into word_count words of the
  // caller.
  pack(path.empty() ? trimmed(name_of(id)) : path, span_of(text, word_count));
}

void ZREP_RCONV1(const Word& type, const Real& value, Real& converted, UnitLabel& unit, const Word&,
                 const Word&, Word&) {
  note_call("ZREP_RCONV1", {type});
  // Cleared before the hook runs, so that without one the value passes through unchanged and no
  // old label stays beside it.
  unit = {};
  converted = answers.to_output_units ? answers.to_output_units(type, value, unit) : value;
}

// Properties.

void PPUTL_GTDBLS(Word&, Word* databanks, Word* existing, Word&) {
  note_call("PPUTL_GTDBLS");
  ask(answers.databank_state, databanks, existing);
}

void PPUTL_FIOPST(const Name& name, Word& id) { id = ask(answers.find_option_set, name); }
void PPUTL_FISCCL(const Name& name, Word& id) { id = ask(answers.find_supercritical_list, name); }
void PPUTL_FICHEM(const Name& name, Word& id) { id = ask(answers.find_chemistry, name); }
void PPSTUB_MLCIPP() { note_call("PPSTUB_MLCIPP"); }

void PPSTUB_STORE2(const Word& role, const Word& first, const Word& second, const Word& third, Word& place,
                   const Word& neutrals, const Word& cations, const Word& anions, const Word& molecule_pairs,
                   const Word& pair_molecules, const Word& cation_pairs, const Word& anion_pairs) {
  note_call("PPSTUB_STORE2", {role, first, second, third, neutrals, cations, anions, molecule_pairs,
                              pair_molecules, cation_pairs, anion_pairs});
  // The role and the three words after it decide the place; the counts are only noted with the
  // call.
  place = ask(answers.pair_place, role, first, second, third);
}

void PPPETP_BLDSTR(const Word& count, const Word* streams, const Word&, const Word* result_holder,
                   const Word*, Word*, Real*) {
  note_call("PPPETP_BLDSTR", {count});
  // The holder is dereferenced before ask tests for a hook, so it must point to a word even when
  // no hook is set.
  ask(answers.blend_assays, span_of(streams, count), *result_holder);
}

// Flash and chemistry.

void FLSH_STNPKP(Word& phase_count, Word& phase, const Word&, const Word&, const Word&) {
  note_call("FLSH_STNPKP", {phase_count, phase});
  ask(answers.complete_phases, phase_count, phase);
}

void FLSH_CHMINF(const Word& chemistry, Word&, Word& first_location, Word& first_count, Word&,
                 Word& second_location, Word& second_count, Word&, Word&, Word&, Word&, Word&) {
  note_call("FLSH_CHMINF", {chemistry});
  // Both counts and both locations are 0 for any chemistry, whatever hooks are set.
  first_location = first_count = second_location = second_count = 0;
}

void FLSH_CHMINF_PARAM(const Word& chemistry, Word&, Word&, Word& basis) {
  note_call("FLSH_CHMINF_PARAM", {chemistry});
  // The hook describes a chemistry in one object, from which this routine and the two after it
  // each take one field.
  basis = ask(answers.chemistry, chemistry).basis;
}

void FLSH_CHMINF_KSTOIC(const Word& chemistry, Word&, Word&, Word& constants) {
  note_call("FLSH_CHMINF_KSTOIC", {chemistry});
  constants = ask(answers.chemistry, chemistry).equilibrium_constants;
}

void FLSH_CHMINF_KSALT(const Word& chemistry, Word&, Word&, Word& constants) {
  note_call("FLSH_CHMINF_KSALT", {chemistry});
  constants = ask(answers.chemistry, chemistry).salt_constants;
}

void FLSH_CHMION(const Word& components, const Word&, const Word&, const Word*, const Word&, const Word*,
                 const Real* charges, const Real* zwitterions, Word&, Word& flag) {
  note_call("FLSH_CHMION", {components});
  if (answers.see_ions) answers.see_ions(span_of(charges, components), span_of(zwitterions, components));
  // Read after the hook has run, so a flag that the hook itself sets counts in the same call.
  flag = answers.ion_flag;
}

void DMS_GETGAMMABASIS(Word& basis) { basis = answers.activity_basis; }

/// Each stream has one record, which is cleared whenever it is asked for.
void ZSTR_PEQST1(const Word&, const Word& phase_count, const Word& phase, const Word& free_water,
                 Word& record, const Word&, const Word& stream) {
  constexpr Word kConditions = 5;
  note_call("ZSTR_PEQST1", {phase_count, phase, free_water, stream});
  // A new stream is entered with 0, which marks it as having no record yet. As this is a reference
  // into the map, assigning id below also files the record.
  Word& id = state.flash_inputs[stream];
  if (id == 0) {
    id = allocate_reals(0).id();
    // The record outlasts this call, so it is marked as kept lest it be taken for a leak.
    standin::keep_record(id);
  }
  RealRecord input{id};
  // Sized anew on each call, since the component count may differ from that of the last one; 3
  // conventional components give 3 + 5 = 8 reals.
  input.resize(component_counts().conventional() + kConditions);
  std::ranges::fill(input.reals(), 0.0);
  record = id;
}

}  // namespace flowdeck
