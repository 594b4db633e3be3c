#include "shared/records/globals.h"

namespace flowdeck {
namespace {

struct ConnectionHolder : Record {
  using Record::Record;
  Word& table() const { return word(3); }
};

struct ConnectionTable : Record {
  using Record::Record;
  /// The header takes the room of one entry, but a narrow last entry must still end inside the record.
  Entries<Connection> entries(Word width) const {
    constexpr Word kHeader = 5;
    constexpr Word kWordsRead = 6;
    const Word room = size() - kHeader - kWordsRead;
    return {address(kHeader), width, room < 0 ? 0 : std::min(size() / width - 1, room / width + 1)};
  }
};

}  // namespace

Entries<Connection> connections() {
  if (glob2().flowsheet_options_id() == 0 || connection_width() <= 0) return {};
  const Word holder = flowsheet_options().connection_holder();
  const Word table = holder != 0 ? ConnectionHolder{holder}.table() : 0;
  return table != 0 ? ConnectionTable{table}.entries(connection_width()) : Entries<Connection>{};
}

}  // namespace flowdeck
