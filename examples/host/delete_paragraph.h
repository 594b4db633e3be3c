/// The DELETE paragraph of an edit run, and carrying it out.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "host/language.h"
#include "shared/records/sentences.h"

namespace flowdeck::host {

/// Rows of the DELETE paragraph's table. The library echoes a removed object as the sentence of its row.
enum class DeleteSentence : Word {
  sequence = 1,
  block = 2,
  stream = 3,
  design_spec = 4,
  calculator = 5,
  sensitivity = 6,
  case_study = 7,
  convergence = 8,
  tear = 16,
  transfer = 18,
  report_scale = 19,
  object = 21,
  optimization = 22,
  constraint = 23,
  measurement = 36,
  connect = 37,
};

/// Defines DELETE. Each of its sentences but CONNECT names objects of one kind that go:
///
///     DELETE
///       BLOCK B1 B2
///       STREAM S4
///       DESIGN-SPEC DS1
///       TEAR S3                       ; the tear goes, the stream stays
///       CONNECT B3 IN=S1 S2 OUT=S3    ; the connections of a block that stays
///
/// CASE-STUDY and REPORT-SCALE name no object: there is one of each at most. The rows between the kinds are
/// spare. Returns the paragraph's number.
Word add_delete_paragraph(Language& language);

/// Whether the engine runs an edit, in which a DELETE paragraph takes effect; reports it when not.
bool deletes_in_this_run();

/// Flowsheet objects, as a kind and a name each: ("BLOCK", "HEAT"). A tear is listed by its stream.
using Objects = std::set<std::pair<std::string, std::string>>;

/// The objects of the top level of each kind that a DELETE paragraph can name, by the keyword of its
/// sentence.
Objects objects_of_flowsheet();

/// Applies the CONNECT sentences left in a DELETE paragraph.
using Connector = std::function<void(const Paragraph& paragraph)>;

/// What a DELETE paragraph removed: the objects that its sentences named, and those that went with them.
struct Removed {
  Objects named;
  Objects with_them;
};

/// Carries out a DELETE paragraph. The objects of the kinds that are not blocks or streams go first, in the
/// order of the sentences, each through the library's deleter of its kind; their sentences leave the
/// paragraph. Then the library deletes the blocks, and keeps in the paragraph the CONNECT sentences that the
/// engine has still to apply, whose blocks it has disconnected; `connect` applies them; and then the library
/// deletes the streams. The blocks that they name move to `section` when it is not 0. A sentence of a kind
/// that the host cannot delete is refused. An object that went with one named above it counts as deleted by
/// its own sentence. Returns what the paragraph removed.
Removed carry_out_deletions(const Paragraph& paragraph, Word section = 0, const Connector& connect = {});

}  // namespace flowdeck::host
