#include "editing/records.h"
#include "editing/section_chains.h"
#include "flowdeck/editing.h"
#include "flowdeck/input.h"
#include "flowdeck/streams.h"
#include "platform/conversion.h"
#include "shared/hierarchy.h"
#include "shared/records/keyword_tables.h"
#include "shared/text.h"

namespace flowdeck {
namespace {

Word assigned_class(const Name& stream) {
  if (glob3().class_assignments() == 0) return 0;
  const ClassAssignments list{glob3().class_assignments()};
  const Word entry = DMS_KIDVEC(stream, list.entries(), ClassAssignments::kWidth, 1, 2, 1, list.count());
  return entry != 0 ? list.stream_class(entry) : 0;
}

Name first_built_in_class() {
  const Name name = Table<>{tables().stream_classes()}[1].cell<Name>(1);
  Word stream_class = 0;
  IU_FISTC(name, stream_class);
  if (stream_class == 0) IU_LDSC(1, stream_class);
  return name;
}

Name class_for(const Name& stream, Word level) {
  Word stream_class = assigned_class(stream);
  if (stream_class == 0) stream_class = HIERDT{level}.default_stream_class();
  return stream_class != 0 ? SCLREC{stream_class}.name() : first_built_in_class();
}

}  // namespace

void IU_CHSTR2(const Word&, const Word&, Word& stream, Word& location) noexcept {
  ++problem().stream_count();
  const auto record = allocate<STRREC>(STRREC::kBareSize);
  record.class_marker() = kNoData;
  stream = record.id();
  location = record.location();
}

void IU_CREDAN(const Name& name, Word& stream) noexcept {
  const Name own_name = name;
  Word id = 0;
  Word location = 0;
  IU_CHSTR2(0, 0, id, location);
  STRREC{At{location}}.name() = own_name;

  const Word level = current_level();
  const std::string text = unpack(own_name);
  KVHIER_ADDBLK_F(level, text.data(), code_of(HDKIND::stream), id, text.size());
  IU_PRMSTM(id, id, class_for(own_name, level), code_of(Assignment::explicitly));
  stream = id;
}

void IU_CHSEC2(const Word& stream, const Word& new_section, const Word& old_section) noexcept {
  const STRREC record{stream};
  move_stream(record, old_section, new_section);
  if (record.has_class() && StreamLayout::of_stream(record.id()).substream_count() > 0)
    record.calculations_due() = 1;
  mark_header(record.id(), Action::edited);
}

}  // namespace flowdeck
