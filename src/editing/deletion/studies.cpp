/*
 * Deletes data sets, regressions, case studies, sensitivity blocks and measurements. Each deleter
 * releases the variable slots its object holds and the records it owns, and takes those that are
 * registered and counted out of the hierarchy and the count together. The object's own record goes
 * last, since the lists and buffers are found through it.
 */
#include "editing/deletion/records.h"
#include "editing/deletion/steps.h"
#include "flowdeck/editing.h"
#include "platform/message_service.h"
#include "platform/models.h"

namespace flowdeck {

void IU_DELDST(const Word& signed_data_set) noexcept {
  const SignedId target{signed_data_set};
  const DataSet set{target.id};
  const DataSets all{glob2().data_sets()};
  release_owned_records(set);
  // Word 25 is followed only for the second kind, and the extension's own records go before the
  // extension that names them.
  if (set.is_second_kind() && names_record(set.extension())) {
    release_owned_records(DataSetExtension{set.extension()});
    release(set.extension());
  }
  release_slots(set.slots());
  if (set.is_second_kind()) {
    unregister(target.id, HDKIND::second_data_set, all.second_data_set_count());
  } else {
    unregister(target.id, HDKIND::data_set, all.data_set_count());
  }
  if (!target.keep_record) release(target.id);
}

void IU_DELREG(const Word& signed_regression) noexcept {
  const SignedId target{signed_regression};
  const Regression regression{target.id};
  AFFNOD_FREENOD(target.id);
  release(regression.description());
  // One index serves both lists, so a variable slot and its spec slot are cleared together.
  for (std::size_t k = 0; k < regression.slots().size(); ++k) {
    CLRACC(regression.slots()[k]);
    CLRSPC(regression.specs()[k]);
  }
  unregister(target.id, HDKIND::regression, DataSets{glob2().data_sets()}.regression_count());
  // A kept regression also keeps its message buffer and status, though its slots are already
  // cleared.
  if (!target.keep_record) release_with_messages(regression);
}

void IU_DELCAS(const Word& case_study) noexcept {
  const CaseStudy study{case_study};
  AFFNOD_FREENOD(study.id());
  release_slots(study.slots());
  release_with_messages(study);
  // One word holds the current case study, and 0 stands for none.
  glob2().case_study() = 0;
}

void IU_DELSEN(const Word& signed_block) noexcept {
  const SignedId target{signed_block};
  const SensitivityBlock block{target.id};
  AFFNOD_FREENOD(target.id);
  release_slots(block.first_slots());
  release_slots(block.second_slots());
  // A block that keeps its record keeps its places in the sequences as well.
  if (!target.keep_record) FIXSEQ(target.id);
  unregister(target.id, HDKIND::sensitivity_block, glob2().sensitivity_block_count());
  // Messages, pairs and the owned record stay with a kept block; only its slots, affected node and
  // registration are gone by now.
  if (target.keep_record) return;

  release_messages(target.id, block.message_buffer());
  drop_pairs_of(target.id);
  release(block.owned_record());
  release(target.id);
}

void IU_DLMSMT(const Word& measurement) noexcept {
  const Measurement block{measurement};
  // Runs before records() reads ICHK_CMSMT to find the lists.
  ICHK_IMSMT();
  AFFNOD_FREENOD(block.id());
  release(block.description());
  // A measurement without messages has no buffer to free, so word 18 is not passed on.
  if (block.has_messages()) DMS_MBUFD(block.message_buffer());
  release_owned_records(block);
  for (const Measurement::List& list : Measurement::kOwnedLists) release_all(block.records(list));
  release_slots(block.slots());
  FIXSEQ(block.id());
  unregister(block.id(), HDKIND::measurement);
  DMS_MSTAD(block.id());
  release(block.id());
}

}  // namespace flowdeck
