// A STREAM paragraph: finding or making its stream, and taking its sentences substream by substream.
#include "streams/stream_paragraph.h"

#include "flowdeck/editing.h"
#include "flowdeck/input.h"
#include "flowdeck/streams.h"
#include "platform/directories.h"
#include "shared/hierarchy.h"
#include "shared/records/keyword_tables.h"
#include "streams/stream_paragraph_messages.h"

namespace flowdeck {
namespace {

// The one mode that read_sentence is called with in open_substream.
constexpr Word kPlainMode = 0;
// In these modes IU_SDSMPR translates no paragraph and runs the check of feeds and products
// instead.
constexpr Word kEndOfInputModes[] = {3, 4};

/// The SUBSTREAM sentence is number 1.
bool opens_substream(Word number) { return number < 2 || number > 13; }

/// The integers of a SUBSTREAM sentence, all the words that the substream specification reads; the words
/// that a short record gains are missing, and a name that it held only in part is the no-ID value.
void make_room_for_integers(Word id, ComponentKind type) {
  Record record{id};
  const Word had = record.size();
  // The record only ever grows; one that is long enough keeps every word as it was read.
  if (had >= kSubstreamIntegers) return;
  record.resize(kSubstreamIntegers);
  const SubstreamIntegers integers{id};
  // The end is taken after the resize, so it and the names tested against it lie in the same
  // record. With 8 words held, a conventional kept option, which starts at word 8, lies past the
  // end and is reset.
  const auto held_whole = [end = integers.address(had)](const Name& name) {
    return name.words.data() + name.words.size() <= end;
  };
  // This must come before the names are reset: the fill covers every gained word and would
  // overwrite a no-ID value there.
  std::ranges::fill(integers.words(had, kSubstreamIntegers - had), imiss());
  for (Name* name : {&integers.option(), &integers.kept_option(type)}) {
    if (!held_whole(*name)) *name = no_id();
  }
}

// Lengthens a short record to `size` reals and marks the gained ones missing, so that later reads
// of optional values find "not given" there. A record of 14 reals brought to 17 gets reals 14 to
// 16 missing.
void make_room_for_reals(Word id, Word size) {
  RealRecord record{id};
  const Word had = record.size();
  if (had >= size) return;
  record.resize(size);
  std::ranges::fill(record.reals(had, size - had), rmiss());
}

/// Keeps a copy of the whole stream record, which names itself as its own snapshot.
void refresh_snapshot(const STRREC& stream) {
  Word integers = 0;
  Word reals = 0;
  DMS_LENTHM(stream.id(), integers, reals);
  if (stream.snapshot() == 0) {
    stream.snapshot() = allocate(integers, reals).id();
  } else {
    Word snapshot_integers = 0;
    Word snapshot_reals = 0;
    DMS_LENTHM(stream.snapshot(), snapshot_integers, snapshot_reals);
    // Each part grows to the larger of the two lengths and neither shrinks: a snapshot of 100
    // words and 20 reals, for a stream of 80 and 30, becomes 100 and 30.
    if (snapshot_integers < integers || snapshot_reals < reals) {
      Record{stream.snapshot()}.resize(std::max(integers, snapshot_integers),
                                       std::max(reals, snapshot_reals));
    }
  }
  // Both records are opened only now, when the snapshot has its final size and can hold the whole
  // copy.
  const STRREC snapshot{stream.snapshot()};
  const STRREC current{stream.id()};
  std::ranges::copy(current.words(0, integers), snapshot.address());
  std::ranges::copy(current.reals(), snapshot.reals().begin());
  snapshot.snapshot() = snapshot.id();
}

}  // namespace

// Runs the sentence processor in three phases that share one status and one set of locations. On
// success the caller owns both records; `earlier` stays the caller's in either case.
std::optional<ValueRecords> read_sentence(const Sentence& sentence, Word mode, Word table, Word number,
                                          Word merge_mode, const ValueRecords& earlier) {
  Word status = 0;
  ValueRecords records;
  Word integer_location = 0;
  Word integer_length = 0;
  Word real_location = 0;
  Word real_length = 0;
  Word earlier_integers = names_record(earlier.integers) ? DMS_LOCATI(earlier.integers) : 0;
  Word earlier_reals = names_record(earlier.reals) ? DMS_LOCATR(earlier.reals) : 0;
  const auto call = [&](Word phase) {
    IU_GENSEN(phase, status, sentence.id(), mode, table, 0, number, 0, records.integers, integer_location,
              integer_length, records.reals, real_location, real_length, merge_mode, earlier_integers,
              earlier_reals);
  };
  call(1);
  call(2);
  // The status is read before phase 3, which is handed the same variable. Phase 3 runs after a
  // failure too.
  const bool failed = status != 0;
  call(3);
  if (!failed) return records;
  release(records.integers);
  release(records.reals);
  return std::nullopt;
}

// The id is kept apart from the paragraph because translate opens the paragraph again from it and
// the destructor still needs it.
StreamParagraph::StreamParagraph(Word paragraph) : paragraph_(paragraph), paragraph_id_(paragraph) {}

// The snapshot is taken here, after translate has completed its substreams, so that it holds what
// they wrote. A paragraph whose stream was not found leaves no snapshot.
StreamParagraph::~StreamParagraph() {
  forget_pending();
  if (stream_) refresh_snapshot(*stream_);
  IU_FCFI(paragraph_id_);
  if (conditions_) release(conditions_->id());
}

Keyword StreamParagraph::sentence_name(StreamSentence number) const {
  return current_sentences()[code_of(number)].keyword();
}

// Needs a found stream and an open substream, since it looks up the pending position.
Name StreamParagraph::substream_name() const {
  return StreamLayout{SCLREC{stream_->stream_class()}}.substream_name(pending_.position);
}

// Leaves `stream_` empty when there is no such stream, which is how translate knows to stop.
void StreamParagraph::find_stream() {
  Word id = 0;
  DMS_FISTRM(stream_name_, id);
  // A stream missing from the directory gets a second chance here; only an id still below 1 is
  // reported.
  if (id < 1) IU_CREDAN(stream_name_, id);
  if (id < 1) return report_stream_not_found();
  stream_ = STRREC{id};
  mark_header(id, Action::edited);

  const STRREC stream{id};
  const StreamLayout layout{SCLREC{stream.stream_class()}};
  bool specified_before = false;
  if (names_record(stream.flag_record())) {
    const SubstreamFlags flags{stream.flag_record()};
    // Read before the loop below clears the flags; afterwards it would be 0 for every stream.
    specified_before = flags.kept_flag(1) != 0;
    for (const Word substream : one_to(layout.substream_count())) flags.kept_flag(substream) = 0;
  }

  if (settings().edit_run()) {
    const std::string level = level_name(0, 89);
    Word found = 0;
    Word entry = 0;
    HADIR_FINDOBJ(kept_streams(), level.data(), stream_name_, found, entry, level.size());
    if (found == 0) {
      if (!stream.reals().empty()) SHS_SMISS(layout.location(), stream.real_location());
      if (names_record(edit_marks().record_id())) edit_marks().record().streams_changed() = 1;
    }
  }
  // The condition is the whole `||`: an edit run or an already specified first substream turns
  // merging off, and otherwise the run's edit mode holds.
  merge_mode_ = settings().edit_run() || specified_before ? 0 : settings().edit_mode();
  // A copy is needed because completing one substream writes to the stream vector, while later
  // ones must still be seeded from the values before the paragraph.
  if (merge_mode_ != 0) saved_.assign(stream.reals().begin(), stream.reals().end());
}

void StreamParagraph::translate() {
  {
    Word location = paragraph_.location();
    IU_PACKS0(location);
    // Opened anew after the call that was handed its location, so that nothing below relies on the
    // earlier view.
    paragraph_ = Paragraph{paragraph_id_};
  }
  stream_name_ = paragraph_.object();
  find_stream();
  if (!stream_) return;
  conditions_ = allocate_reals(2);

  next_sentence_ = paragraph_.first_sentence();
  counter_ = 1;
  while (names_record(next_sentence_) && DMS_LENTHI(next_sentence_) >= 1) {
    const Sentence sentence{next_sentence_};
    // Set before the sentence is taken, because taking it may change this: the attribute routines
    // move it past what they read, and a foreign substream sets it to -1. Setting it afterwards
    // would undo both.
    next_sentence_ = sentence.next();
    take_sentence(sentence);
    if (next_sentence_ < 0) return;
  }
  // The last substream has no following SUBSTREAM sentence to complete it.
  complete_substream();
}

void StreamParagraph::take_sentence(const Sentence& sentence) {
  const Word number = sentence.number();
  const Word counter = counter_++;
  if (opens_substream(number)) return open_substream(sentence);
  const auto kind = StreamSentence{number};
  switch (kind) {
    case StreamSentence::component_attributes:
    case StreamSentence::substream_attributes:
      // The failed SUBSTREAM sentence left nothing pending, so without this test its attribute
      // sentences would each be reported as having no substream.
      if (passing_over_) return;
      if (!pending_.is_pending()) {
        const Word message = kind == StreamSentence::component_attributes ? 14 : 15;
        return report_without_substream(message, sentence_name(kind));
      }
      // The attribute routines take the sentence themselves, so both advances are undone. For the
      // third sentence `counter_` goes from 4 back to 3, while `counter` is still 3 and finds its
      // keyword table.
      --counter_;
      next_sentence_ = sentence.id();
      if (kind == StreamSentence::component_attributes) return COATTR(*stream_, next_sentence_, counter_);
      return PSATTR(AttributeKind::of_substream, counter_, pending_.position, *stream_, next_sentence_,
                    table_of(counter));
    case StreamSentence::stream_attributes:
      // Stream attributes end the open substream. An attribute sentence for a substream that
      // follows them needs a new SUBSTREAM sentence, or it is reported.
      complete_substream();
      passing_over_ = false;
      --counter_;
      next_sentence_ = sentence.id();
      return PSATTR(AttributeKind::of_stream, counter_, 0, *stream_, next_sentence_, table_of(counter));
    case StreamSentence::extra_values: return extra_values();
    default: return flow_sentence(sentence, kind);
  }
}

void StreamParagraph::forget_pending() {
  // Only dropped, not released: open_substream stores the ids of the seeded flows in `pending_`
  // too, and releasing them through both would free them twice.
  seed_ = {};
  release(pending_.integers);
  release(pending_.reals);
  release(pending_.flow_integers);
  release(pending_.flow_reals);
  const Word completed = pending_.completed;
  pending_ = {};
  pending_.completed = completed;
}

// Does nothing when no substream is open, so it can be called wherever one may end: at the next
// SUBSTREAM sentence, at stream attributes and at the end of the paragraph.
void StreamParagraph::complete_substream() {
  if (!pending_.is_pending()) return;
  ++pending_.completed;
  // The walk has asked for the next sentence already; ask for the SUBSTREAM sentence again, so that the
  // engine reports the checks at the line of the sentence they are about.
  if (names_record(pending_.sentence)) DMS_LENTHI(pending_.sentence);
  STSTRM(pending_, *stream_, *conditions_);
  // The substream specification has freed the records.
  const Word completed = pending_.completed;
  // Cleared directly and not through forget_pending, which would release the records a second
  // time.
  pending_ = {};
  pending_.completed = completed;
  seed_ = {};
}

void StreamParagraph::open_substream(const Sentence& sentence) {
  complete_substream();
  forget_pending();
  passing_over_ = false;
  const Name substream = sentence.leading_ids()[0];
  const StreamLayout layout{SCLREC{stream_->stream_class()}};
  const Word position = layout.find_substream(substream);
  if (position < 1) {
    report_foreign_substream(substream, stream_name_);
    // Ends the walk in translate: the rest of the paragraph is not read, though the substreams
    // before this one are already complete.
    next_sentence_ = -1;
    return;
  }
  const ComponentKind type = layout.component_kind(position);
  // Only a merge mode of exactly 1 asks what the sentences give anew.
  const SpecificationFlags flags = merge_mode_ == 1 ? STFLAG(sentence, type) : SpecificationFlags{};
  const Seed seed = merge_mode_ != 0 ? seed_substream(saved_, *stream_, position, type, flags) : Seed{};
  const std::optional<ValueRecords> records = read_sentence(sentence, kPlainMode, table_of(counter_ - 1),
                                                            sentence.number(), merge_mode_, seed.substream);
  // The seed is needed only while the sentence is read. Its ids stay in `seed`, so exists() below
  // still tells that there was one, but the records must not be opened any more.
  release(seed.substream);
  if (!records) {
    // The seeded flows are not yet in `pending_`, so nothing else would free them.
    release(seed.flows);
    passing_over_ = true;
    return;
  }
  // Both records get their full length before settle_basis and the substream specification read
  // fields that a short sentence may not have filled.
  make_room_for_integers(records->integers, type);
  make_room_for_reals(records->reals, kSubstreamReals);
  pending_.integers = records->integers;
  pending_.reals = records->reals;
  pending_.sentence = sentence.id();
  pending_.position = position;
  pending_.type = type;
  if (seed.exists()) {
    seed_ = seed;
    // With the flows already pending, a substream that has no flow sentence of its own still goes
    // on with its seeded ones.
    pending_.flow_integers = seed.flows.integers;
    pending_.flow_reals = seed.flows.reals;
    pending_.kind =
        pending_.type == ComponentKind::nonconventional ? FlowKind::mass_flows : FlowKind::mole_flows;
  }
  settle_basis();
}

// Chooses the one total that counts. For a conventional substream the order is mole, volume,
// standard volume, mass: a mole flow of 100 given with a mass flow of 1800 gives the mole basis,
// sets the mass flow to missing and reports it. A nonconventional substream prefers mass to volume
// and clears nothing.
void StreamParagraph::settle_basis() {
  if (pending_.type == ComponentKind::nonconventional) {
    const NonconventionalReals reals{pending_.reals};
    pending_.basis = is_set(reals.mass_flow())     ? Basis::mass
                     : is_set(reals.volume_flow()) ? Basis::volume
                                                   : Basis::none;
    return;
  }
  const ConventionalReals reals{pending_.reals};
  const auto clear_others = [&](std::initializer_list<Real*> others, Word used) {
    // A single total is the normal case and gives no message.
    if (std::ranges::none_of(others, [](const Real* total) { return is_set(*total); })) return;
    for (Real* total : others) *total = rmiss();
    report_several_totals(substream_name(), used);
  };
  if (is_set(reals.mole_flow())) {
    pending_.basis = Basis::mole;
    clear_others({&reals.mass_flow(), &reals.standard_volume_flow(), &reals.volume_flow()}, 0);
  } else if (is_set(reals.volume_flow())) {
    pending_.basis = Basis::volume;
    clear_others({&reals.mass_flow(), &reals.standard_volume_flow()}, 1);
  } else if (is_set(reals.standard_volume_flow())) {
    // Only the stream's first substream can take its total as standard volume; a later one is
    // reported and left without a basis.
    if (pending_.position == 1) {
      pending_.basis = Basis::standard_volume;
      clear_others({&reals.mass_flow()}, 2);
    } else {
      pending_.basis = Basis::none;
      report_standard_volume_total(substream_name());
    }
  } else {
    pending_.basis = is_set(reals.mass_flow()) ? Basis::mass : Basis::none;
  }
}

void StreamParagraph::extra_values() {
  const std::optional<FoundSentence> found = paragraph_.find(code_of(StreamSentence::extra_values));
  if (!found) return;
  const Word number = code_of(StreamSentence::extra_values);
  ValueRecords records;
  Word integer_location = 0;
  Word integer_length = 0;
  Word real_location = 0;
  Word real_length = 0;
  Word status = 0;
  IU_CALGEN(number, number, paragraph_id_, 0, 0, 0, 0, records.integers, integer_location, integer_length,
            records.reals, real_location, real_length, status);
  // Owned before the status is looked at, so that the early return frees both records as well.
  const Owned<Record> integers{Record{records.integers}};
  const Owned<RealRecord> reals{RealRecord{records.reals}};
  if (status != 0 || !names_record(records.integers)) return;

  // The stream gets a record of its own with just the lengths in use, since the two that were read
  // go when this method ends.
  const Record kept = allocate(integer_length, real_length);
  std::ranges::copy(integers.words(0, integer_length), kept.address());
  std::ranges::copy(reals.reals(0, real_length), kept.reals().begin());
  // The new record takes the place of the old, which is then released, so values given again
  // replace the earlier ones and are not added to them.
  release(std::exchange(stream_->extra_values(), kept.id()));
  IU_BLKMARK(stream_->id(), code_of(Action::edited));
}

}  // namespace flowdeck

namespace flowdeck {

void IU_SDSMPR(const Word&, const Word& mode, const Word&, Word& paragraph) noexcept {
  if (contains(kEndOfInputModes, mode)) return check_feeds_and_products();
  StreamParagraph translation{paragraph};
  translation.translate();
  // The translation holds its own copy of the id, so its destructor, which runs after this line,
  // still closes the right paragraph.
  paragraph = 0;
}

}  // namespace flowdeck
