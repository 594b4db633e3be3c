#include "input/sentences/work_records.h"

#include "flowdeck/input.h"

namespace flowdeck {
namespace {

constexpr Word kCreate = 1;
constexpr Word kGrow = 2;
constexpr Word kFirstCapacity = 100;
constexpr Word kGrowthStep = 50;

void resize(RecordKind kind, Word id, Word size, Word& location) {
  if (kind == RecordKind::integer) DMS_RALOCI(id, size, location);
  if (kind == RecordKind::real) DMS_RALOCR(id, size, location);
}

std::array<WorkRecord, 6> all_work_records() {
  return {index_words().values, integer_vectors().values, real_scalars(),
          real_vectors(),       index_words().flags,      integer_vectors().flags};
}

/// Makes positions count from the start of the joined result.
void relocate(const FlaggedRecord& record) {
  for (Word offset = 0; offset < record.values.used(); ++offset) {
    if (record.target(offset) == Target::integer_vectors) record[offset] += index_words().values.used();
    if (record.target(offset) == Target::real_vectors) record[offset] += real_scalars().used();
  }
}

ResultRecord join(RecordKind kind, const WorkRecord& front, const WorkRecord& back) {
  const Word length = front.used() + back.used();
  resize(kind, front.id(), std::max<Word>(length, 1), front.location());
  std::ranges::copy(back.contents().words(0, back.used()), front.contents().address(front.used()));
  return {front.id(), front.location(), length};
}

}  // namespace

void IU_DYNALC(const Word& phase, const Word& kind, Word& id, Word& location, Word& offset,
               const Word& wanted, Word& capacity, Word& used) noexcept {
  const auto record_kind = static_cast<RecordKind>(kind);
  const Word count = wanted;
  if (phase == kCreate) {
    if (record_kind == RecordKind::integer) DMS_ALLOCI(kFirstCapacity, id, location);
    if (record_kind == RecordKind::real) DMS_ALLOCR(kFirstCapacity, id, location);
    capacity = kFirstCapacity;
    used = 0;
  }
  offset = used;
  used += count;
  if (used <= capacity) return;
  capacity += (used - capacity + kGrowthStep - 1) / kGrowthStep * kGrowthStep;
  resize(record_kind, id, capacity, location);
}

void WorkRecord::create() const {
  Word offset = 0;
  IU_DYNALC(kCreate, code_of(kind_), id(), location(), offset, 0, capacity(), used());
}

Word WorkRecord::reserve(Word count) const {
  Word offset = 0;
  IU_DYNALC(kGrow, code_of(kind_), id(), location(), offset, count, capacity(), used());
  return offset;
}

void create_work_records() {
  for (const WorkRecord& record : all_work_records()) record.create();
}

SentenceResults GENRLC() {
  relocate(index_words());
  relocate(integer_vectors());
  const SentenceResults results{join(RecordKind::integer, index_words().values, integer_vectors().values),
                                join(RecordKind::real, real_scalars(), real_vectors())};
  for (const WorkRecord& record :
       {index_words().flags, integer_vectors().flags, integer_vectors().values, real_vectors()}) {
    release(record.id());
  }
  return results;
}

void discard_work_records() {
  for (const WorkRecord& record : all_work_records()) release_and_clear(record.id());
}

}  // namespace flowdeck
