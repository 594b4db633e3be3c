#include "engine_test.h"

#include <algorithm>
#include <set>
#include <utility>

#include "host/engine.h"

namespace flowdeck {
namespace {

using standin::RecordedMessage;

std::vector<Word> records_made_since(const std::vector<Word>& before) {
  const std::set<Word> known(before.begin(), before.end());
  std::vector<Word> made = standin::live_record_ids();
  std::erase_if(made, [&](Word id) { return known.contains(id); });
  return made;
}

}  // namespace

testing::Matcher<const RecordedMessage&> IsMessage(const std::string& routine, Word number, Severity severity,
                                                   const std::string& phrase) {
  return testing::AllOf(testing::Field("routine", &RecordedMessage::routine, routine),
                        testing::Field("number", &RecordedMessage::number, number),
                        testing::Field("severity", &RecordedMessage::severity, code_of(severity)),
                        testing::Property("text", &RecordedMessage::text, testing::HasSubstr(phrase)));
}

EngineTest::EngineTest() {
  host::start_engine();
  standin::capture_all_units();
  standin::print_messages(false);
  standin::log_calls();
}

EngineTest::~EngineTest() {
  if (records_before_) {
    EXPECT_THAT(records_made_since(*records_before_), testing::IsEmpty()) << "Records were left behind.";
  }
}

void EngineTest::expect_no_records_left() { records_before_ = standin::live_record_ids(); }

std::vector<Word> EngineTest::records_left_by(const std::function<void()>& action) {
  const std::vector<Word> before = standin::live_record_ids();
  action();
  return records_made_since(before);
}

std::vector<Word> EngineTest::tables_kept_by(const std::function<void()>& action) {
  standin::log_calls();
  action();
  std::vector<Word> kept;
  for (const standin::Call& call : standin::calls()) {
    if (call.name == "DMS_TREAD") kept.push_back(call.words[1]);
    if (call.name != "DMS_TFREE") continue;
    if (const auto read = std::ranges::find(kept, call.words[0]); read != kept.end()) kept.erase(read);
  }
  return kept;
}

void EngineTest::feed(std::string_view text, Word level) {
  standin::feed_unit(input_unit(), standin::numbered_lines(text, level));
}

Lines& EngineTest::output(Word unit) { return standin::captured_lines(unit); }

std::vector<RecordedMessage> EngineTest::take_messages() { return std::exchange(messages(), {}); }

std::vector<Word> EngineTest::message_numbers() {
  std::vector<Word> numbers;
  for (const RecordedMessage& message : messages()) numbers.push_back(message.number);
  return numbers;
}

std::string EngineTest::message_text() {
  std::string text;
  for (const RecordedMessage& message : messages()) text += (text.empty() ? "" : "\n") + message.text();
  return text;
}

}  // namespace flowdeck
