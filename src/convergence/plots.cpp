/*
 * Builds the plot records of a convergence block: one for each plot in the PLOT sentence, then one
 * more for methods 1 to 9. A plot marks what it shows in flag lists that run parallel to the
 * vectors in Members, so a member's position is also the place of its flag. PlotReader fills an
 * entered plot and reports names it can't match, without rejecting the paragraph. Plots owns the
 * list until hand_on passes it to the block record, after which release_plots_and_description
 * frees it.
 */
#include "convergence/plots.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/components.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"ANBLK"};

// What the PLOT sentence itself must list for an option to be of use; check_needs warns when it is
// absent.
enum class Needs { nothing, specs, specs_or_streams };

/// A plot's options are stored as the product of their primes.
struct PlotOption {
  std::string_view name;
  // Must differ from the primes of the other options, or the stored product could not tell them
  // apart. X with ERROR gives 2 * 3 = 6.
  Word prime;
  Needs needs;
};
constexpr Word kLargestError = 7;
constexpr std::array<PlotOption, 7> kOptions{{{"X", 2, Needs::specs_or_streams},
                                              {"ERROR", 3, Needs::specs_or_streams},
                                              {"ERR:TOL", 5, Needs::specs_or_streams},
                                              {"XANDERR", 11, Needs::specs_or_streams},
                                              {"ERR-X", 13, Needs::specs},
                                              {"ERR:TOL-X", 17, Needs::specs},
                                              {"MAXERR:TOL", kLargestError, Needs::nothing}}};
// 210, which stands for X, ERROR, ERR:TOL and MAXERR:TOL together.
constexpr Word kStandardOptions = 2 * 3 * 5 * kLargestError;

/// By method, from 1: the integer parameter that asks for the standard plot.
constexpr std::array<Word, 9> kPlotParameter{4, 1, 2, 5, 8, 1, 2, 7, 1};

/// A flag for each tear stream, two for the state variables, and one for each component.
class StreamFlags {
 public:
  // With 2 streams and 3 components the list has 7 words: 0 and 1 for the streams, 2 for
  // temperature, 3 for pressure, 4 to 6 for the components. Plots::add_plot allocates exactly this
  // length.
  explicit StreamFlags(const PLTREC& plot)
      : all_(words_of(plot.stream_flags())), streams_(plot.stream_count()) {}
  // Streams are numbered from 1, as position_in returns them.
  Word& stream(Word number) const { return all_[number - 1]; }
  Word& temperature() const { return all_[streams_]; }
  Word& pressure() const { return all_[streams_ + 1]; }
  std::span<Word> components() const { return all_.subspan(streams_ + 2); }

 private:
  std::span<Word> all_;
  Word streams_;
};

/// Takes a conventional component's position, or minus a nonconventional one's.
void flag_component(std::span<Word> flags, Word member) {
  // Nonconventional components follow the conventional ones. With 5 conventional, member 3 sets
  // flags[2], and member -2 becomes number 7 and sets flags[6]. A member of 0, or a number past
  // the end, sets nothing.
  const Word number = member > 0 ? member : component_counts().conventional() - member;
  if (member != 0 && number <= std::ssize(flags)) flags[number - 1] = 1;
}

// Takes the members of the substream at index 1; a group without substreams flags nothing.
void flag_group(std::span<Word> flags, const CMPGRP& group) {
  if (group.substream_count() < 1) return;
  for (const Word member : group.members(group.substreams()[1])) flag_component(flags, member);
}

/// Fills one plot from its sentence.
class PlotReader {
 public:
  PlotReader(const PlotValues& values, Word plot, const Members& members)
      : values_(values),
        plot_(plot),
        members_(members),
        number_(integer(values.value(PlotValues::kNumber, plot), 12)) {}

  // The record must come fresh from add_plot, with its flag lists allocated and their lengths
  // matching the members.
  void read(const PLTREC& record) const {
    record.list_code() = list_code();
    for (Word k = 0; k < std::ssize(record.settings()); ++k)
      record.settings()[k] = values_.value(PlotValues::kFirstSetting + k, plot_);
    // A flag list exists only when the block has members of that kind. Without them the names in
    // the sentence are passed over with no message.
    if (!members_.specs.empty()) flag_specs(words_of(record.spec_flags()));
    if (!members_.streams.empty()) flag_streams(StreamFlags{record});
    if (!members_.variables.empty()) flag_variables(words_of(record.variable_flags()));
    // The names were moved out of the sentence for us.
    release_all(list(PlotValues::kSpecs));
  }

 private:
  template <class T = Word>
  std::span<T> list(PlotValues::Row row) const {
    return values_.values<T>(row, plot_);
  }

  // Specs in the sentence satisfy both needs, so nothing else is looked at then. A warning does
  // not take the option out of the list code.
  void check_needs(const PlotOption& option) const {
    if (!list(PlotValues::kSpecs).empty()) return;
    const std::string start =
        line("IN PLOT SENTENCE (", number_, ") WITH PLOT-LIST=", padded(option.name, 10));
    if (option.needs == Needs::specs) {
      kReporter.report(10, Severity::warning, start + R"(, "SPECS")",
                       line("HAVE NOT BEEN ENTERED.  THIS PLOT WILL NOT BE GENERATED."));
    } else if (option.needs == Needs::specs_or_streams && list(PlotValues::kStreams).empty()) {
      kReporter.report(9, Severity::warning, start + R"(, NEITHER "SPECS")",
                       line(R"(NOR "TEAR" HAS BEEN SPECIFIED. THIS PLOT WILL NOT BE GENERATED.)"));
    }
  }

  Word list_code() const {
    // 1 is the neutral start of the product; if it is still 1 at the end, no known option was
    // entered and the code becomes that of MAXERR:TOL.
    Word code = 1;
    for (const Name& name : list<Name>(PlotValues::kOptions)) {
      const auto option =
          first_of(kOptions, [&](const PlotOption& known) { return Name{known.name} == name; });
      if (!option) {
        kReporter.report(11, Severity::error, line("ILLEGAL PLOT-LIST OPTION (", name, ") FOUND IN PLOT"),
                         line("SENTENCE (", number_, ").  OPTION IGNORED."));
        continue;
      }
      check_needs(*option);
      // An option repeated without end must not overflow the product.
      if (code % option->prime != 0 || code < imiss()) code *= option->prime;
    }
    return code == 1 ? kLargestError : code;
  }

  void flag_specs(std::span<Word> flags) const {
    for (const Word name : list(PlotValues::kSpecs)) {
      // Entries that do not name a text record are skipped silently.
      if (!names_record(name)) continue;
      const Word spec = find_object(stored_text(name), HDKIND::design_spec);
      // The ID is tested first, so that no SpecObject is made from a failed search. A spec that
      // exists but belongs to another block is reported the same way.
      if (spec <= 0 || !contains(members_.specs, SpecObject{spec}.slot())) {
        kReporter.report(
            12, Severity::error, line("DESIGN SPEC (%#1) ENTERED IN PLOT SENTENCE (", number_, ")"),
            line("IS NOT A DESIGN SPEC IN THIS BLOCK. SPEC IGNORED."), LongName{unpack(stored_text(name))});
        continue;
      }
      // Does not stop at the first match: a spec that stands twice in the members gets both flags.
      for (std::size_t j = 0; j < flags.size(); ++j) {
        if (members_.specs[j] == SpecObject{spec}.slot()) flags[j] = 1;
      }
    }
  }

  void flag_streams(const StreamFlags& flags) const {
    for (const Word stream : list(PlotValues::kStreams)) {
      // The stream is compared with its sign, as the members hold it; the sign is dropped only to
      // look up the record for the message.
      if (const Word number = position_in(members_.streams, stream); number != 0) {
        flags.stream(number) = 1;
      } else if (names_record(std::abs(stream))) {
        kReporter.report(13, Severity::error,
                         line("TEAR STREAM (", STRREC{std::abs(stream)}.name(),
                              ") ENTERED IN PLOT SENTENCE (", number_, ")"),
                         line("IS NOT A TEAR STREAM IN THIS BLOCK. TEAR STREAM IGNORED."));
      }
    }
    // 0 selects both state variables, 1 temperature alone and 2 pressure alone; with another value
    // neither flag is set.
    const Word state = values_.value(PlotValues::kState, plot_);
    if (state == 0 || state == 1) flags.temperature() = 1;
    if (state == 0 || state == 2) flags.pressure() = 1;
    flag_components(flags.components());
  }

  void flag_components(std::span<Word> flags) const {
    constexpr Word kAll = -1;
    const ComponentCounts counts = component_counts();
    // A kind that the problem has no components of is not searched, and counts as not found.
    const auto position = [&](const Name& name, ComponentKind kind) {
      return counts.of(kind) > 0 ? component_position(name, kind) : 0;
    };
    // Naming no components means all of them.
    if (list<Name>(PlotValues::kComponents).empty()) std::ranges::fill(flags, 1);
    for (const Name& name : list<Name>(PlotValues::kComponents)) {
      // Groups are tried first, so a group hides a component of the same name.
      if (const auto group = find_component_group(name)) {
        flag_group(flags, *group);
      } else if (const Word conventional = position(name, ComponentKind::conventional);
                 conventional == kAll) {
        // Counts straight through both kinds, so the numbers are already positions in the flag
        // list. No later name could add a flag, hence the return.
        for (const Word each : one_to(counts.conventional() + counts.nonconventional()))
          flag_component(flags, each);
        return;
      } else if (conventional >= 1) {
        flag_component(flags, conventional);
      } else if (const Word other = position(name, ComponentKind::nonconventional); other >= 1) {
        // The minus sign marks a nonconventional position: the second one, with 4 conventional
        // components, goes in as -2 and sets flags[5].
        flag_component(flags, -other);
      } else {
        kReporter.report(14, Severity::warning,
                         line("IN PLOT SENTENCE (", number_, ") COMP ", marked(name), " NOT FOUND."),
                         line("COMP WILL BE IGNORED."));
      }
    }
  }

  void flag_variables(std::span<Word> flags) const {
    const VariableTable table;
    const auto names = list<Name>(PlotValues::kVariables);
    const auto holders = list(PlotValues::kHolders);
    for (std::size_t k = 0; k < names.size(); ++k) {
      // The holder tells variables of the same name apart. The list of holders may be shorter than
      // that of names; without a usable holder, the first variable with the name is taken.
      const Word holder = k < holders.size() && names_record(holders[k]) ? holders[k] : 0;
      const auto found = std::ranges::find_if(members_.variables, [&](Word slot) {
        // The table stores the holder negated, so the sign is turned before comparing.
        return table.details()[slot].name() == names[k] &&
               (holder == 0 || holder == -table[slot].negated_holder());
      });
      if (found != members_.variables.end()) {
        // The variable's position in the members is the index of its flag.
        flags[found - members_.variables.begin()] = 1;
      } else {
        kReporter.report(16, Severity::error,
                         line("IN PLOT SENTENCE (", number_, ") FORTRAN VARIABLE ", marked(names[k])),
                         line("IN TEAR-VAR IS NOT VALID.  TEAR-VAR WILL BE IGNORED"));
      }
    }
  }

  PlotValues values_;
  Word plot_;
  const Members& members_;
  std::string number_;
};

/// Clears the flags of what a tear stream does not converge.
void leave_out_fixed_variables(const StreamFlags& flags, const ACCTAB& stream) {
  // Only ever clears flags, so calling it for one tear stream after another narrows the same plot
  // further and the order does not matter.
  if (stream.component_group() > 0) {
    std::vector<Word> in_group(flags.components().size());
    // The group is marked in a list of its own and then combined by AND: flags 1 1 1 with a group
    // of components 1 and 3 become 1 0 1.
    flag_group(in_group, CMPGRP{stream.component_group()});
    std::ranges::transform(flags.components(), in_group, flags.components().begin(), std::bit_and{});
  }
  // Options 2 and 3 clear temperature, 1 and 3 clear pressure, so 3 clears both.
  if (stream.tear_option() == 2 || stream.tear_option() == 3) flags.temperature() = 0;
  if (stream.tear_option() == 1 || stream.tear_option() == 3) flags.pressure() = 0;
}

}  // namespace

void release_plots(Word list) {
  for (const Word id : words_of(list)) {
    // A word may still be 0: add_entered reserves one for the default plot, which is not added for
    // each method or after a failed read.
    if (id == 0) continue;
    const PLTREC plot{id};
    // The IDs of the flag lists are read from the plot before anything is released, and the plot
    // itself goes last.
    release_all(std::array{plot.spec_flags(), plot.stream_flags(), plot.variable_flags(), id});
  }
  release(list);
}

void release_plots_and_description(const BlockRecord& block) {
  release_and_clear(block.description());
  // The record's list is set to the missing marker as it is taken, so the block no longer names
  // plots that are being freed.
  release_plots(std::exchange(block.counts().plot_list(), imiss()));
}

// The list must already have a free word for the new plot, which the two callers see to.
PLTREC Plots::add_plot() {
  const auto flags = [](const std::vector<Word>& members, Word more) {
    // A kind without members gets 0 in place of a list; its flags must not be touched then.
    return members.empty() ? 0 : allocate(std::ssize(members) + more).id();
  };
  const auto plot = allocate<PLTREC>(PLTREC::kSize);
  plot.spec_flags() = flags(members_.specs, 0);
  // The two extra words are for temperature and pressure, ahead of the component flags that
  // StreamFlags expects.
  plot.stream_flags() = flags(members_.streams, 2 + component_counts().total());
  plot.stream_count() = std::ssize(members_.streams);
  plot.variable_flags() = flags(members_.variables, 0);
  plot.variable_count() = std::ssize(members_.variables);
  Record{list_}.word(count_++) = plot.id();
  return plot;
}

void Plots::add_entered(const PlotValues& values) {
  // One word more than the plots entered, so that add_default can add its own without a new list.
  // Three plots in the sentence make a list of 4.
  list_ = allocate(values.count() + 1).id();
  for (const Word plot : one_to(values.count())) PlotReader{values, plot, members_}.read(add_plot());
}

void Plots::add_default(Word method, std::span<const Word> parameters) {
  // Other methods get no default plot, and their list stays missing when the user entered none.
  if (method < 1 || method > std::ssize(kPlotParameter)) return;
  if (!given(list_)) list_ = allocate(1).id();
  const PLTREC plot = add_plot();
  // Copies eight words without a check, so the settings must have room for them.
  std::ranges::copy(std::array<Word, 8>{imiss(), -1, -1, -1, 1, 1, -1, 0}, plot.settings().begin());
  const Word place = kPlotParameter[method - 1];
  // A count of 1 means that the user entered no plots. Then the parameter decides: for method 3 it
  // is parameters[2], and if that is 0 or beyond the list, only MAXERR:TOL is plotted. After
  // entered plots, the standard plot is added whatever the parameter says.
  if (count_ == 1 && (place >= std::ssize(parameters) || parameters[place] == 0)) {
    plot.list_code() = kLargestError;
    return;
  }

  plot.list_code() = kStandardOptions;
  // Everything is switched on first; the loop below then takes out what the tear streams leave
  // fixed.
  for (const Word flags : {plot.spec_flags(), plot.stream_flags(), plot.variable_flags()})
    std::ranges::fill(words_of(flags), 1);
  // Without tear streams there is no stream flag list for StreamFlags to work on.
  if (members_.streams.empty()) return;
  for (const ACCTAB entry : VariableTable{}.entries()) {
    // The tears of this block are still under kPendingOwner because build reads the parameters
    // before it makes the record. Calling this later could miss them.
    if (entry.accessor() == kPendingOwner && entry.is_tear_stream() && entry.class2_count() > 0)
      leave_out_fixed_variables(StreamFlags{plot}, entry);
  }
}

}  // namespace flowdeck
