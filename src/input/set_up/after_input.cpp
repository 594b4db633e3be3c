/// Lets the model libraries prepare themselves once the whole input is translated.
#include <algorithm>
#include <vector>

#include "flowdeck/input.h"
#include "input/set_up/steps.h"
#include "platform/models.h"
#include "platform/stream_structure.h"
#include "shared/loaded_routine.h"
#include "shared/ranges.h"
#include "shared/records/globals.h"
#include "shared/records/keyword_tables.h"

namespace flowdeck {
namespace {

constexpr Word kAfterInputRoutine = 1;

struct AfterInputHolder : Record {
  using Record::Record;
  Word& list() const { return word(3); }
};

/// The after-input list, or 0 when the run has none.
Word after_input_list() {
  const Word holder = glob3().after_input_holder();
  if (!names_record(holder)) return 0;
  const Word list = AfterInputHolder{holder}.list();
  return names_record(list) ? list : 0;
}

/// The model entry of `row`, read where the list lies now: a routine called for an earlier row may have
/// rewritten the list or moved it. 0 ends the list, and so does a list that is gone or has shrunk.
Word listed_model(Word list_id, Word row) {
  if (!names_record(list_id)) return 0;
  const Table<> list{list_id};
  if (row > list.count()) return 0;
  std::vector<Word> starts(std::max<Word>(list.column_count(), 1));
  std::vector<Word> kinds(starts.size());
  DMS_DECODE(list_id, starts.data(), kinds.data());
  return word_at(starts.front() + row - 1);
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
  if (const Word list = after_input_list(); list != 0) {
    const Word rows = Table<>{list}.count();
    for (const Word row : one_to(rows)) {
      const Word model = listed_model(list, row);
      if (model == 0) break;
      after_input_routine(model).call_with_80_slots({});
    }
  }

  Word has_polymers = 0;
  SHS_FIPOLM(has_polymers);
  if (has_polymers != 0) PPSTUB_MLCIPP();
}

}  // namespace flowdeck
