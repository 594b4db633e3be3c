// Giving streams their class, and laying out their records for it.
#include <string>
#include <unordered_set>

#include "flowdeck/input.h"
#include "flowdeck/streams.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/globals.h"
#include "shared/records/streams.h"
#include "streams/stream_input.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"PRMSTM"};
constexpr std::size_t kPathWidth = 128;

std::string_view kind_text(Assignment kind) {
  switch (kind) {
    case Assignment::explicitly: return "EXPLICITLY";
    case Assignment::by_block_outlet: return "BY BLOCK OUTLET";
    case Assignment::by_connection: return "BY CONNECTION";
    case Assignment::by_block_inlet: return "BY BLOCK INLET";
    default: return "";
  }
}

void report_previous_run(const std::string& path, const Name& old_class, const Name& new_class) {
  kReporter.report(1, Severity::severe, line("STREAM: %#1 WAS ASSIGNED TO CLASS: ", in_quotes(old_class)),
                   line("IN A PREVIOUS RUN.  YOU ARE NOW TRYING TO REASSIGN IT"),
                   line("TO CLASS: ", in_quotes(new_class), ".  YOU CANNOT CHANGE A STREAM'S"),
                   line("CLASS IN AN EDIT RUN."), LongName{path, kPathWidth});
}

void report_kept(const std::string& path, const Name& old_class, Assignment old_kind, const Name& new_class,
                 Assignment new_kind) {
  kReporter.report(2, Severity::warning,
                   line("STREAM: %#1, PREVIOUSLY ASSIGNED TO CLASS: ", in_quotes(old_class)),
                   line(kind_text(old_kind), ", WILL NOT BE REASSIGNED TO CLASS: ", in_quotes(new_class)),
                   line(kind_text(new_kind), "; SPECIFICATION IGNORED."), LongName{path, kPathWidth});
}

struct NewClass {
  SCLREC record;
  Assignment kind;
};

/// Says whether the stream is to get the class: a class given before with precedence stays.
bool takes_class(const STRREC& stream, const NewClass& given_class) {
  if (!stream.has_class()) return true;
  if (stream.stream_class() == given_class.record.id()) return false;
  const SCLREC old_class{stream.stream_class()};
  const std::string path = path_of(stream.id(), kPathWidth);
  if (stream.assignment() == Assignment::previous_run) {
    report_previous_run(path, old_class.name(), given_class.record.name());
    return false;
  }
  if (code_of(stream.assignment()) < code_of(given_class.kind)) {
    report_kept(path, old_class.name(), stream.assignment(), given_class.record.name(), given_class.kind);
    mark_header(stream.id(), Action::reassigned);
    return false;
  }
  // The records of the old layout are not freed: the snapshot of the stream's last paragraph still names
  // them, and the engine may read it until the next paragraph refreshes it.
  --old_class.stream_count();
  return true;
}

/// The records that hold a stream's phase bookkeeping, one entry for each substream.
void add_substream_records(const STRREC& stream, Word substreams) {
  stream.flag_record() = allocate(2 * substreams + 7, 1).id();
  const auto specification = allocate<SubstreamSpecifications>(3 * substreams + 3, 2);
  specification.concentration_reference() = specification.volume_reference() = rmiss();
  stream.specification_record() = specification.id();
  if (substreams == 0) return;
  const auto options = allocate<SubstreamOptions>(SubstreamOptions::size_for(substreams));
  for (const Word substream : one_to(substreams)) options.option(substream) = no_id();
  stream.option_record() = options.id();
}

struct FeedDefaults : Record {
  using Record::Record;
  Word& feed_default() const { return word(0); }
};

/// A feed starts from the run's feed default, when there is one; a stream from a block does not.
Word feed_default_of(const STRREC& stream) {
  const Word defaults = glob3().feed_defaults();
  return names_record(defaults) && stream.source() == 0 ? FeedDefaults{defaults}.feed_default() : 0;
}

void trace_assignment(const STRREC& stream, const NewClass& given_class) {
  trace(blanks(6), "STREAM ", trimmed(path_of(stream.id(), kPathWidth)), " HAS BEEN ASSIGNED TO");
  trace(blanks(6), "STREAM CLASS: ", given_class.record.name(), " ", kind_text(given_class.kind), ".");
}

void assign(Word id, const NewClass& given_class) {
  if (!takes_class(STRREC{id}, given_class)) return;
  const SCLREC& stream_class = given_class.record;
  const Word values = stream_class.value_count();
  STRREC{id}.resize(STRREC::kSize, values);
  const STRREC stream{id};
  ++stream_class.stream_count();

  stream.class_marker() = 0;
  stream.stream_class() = stream_class.id();
  for (const auto& [first, count] : STRREC::kClearedForClass)
    std::ranges::fill(stream.words(first, count), 0);
  stream.assignment() = given_class.kind;
  stream.unset_word() = imiss();
  stream.feed_default() = feed_default_of(stream);
  stream.condition_record() = allocate(1, 2).id();
  stream.work_values() = allocate_reals(values).id();
  DMS_GETGUID(stream.identifier());
  stream.keep_identifier_tag();
  SHS_SMISS(stream_class.location(), stream.real_location());
  add_substream_records(stream, StreamLayout{stream_class}.substream_count());

  if (settings().input_level() >= 5) trace_assignment(stream, given_class);
  mark_header(id, Action::reassigned);
}

}  // namespace

void IU_PRMSTM(const Word& first, const Word& last, const Name& stream_class, const Word& kind) noexcept {
  const Word own_first = first;
  const Word own_last = last;
  const Name own_class = stream_class;
  const Assignment own_kind{kind};
  Word found = 0;
  IU_FISTC(own_class, found);
  if (found == 0) return;
  const NewClass given_class{SCLREC{found}, own_kind};

  // A chain that comes round to a stream it has passed ends there.
  std::unordered_set<Word> seen;
  for (Word id = own_first; id != 0 && seen.insert(id).second;) {
    const Word next = STRREC{id}.next();
    assign(id, given_class);
    if (id == own_last) break;
    id = next;
  }
}

}  // namespace flowdeck
