/// Small flowsheets for the tests of the finders and the symbols.
#pragma once

#include "shared/hierarchy.h"
#include "shared/records/components.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {

class SymbolsFixture : public EngineTest {
 protected:
  /// The first word that an object's record leaves free for a test's own lists.
  static constexpr Word kFree = 70;

  static FlowsheetObject add(std::string_view name, HDKIND kind, Word level = 0) {
    const auto object = allocate<FlowsheetObject>(120);
    object.kind() = OBJKND{code_of(kind)};
    object.names_offset() = 56;
    object.name() = Name{name};
    standin::add_object(name, kind, object.id(), level);
    return object;
  }

  static STRREC add_stream(std::string_view name, Word level = 0) {
    const auto stream = allocate<STRREC>(STRREC::kSize, 1);
    stream.name() = Name{name};
    standin::add_object(name, HDKIND::stream, stream.id(), level);
    return stream;
  }

  /// A record of zeros with a name at one word.
  static Record named_record(std::string_view name, Word name_word) {
    const Record record = allocate(16);
    record.field<Name>(name_word) = Name{name};
    return record;
  }

  /// `head`, then each name at the start of an entry of `width` words.
  static std::vector<Word> name_list(std::vector<Word> head, Word width, const std::vector<Name>& names) {
    for (const Name& name : names) {
      head.insert(head.end(), name.words.begin(), name.words.end());
      head.resize(head.size() + width - 2);
    }
    return head;
  }

  static Word found_by(void (*finder)(const Name&, Word&), const Name& name) {
    Word result = 99;
    finder(name, result);
    return result;
  }
};

}  // namespace flowdeck
