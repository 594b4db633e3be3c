/// Lets the model libraries prepare themselves once the whole input is translated.
#include <vector>

#include "flowdeck/input.h"
#include "input/set_up/steps.h"
#include "platform/models.h"
#include "platform/stream_structure.h"
#include "shared/loaded_routine.h"
#include "shared/records/globals.h"
#include "shared/records/keyword_tables.h"

namespace flowdeck {
namespace {

constexpr Word kAfterInputRoutine = 1;

struct AfterInputHolder : Record {
  using Record::Record;
  Word& list() const { return word(3); }
};

/// The model entries of the after-input list, up to the first that is 0. They are copied, because the
/// routines called for them may move the list.
std::vector<Word> listed_models() {
  const Word holder = glob3().after_input_holder();
  if (!names_record(holder)) return {};
  const Word list_id = AfterInputHolder{holder}.list();
  if (!names_record(list_id)) return {};

  const Table<> list{list_id};
  std::vector<Word> starts(std::max<Word>(list.column_count(), 1));
  std::vector<Word> kinds(starts.size());
  DMS_DECODE(list_id, starts.data(), kinds.data());
  const auto entries = span_of(&word_at(starts.front()), list.count());
  return {entries.begin(), std::ranges::find(entries, 0)};
}

LoadedRoutine after_input_routine(Word model) {
  Word handle = 0;
  std::array<Word, 4> unused{};
  DMS_LOCVRT(kAfterInputRoutine, model, unused[0], unused[1], handle, unused[2], unused[3]);
  return LoadedRoutine{handle};
}

}  // namespace

void IU_MLCINI() noexcept {
  BMXINI();
  ICHK_IUSERQMD();
  for (const Word model : listed_models()) after_input_routine(model).call_with_80_slots({});

  Word has_polymers = 0;
  SHS_FIPOLM(has_polymers);
  if (has_polymers != 0) PPSTUB_MLCIPP();
}

}  // namespace flowdeck
