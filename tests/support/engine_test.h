/// The fixture of all tests: a fresh engine whose output and messages are kept.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flowdeck/flowdeck.h"
#include "shared/messages.h"
#include "standin/calls.h"
#include "standin/io_units.h"
#include "standin/measures.h"
#include "standin/messages.h"
#include "standin/routines.h"
#include "standin/standin.h"
#include "standin/store.h"
#include "standin/tables.h"

namespace flowdeck {

/// Matches a message by its origin, and by a phrase of its running text (`RecordedMessage::text`).
testing::Matcher<const standin::RecordedMessage&> IsMessage(const std::string& routine, Word number,
                                                            Severity severity,
                                                            const std::string& phrase = "");

/// The engine is started in the constructor, so a derived fixture's members may use it. The call log is on.
class EngineTest : public testing::Test {
 public:
  /// Gives the input unit a plain text, its lines numbered from 1.
  static void feed(std::string_view text, Word level = 0);
  /// The lines written to a unit. Messages are not among them.
  static Lines& output(Word unit = settings().output_unit());
  static Lines& terminal() { return output(standin::kTerminalUnit); }

  static std::vector<standin::RecordedMessage>& messages() { return standin::recorded_messages(); }
  /// The messages so far, which are then forgotten.
  static std::vector<standin::RecordedMessage> take_messages();
  static std::vector<Word> message_numbers();
  /// The running text of all messages, one message to a line.
  static std::string message_text();

  static bool is_live(Word id) { return DMS_ISBDNO(id) == 1; }
  /// The records that `action` made and did not free.
  static std::vector<Word> records_left_by(const std::function<void()>& action);
  /// The tables that `action` read from the engine and did not give back, by ID. It empties the call log.
  static std::vector<Word> tables_kept_by(const std::function<void()>& action);

 protected:
  EngineTest();
  ~EngineTest() override;

  /// Every record made from here on must be freed by the end of the test.
  void expect_no_records_left();

 private:
  std::optional<std::vector<Word>> records_before_;
};

}  // namespace flowdeck
