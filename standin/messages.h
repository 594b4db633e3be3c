/// The messages that the message service has printed.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "flowdeck/types.h"

namespace flowdeck::standin {

/// The message levels at the start. A message is wanted when its severity is not above its level.
inline constexpr Word kStartingLevel = 4;

struct RecordedMessage {
  std::string routine;  ///< Without trailing blanks, like the lines.
  Word severity = 0;
  Word number = 0;
  std::vector<std::string> lines;
  Word input_line = 0;

  /// The lines as running text: joined, with one blank for every run of blanks and none in front.
  std::string text() const;
};

/// As the message appears on the output unit.
std::ostream& operator<<(std::ostream& stream, const RecordedMessage& message);

/// Oldest first. The caller may clear the list.
std::vector<RecordedMessage>& recorded_messages();

/// Whether messages are also written to the run's output unit, as they are at the start.
void print_messages(bool on);

/// Receives the lines of the messages in place of the run's output unit: the heading of each first
/// ("SEVERE ERROR (READER.1) AT INPUT LINE 5"), then its text. An empty sink gives them back to the unit;
/// the stand-in starts without one.
void print_messages_to(std::function<void(const std::string& line)> sink);

/// What DMS_IRRCHK answers for a message it wants: 1 at the start. The engine may answer other values.
void answer_wanted_messages_with(Word answer);

/// While a translator reads a stored paragraph, a message is reported at the input line of the sentence that
/// it has in hand: the one it last found by number, or last asked about as it walked the chain. Before the
/// first, the message is at the line of the item that the parser has in hand.
void begin_translation(Word paragraph);
void end_translation();
/// The parser tells the line of each sentence it stores. Mode 1 packing makes new sentences, which keep the
/// line in their creator word, where the parser puts it too where that word is free.
void note_sentence_line(Word sentence, Word line);
/// Called by the sentence services.
void take_in_hand(Word record);
/// A sentence looked for and not found: what follows speaks of the paragraph, at the paragraph's line.
void put_down();

}  // namespace flowdeck::standin
