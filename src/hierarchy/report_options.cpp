// The report options in force at a level, as a private copy, and the chain of CBLOCK options.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "flowdeck/hierarchy.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/globals.h"

namespace flowdeck {
namespace {

enum class ReportKind : Word { block = 1, stream, cblock, unit };

struct KindWords {
  std::string_view name;
  Word global_word;  ///< Of the global record, which names the kind's record there.
};

constexpr std::array<KindWords, 4> kKinds{{{"BLOCK ", 7}, {"STREAM", 9}, {"CBLOCK", 11}, {"UNIT  ", 27}}};

bool is_report_kind(Word kind) { return kind >= 1 && kind <= std::ssize(kKinds); }

/// A list of streams that applies (mode +1 includes, -1 excludes) or not (list -1).
struct StreamSelection {
  Word& mode;
  Word& list;

  /// Any other list word is a plain value of the engine's.
  bool owns_list() const { return list > 0 && std::abs(mode) == 1; }
  void select_all() const {
    mode = 1;
    list = -1;
  }
};

struct BlockOptions : Record {
  using Record::Record;
  Word& include_count() const { return word(14); }
  Word& exclude_count() const { return word(15); }
  /// The list lies inside the record; a count beyond its end takes only the words that are there.
  std::span<Word> blocks(Word count) const {
    return words(kFirstBlock, std::min(count, size() - kFirstBlock));
  }

 private:
  static constexpr Word kFirstBlock = 16;
};

struct StreamOptions : Record {
  using Record::Record;
  /// A record of the count and the IDs of further options records, each with a selection of its own.
  Word& further_options() const { return word(25); }
  StreamSelection streams() const { return {word(26), word(27)}; }
};

struct FurtherStreamOptions : Record {
  using Record::Record;
  StreamSelection streams() const { return {word(21), word(22)}; }
};

/// The options of CBLOCK or UNIT reports; only those of CBLOCK are chained.
struct BlockListOptions : Record {
  static constexpr Word kSize = 17;
  static constexpr std::array<Word, 9> kDefaultFlags{1, 1, 1, 1, 1, 1, 1, 1, 0};
  static constexpr Word kNoSentenceValue = 2;

  using Record::Record;
  Word& flag(Word number) const { return word(number); }
  Word& include_count() const { return word(10); }
  Word& exclude_count() const { return word(11); }
  Word& block_list() const { return word(12); }
  Word& sentence_value() const { return word(13); }
  Word& next() const { return word(14); }
};

std::span<Word> further_records(const StreamOptions& options) {
  if (options.further_options() <= 0) return {};
  return CountedList{options.further_options()}.items();
}

Word copy_of(Word id) { return store(Record{id}.words()).id(); }

/// Keeps the level's objects at the front, in their order, and returns how many there are.
Word keep_objects_of(std::span<Word> objects, Word level) {
  const auto kept_end =
      std::remove_if(objects.begin(), objects.end(), [level](Word id) { return container_of(id) != level; });
  return kept_end - objects.begin();
}

struct Kept {
  Word list = 0;  ///< 0 when nothing was kept.
  Word count = 0;
};

/// A copy of a list record that holds only the level's objects.
Kept filtered_copy(Word list, Word level) {
  Record copy{copy_of(list)};
  const Word count = keep_objects_of(copy.words(), level);
  if (count == 0) {
    release(copy.id());
    return {};
  }
  if (count < copy.size()) copy.resize(count);
  return {copy.id(), count};
}

enum class Source { own, global, inherited };

void adjust_blocks(const BlockOptions& copy, Source source, Word level) {
  if (source == Source::inherited) {
    copy.include_count() = copy.exclude_count() = 0;
  } else if (source == Source::global && copy.include_count() != 0) {
    const Word kept = keep_objects_of(copy.blocks(copy.include_count()), level);
    copy.include_count() = kept > 0 ? kept : -1;
    copy.exclude_count() = 0;
  } else if (source == Source::global) {
    copy.exclude_count() = keep_objects_of(copy.blocks(copy.exclude_count()), level);
  }
}

void adjust_selection(const StreamSelection& streams, Source source, Word level) {
  if (!streams.owns_list()) return;
  if (source == Source::inherited) {
    streams.select_all();
  } else if (source == Source::own) {
    streams.list = copy_of(streams.list);
  } else if (const Kept kept = filtered_copy(streams.list, level); kept.list == 0) {
    // None of the listed streams is here: an include list selects none, an exclude list all.
    streams.mode = -streams.mode;
    streams.list = -1;
  } else {
    streams.list = kept.list;
  }
}

void adjust_streams(const StreamOptions& copy, Source source, Word level) {
  if (source == Source::own && interactive_mode() > 0 && reports_all_streams() != 0)
    copy.streams().select_all();
  adjust_selection(copy.streams(), source, level);
  if (copy.further_options() <= 0) return;
  copy.further_options() = copy_of(copy.further_options());
  for (Word& further : further_records(copy)) {
    further = copy_of(further);
    adjust_selection(FurtherStreamOptions{further}.streams(), source, level);
  }
}

/// Cuts the block list of a global record to the level's blocks.
void filter_block_list(const BlockListOptions& copy, Word level) {
  if (copy.block_list() <= 0) return;
  const Kept kept = filtered_copy(copy.block_list(), level);
  copy.block_list() = kept.list;
  Word& count = copy.include_count() > 0 ? copy.include_count() : copy.exclude_count();
  if (kept.list != 0) {
    count = kept.count;
  } else if (copy.include_count() > 0) {
    copy.include_count() = -1;
  } else {
    copy.exclude_count() = 0;
  }
}

void adjust_block_list(const BlockListOptions& copy, Source source, Word level, bool chained) {
  if (source == Source::inherited) {
    copy.include_count() = copy.exclude_count() = copy.block_list() = 0;
    if (chained) copy.next() = 0;
    return;
  }
  if (source == Source::global) {
    filter_block_list(copy, level);
    if (chained) copy.next() = 0;
    return;
  }
  if (copy.block_list() > 0) copy.block_list() = copy_of(copy.block_list());
  if (!chained) return;
  BlockListOptions last = copy;
  for (Word next = copy.next(); next > 0; next = BlockListOptions{next}.next()) {
    last.next() = copy_of(next);
    last = BlockListOptions{last.next()};
    if (last.block_list() > 0) last.block_list() = copy_of(last.block_list());
  }
}

void adjust(ReportKind kind, const Record& copy, Source source, Word level) {
  switch (kind) {
    case ReportKind::block: adjust_blocks(BlockOptions{copy.id()}, source, level); break;
    case ReportKind::stream: adjust_streams(StreamOptions{copy.id()}, source, level); break;
    case ReportKind::cblock: adjust_block_list(BlockListOptions{copy.id()}, source, level, true); break;
    case ReportKind::unit: adjust_block_list(BlockListOptions{copy.id()}, source, level, false); break;
  }
}

void report_missing_options(Word kind) {
  constexpr Reporter kReporter{"GETRPTOP", Level::system};
  kReporter.report(1, Severity::severe, line("Error retrieving ", kKinds[kind - 1].name, " report options"),
                   line("IU_RPTOPT call type =", integer(kind, 6)));
}

/// Frees a chain of CBLOCK options with their block lists.
void release_block_list_chain(Word first) {
  for (Word next = first; next != 0;) {
    const BlockListOptions options{next};
    release(options.block_list());
    next = options.next();
    release(options.id());
  }
}

BlockListOptions new_block_list_options() {
  const auto options = allocate<BlockListOptions>(BlockListOptions::kSize);
  std::ranges::copy(BlockListOptions::kDefaultFlags, options.address(1));
  options.sentence_value() = BlockListOptions::kNoSentenceValue;
  return options;
}

/// The option keywords of a CBLOCK sentence, by pairs: the first of a pair switches its flag off.
constexpr std::array<Name, 18> kOptionKeywords{"NOREPORT", "REPORT", "NOSORT", "SORT", "NONE",     "ALL",
                                               "NOINPUT",  "INPUT",  "NOUTIL", "UTIL", "NOHMBREF", "HMBREF",
                                               "NOSIZE",   "SIZE",   "NOCOST", "COST", "NODETAIL", "DETAIL"};
constexpr Word kAllOrNone = 3;

void set_option(const BlockListOptions& options, const Name& keyword) {
  constexpr Reporter kReporter{"CBRSM1"};
  const Word position = position_in(kOptionKeywords, keyword);
  if (position == 0) {
    kReporter.report(1, Severity::error,
                     line("INVALID REPORT OPTION ", in_quotes(keyword), " FOUND. OPTION IGNORED"));
    return;
  }
  const Word flag = (position + 1) / 2;
  const Word value = position % 2 == 0 ? 1 : 0;
  if (flag == kAllOrNone) {
    std::ranges::fill(options.words(kAllOrNone, std::ssize(BlockListOptions::kDefaultFlags) - 2), value);
  } else {
    options.flag(flag) = value;
  }
}

/// The stored CBLOCK sentences: each vector holds a pair of words, or one word, per sentence.
struct CblockSentences : Record {
  using Record::Record;
  Word& count() const { return word(5); }
  struct Listed {
    Word count;
    Word record;
  };
  Listed options(Word sentence) const { return pair(10, sentence); }
  Listed included(Word sentence) const { return pair(11, sentence); }
  Listed excluded(Word sentence) const { return pair(12, sentence); }
  Word value(Word sentence) const { return Record{word(13)}.word(sentence - 1); }

 private:
  Listed pair(Word vector, Word sentence) const {
    const Record values{word(vector)};
    return {values.word(2 * sentence - 2), values.word(2 * sentence - 1)};
  }
};

void read_sentence(const BlockListOptions& options, const CblockSentences& sentences, Word sentence) {
  constexpr Reporter kReporter{"CBRSM1"};
  const CblockSentences::Listed keywords = sentences.options(sentence);
  if (keywords.count > 0) {
    for (const Name& keyword : Record{keywords.record}.fields<Name>(0, keywords.count))
      set_option(options, keyword);
  }
  const CblockSentences::Listed included = sentences.included(sentence);
  const CblockSentences::Listed excluded = sentences.excluded(sentence);
  if (included.count != 0) {
    options.include_count() = included.count;
    options.block_list() = store(Record{included.record}.words(0, included.count)).id();
    if (excluded.count != 0) {
      kReporter.report(1, Severity::warning, line("BOTH INCL-CBLOCKS AND EXCL-CBLOCKS TKWS ARE SPECIFIED"),
                       line("EXCL-CBLOCKS SENTENCE IS IGNORED"));
    }
  } else if (excluded.count != 0) {
    options.exclude_count() = excluded.count;
    options.block_list() = store(Record{excluded.record}.words(0, excluded.count)).id();
  }
  options.sentence_value() = sentences.value(sentence);
}

}  // namespace

void IU_GETRPTOP(const Word& kind, Word& copy, Word& location) noexcept {
  const Word wanted = kind;
  copy = 0;
  if (!is_report_kind(wanted)) return;
  const Word level = current_level();
  const Word global = global_report_options_on() > 0
                          ? Record{glob2().report_options()}.word(kKinds[wanted - 1].global_word)
                          : 0;
  const auto holder =
      first_of(levels_up_from(level), [wanted](Word at) { return HIERDT{at}.report_options(wanted) > 0; });
  if (!holder) {
    report_missing_options(wanted);
    return;
  }
  const Source source = global > 0 ? Source::global : *holder == level ? Source::own : Source::inherited;
  const Record made{copy_of(source == Source::global ? global : HIERDT{*holder}.report_options(wanted))};
  adjust(ReportKind{wanted}, made, source, level);
  copy = made.id();
  location = made.location();
}

void IU_DELRPTOP(const Word& kind, const Word& copy, const Word& location) noexcept {
  const Word id = copy;
  // The caller hands back where the copy lies; the lists of a STREAM or UNIT copy are read there.
  const At copy_at{location};
  if (!is_report_kind(kind) || !names_record(id)) return;
  switch (ReportKind{kind}) {
    case ReportKind::stream: {
      const StreamOptions options{copy_at, id};
      if (options.streams().owns_list()) release(options.streams().list);
      for (const Word further : further_records(options)) {
        const FurtherStreamOptions record{further};
        if (record.streams().owns_list()) release(record.streams().list);
        release(further);
      }
      if (options.further_options() > 0) release(options.further_options());
      break;
    }
    case ReportKind::cblock:
      // Along the chain from the copy, which goes last.
      release(BlockListOptions{id}.block_list());
      release_block_list_chain(BlockListOptions{id}.next());
      break;
    case ReportKind::unit: release(BlockListOptions{copy_at, id}.block_list()); break;
    case ReportKind::block: break;
  }
  release(id);
}

void IU_CBRSM1(const Word& mode, const Word& sentences, Word& chain) noexcept {
  constexpr Word kFromSentences = 2;
  const bool reads = mode == kFromSentences && sentences != 0;
  const Word sentence_record = sentences;
  if (chain != 0) release_block_list_chain(chain);
  BlockListOptions options = new_block_list_options();
  chain = options.id();
  if (!reads) return;
  const CblockSentences stored{sentence_record};
  const Word count = stored.count();
  for (const Word sentence : one_to(count)) {
    read_sentence(options, stored, sentence);
    if (sentence == count) break;
    options.next() = new_block_list_options().id();
    options = BlockListOptions{options.next()};
  }
}

}  // namespace flowdeck
