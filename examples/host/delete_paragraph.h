/// The DELETE paragraph of an edit run, and running an edit on a flowsheet.
#pragma once

#include "host/language.h"

namespace flowdeck::host {

/// Rows of the DELETE paragraph's table. The library echoes a removed object as the sentence of its row.
enum class DeleteSentence : Word { block = 2, stream = 3, connect = 37 };

/// Defines DELETE. Its BLOCK and STREAM sentences name what goes:
///
///     DELETE
///       BLOCK B1 B2
///       STREAM S4
///       CONNECT B3 IN=S1 S2 OUT=S3     ; the connections of a block that stays
///
/// The other rows name the further kinds of object for readback.
/// Returns the paragraph's number.
Word add_delete_paragraph(Language& language);

}  // namespace flowdeck::host
