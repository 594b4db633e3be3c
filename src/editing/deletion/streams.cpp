/*
 * Deletes streams or sets them aside in the kept_streams() directory, where level name and stream
 * name together form the key. A stream leaves the flowsheet's section, hierarchy and counts before
 * it is kept or freed, and objects that access it are deleted only when it is really going. The
 * scan for streams without either end feeds the same routine in its keeping mode.
 */
#include "editing/deletion/steps.h"
#include "editing/section_chains.h"
#include "flowdeck/editing.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"DELDAN"};

// Modes of IU_DLSTRM. Any other value deletes a stream that is still in the flowsheet.
constexpr Word kKeep = 1;
constexpr Word kDeleteKept = 2;

void release_stream(const STRREC& stream) {
  if (stream.has_class()) release_owned_records(stream);
  release(stream.id());
}

void take_from_kept(Word stream) {
  Word work = 0;
  HADIR_REMOVENB(kept_streams(), stream, work);
}

void take_from_flowsheet(const STRREC& stream) {
  // Section and class are read from the stream's record, so this step must precede its release.
  if (stream.section() != 0) streams_of(stream.section()).drop(stream);
  unregister(stream.id(), HDKIND::stream, problem().stream_count());
  if (stream.has_class()) --SCLREC{stream.stream_class()}.stream_count();
}

/// Replaces a stream that was kept under the same name.
void keep(Word stream) {
  const Name name = stream_name(stream);
  const std::string level = level_name(container_of(stream), 89);
  Word earlier = 0;
  Word entry = 0;
  HADIR_FINDOBJ(kept_streams(), level.data(), name, earlier, entry, level.size());
  // The earlier stream is fully deleted before the new one is added, so the key never names two
  // streams at once.
  if (earlier > 0) {
    take_from_kept(earlier);
    CHKACC(earlier);
    release_stream(STRREC{earlier});
  }
  HADIR_ADDOBJ(kept_streams(), level.data(), name, stream, entry, level.size());
}

void set_aside(const STRREC& stream) {
  // A stream with a class and a snapshot is not kept in the directory: it is at most passed to
  // IU_CHSEC2 with its section, and no remark is written.
  if (stream.has_class() && stream.snapshot() != 0) {
    if (stream.section() != 0) IU_CHSEC2(stream.id(), 0, stream.section());
    return;
  }
  // Quiet deletion suppresses the remark only; the stream is still set aside.
  if (settings().quiet_deletion() == 0) {
    kReporter.report(1, Severity::remark,
                     line("STREAM: ", in_quotes(stream.name()), " HAS NO SOURCE OR DESTINATION."),
                     line("IT WILL BE SAVED TEMPORARILY."));
  }
  IU_DLSTRM(kKeep, stream.id());
}

}  // namespace

void IU_DLSTRM(const Word& mode, const Word& stream) noexcept {
  const STRREC record{stream};
  const bool keeping = mode == kKeep;
  // A kept stream left the flowsheet's section and counts when it was set aside, so taking it from
  // them again would lower the counts twice.
  if (mode == kDeleteKept) {
    take_from_kept(record.id());
  } else {
    take_from_flowsheet(record);
  }
  // Skipped when keeping, so that objects which access the stream survive along with it.
  if (!keeping) CHKACC(record.id());
  note_flowsheet_changed();
  if (keeping) {
    keep(record.id());
  } else {
    release_stream(record);
  }
}

void IU_DELDAN() noexcept {
  if (is_true(DMS_ITBKUP())) return;
  for (const Word id : objects_below(top_level(), HDKIND::stream)) {
    // Both ends must be absent; a feed or product stream, with one end connected, stays.
    if (const STRREC stream{id}; stream.source() == 0 && stream.destination() == 0) set_aside(stream);
  }
}

}  // namespace flowdeck
