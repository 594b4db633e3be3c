// The property option sets of a block or a level: given, inherited, or the global default.
#include <algorithm>
#include <array>
#include <vector>

#include "flowdeck/streams.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/components.h"
#include "shared/records/sentences.h"
#include "streams/option_sets.h"
#include "streams/stream_input.h"

namespace flowdeck {
namespace {

// Works out which property option sets apply to a model and stores them in one new record. FNDPOP
// climbs the hierarchy for the nearest set, and IU_PROPOP uses it as the base, lays the override
// sentence over it and fills the record with copies. Entries of the option sentence then replace
// copies, matched by key or by position. Words that an entry leaves out come from the fill-in
// defaults and not from the base.
constexpr Reporter kReporter{"PROPOP"};

// The underlying type is fixed, so any word converts to a Mode. One that matches neither value
// falls through to the global default in FNDPOP.
enum class Mode : Word { block = 1, level = 2 };

/// A block keeps its own set in its words 7 to 12; it has none while word 7 is 0.
struct BlockOptions : Record {
  using Record::Record;
  bool has_set() const { return word(7) != 0; }
  OptionSet set() const { return words_as_set(words(7, OptionSet{}.size())); }
};

std::string plural(Word count) { return marked(count > 1 ? "S" : " "); }

void report_too_many(Word given_sets, Word accepted) {
  kReporter.report(
      1, Severity::error,
      line(marked(integer(given_sets, 12)), " PROPERTY OPTION SET", plural(given_sets), " SPECIFIED,"),
      line("BUT THIS MODEL ONLY ACCEPTS ", marked(integer(accepted, 12)), " SET", plural(accepted), "."));
}

void report_true_components(const OptionSet& set) {
  const Name name = names_record(set[0]) ? OptionSetRecord{set[0]}.name() : Name{};
  kReporter.report(2, Severity::warning, line("CHEMISTRY ID SHOULD BE SPECIFIED WHEN TRUE-COMPS=NO"),
                   line("FOR OPTION SET ", name));
}

// With no holder record the set is six zeros, which differs from OptionSet::missing.
OptionSet global_default() {
  const Word holder = glob2().default_property_options();
  return names_record(holder) ? words_as_set(Record{holder}.words(0, OptionSet{}.size())) : OptionSet{};
}

/// A level's own set; none when it has none.
std::optional<OptionSet> set_of_level(Word level) {
  const Word holder = HIERDT{level}.property_options();
  if (holder == 0) return std::nullopt;
  return words_as_set(Record{holder}.words(0, OptionSet{}.size()));
}

// A view of the sentence's vectors: the key vectors come first, then one vector for each option
// word. With one key, option word 3 is in vector 4, and entry 2 is at index 1 there.
struct OptionSentence {
  Sentence sentence;
  Word key_count;

  Word entry_count() const { return std::max<Word>(sentence.entry_count(), 0); }
  /// Entry e of the vector of option word w, both from 1.
  Word& value(Word entry, Word option) const { return sentence.vector(key_count + option)[entry - 1]; }
  // Reads the first vector, which holds keys only when key_count is at least 1.
  Word key(Word entry) const { return sentence.vector(1)[entry - 1]; }
};

/// The set that an entry gives: its values, the fill-in defaults where it has none, and a chemistry checked.
OptionSet set_from_entry(const OptionSentence& options, Word entry, const OptionSet& fill_ins) {
  OptionSet set;
  for (const Word option : one_to(std::ssize(set))) {
    const Word value = options.value(entry, option);
    set[option - 1] = given(value) ? value : fill_ins[option - 1];
  }
  // A set with neither a chemistry nor true components is turned to true components, with a
  // warning. The test is for 0, so a missing marker does not set it off.
  if (set.chemistry() == 0 && set.true_components() == 0) {
    set.true_components() = 1;
    report_true_components(set);
  } else if (set.chemistry() != 0) {
    const std::vector<Real> charges = parameter_values("CHARGE", 0.0);
    const std::vector<Real> zwitterions = parameter_values("ZWITTER", 0.0);
    IU_CHKCHM(set.chemistry(), set.option_set(), 0, charges.data(), zwitterions.data());
  }
  // The resolved values go back into the sentence, so a later reader of it sees the defaults and
  // the correction as well.
  for (const Word option : one_to(std::ssize(set))) options.value(entry, option) = set[option - 1];
  return set;
}

/// The entries whose key stands at each place of the key list; the base set where none has it.
void keyed_sets(std::span<OptionSet> sets, const OptionSentence& options, Word keys,
                const OptionSet& fill_ins) {
  const std::span<Word> key_list = words_of(keys);
  // Stops at the shorter of the two lists; places beyond the key list keep the base set.
  for (std::size_t place = 0; place < sets.size() && place < key_list.size(); ++place) {
    for (const Word entry : one_to(options.entry_count())) {
      if (options.key(entry) != key_list[place]) continue;
      sets[place] = set_from_entry(options, entry, fill_ins);
      // The first entry with the key wins, and later ones with the same key are passed over.
      break;
    }
  }
}

/// Entry by entry; the model's further sets are copies of the first.
void positional_sets(std::span<OptionSet> sets, Word accepted, const OptionSentence& options,
                     const OptionSet& fill_ins) {
  const Word given_sets = options.entry_count();
  if (given_sets > accepted) report_too_many(given_sets, accepted);
  const Word used = std::min(given_sets, accepted);
  for (const Word entry : one_to(used)) sets[entry - 1] = set_from_entry(options, entry, fill_ins);
  // With three sets accepted and entries A and B given, the result is A, B, A. With no entry the
  // sets keep the base that the caller filled in.
  if (used > 0) std::fill(sets.begin() + used, sets.begin() + accepted, sets.front());
}

}  // namespace

OptionSet FNDPOP(Word mode, Word object) {
  if (Mode{mode} == Mode::block) {
    // Goes outward step by step: the block's own set, then that of the level containing it, then
    // on to the block named by that level. A block or level of 0 ends the climb.
    for (Word block = object; block != 0;) {
      const BlockOptions options{block};
      if (options.has_set()) return options.set();
      const Word level = container_of(block);
      if (level == 0) break;
      if (const auto set = set_of_level(level)) return *set;
      block = HIERDT{level}.block();
    }
  } else if (Mode{mode} == Mode::level) {
    for (const Word level : levels_up_from(object != 0 ? object : current_level())) {
      if (const auto set = set_of_level(level)) return *set;
    }
  }
  return global_default();
}

void IU_PROPOP(const Word& mode, const Word& options, const Word& object, const Word& count,
               const Word& key_count, const Word& overrides, const Word& keys, Word& result) noexcept {
  // The arguments arrive by reference, and the copies keep their values steady should a call below
  // or the write to result reach the same storage.
  const Word own_mode = mode;
  const Word sentence = options;
  const Word own_object = object;
  const Word accepted = count;
  const Word own_key_count = key_count;
  const Word override_sentence = overrides;
  const Word key_list = keys;

  const Word fill_in_holder = glob2().property_option_fill_ins();
  const OptionSet fill_ins = names_record(fill_in_holder)
                                 ? words_as_set(Record{fill_in_holder}.words(0, OptionSet{}.size()))
                                 : OptionSet::missing();
  OptionSet base = FNDPOP(own_mode, own_object);
  // Only the first entry of the override sentence counts, and words that it does not give keep the
  // inherited value.
  if (own_key_count != 0 && names_record(override_sentence)) {
    const OptionSentence given_values{Sentence{override_sentence}, own_key_count};
    for (const Word option : one_to(std::ssize(base))) {
      if (given_values.entry_count() > 0 && given(given_values.value(1, option)))
        base[option - 1] = given_values.value(1, option);
    }
  }

  // A count of 0 or less still yields one set, the base, so that result names a filled record.
  const Word set_count = std::max<Word>(accepted, 1);
  const Record record = allocate(OptionSet{}.size() * set_count);
  // The span lies over the record's own words, so filling the sets fills the record. Three sets
  // take 18 words.
  const std::span<OptionSet> sets = record.fields<OptionSet>(0, set_count);
  // The base must be in place before the entries are read, because both functions below leave
  // unmatched sets untouched.
  std::ranges::fill(sets, base);
  if (names_record(sentence)) {
    const OptionSentence given_sets{Sentence{sentence}, own_key_count};
    if (own_key_count == 1) {
      keyed_sets(sets.first(std::max<Word>(accepted, 0)), given_sets, key_list, fill_ins);
    } else {
      positional_sets(sets, std::max<Word>(accepted, 0), given_sets, fill_ins);
    }
  }
  result = record.id();
}

}  // namespace flowdeck
