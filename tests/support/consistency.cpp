/*
 * Walks the records of the whole flowsheet and reports where they contradict each other, so that a
 * test can check them after changing or deleting objects. The checks share one Findings, which
 * gathers a line for each contradiction, and they change no record. Objects come from the
 * directory, chains are followed from the heads their owners hold, and both ways of reaching an
 * object are compared. The checks do not rely on one another; their order only sets the order of
 * the lines. No lines at the end means success.
 */
#include "consistency.h"

#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "editing/deletion/records.h"
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"

namespace flowdeck {
namespace {

bool is_live(Word id) { return DMS_ISBDNO(id) == 1; }

// Gathers findings instead of stopping at the first, since one wrong deletion tends to show in
// several places and the whole list helps to find the cause.
class Findings {
 public:
  // Takes text and numbers in any mix and streams them one after another into a single line.
  template <class... Parts>
  void add(const Parts&... parts) {
    std::ostringstream line;
    (line << ... << parts);
    lines_.push_back(line.str());
  }

  /// Notes a word that names a record which is gone.
  void expect_live(Word value, const std::string& where) {
    // Words that is_record_id turns down are passed over, so callers can hand in fields that may
    // hold no record without testing them first.
    if (is_record_id(value) && !is_live(value)) add(where, " names the freed record ", value, ".");
  }

  testing::AssertionResult result() const {
    if (lines_.empty()) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    for (const std::string& line : lines_) failure << "\n  " << line;
    return failure;
  }

 private:
  std::vector<std::string> lines_;
};

/// How an owner keeps a chain. The tail and the count are checked where the owner has them.
struct ChainOwner {
  std::string what;
  Word head;
  // The word of a member that holds the ID of the next one: 1 for blocks, streams and level
  // chains, 0 for connections and the flat chains.
  Word link_word;
  // Without a value the comparison is skipped, which is not the same as 0: a tail of 0 claims that
  // the chain is empty.
  std::optional<Word> tail;
  std::optional<Word> count;
};

/// The members of a chain, as far as it is whole.
std::vector<Word> walk(Findings& findings, const ChainOwner& owner) {
  // Follows the links until an ID of 0. A freed member or a loop ends the walk with a finding and
  // returns the members before it. If 7 leads to 9 and 9 back to 7, the result is 7, 9 and the
  // finding names 7.
  std::vector<Word> members;
  std::set<Word> seen;
  for (Word id = owner.head; id != 0; id = Record{id}.word(owner.link_word)) {
    // Must come before the loop's step, which reads the link word out of this record.
    if (!is_live(id)) {
      findings.add(owner.what, " leads to ", id, ", which is no live record.");
      return members;
    }
    // Without this a chain that runs in a circle would never end.
    if (!seen.insert(id).second) {
      findings.add(owner.what, " comes back to ", id, ".");
      return members;
    }
    members.push_back(id);
  }
  // Reached just when the chain is whole, so a broken chain is not reported again for its tail and
  // count. For an empty chain the tail has to be 0.
  const Word last = members.empty() ? 0 : members.back();
  if (owner.tail && *owner.tail != last)
    findings.add(owner.what, " ends at ", last, " but its tail is ", *owner.tail, ".");
  if (owner.count && *owner.count != std::ssize(members)) {
    findings.add(owner.what, " has ", members.size(), " records but its count is ", *owner.count, ".");
  }
  return members;
}

// Leaves out the freed objects after reporting them, so callers can read every record they get.
// Several checks ask for the same kind, so one freed block can be reported more than once.
std::vector<Word> directory_objects(Findings& findings, HDKIND kind) {
  std::vector<Word> objects;
  for (const Word id : objects_below(top_level(), kind)) {
    if (is_live(id)) {
      objects.push_back(id);
    } else {
      findings.add("The directory holds ", id, " of kind ", code_of(kind), ", which is no live record.");
    }
  }
  return objects;
}

void check_sections(Findings& findings) {
  const std::vector<Word> blocks = directory_objects(findings, HDKIND::block);
  const std::vector<Word> streams = directory_objects(findings, HDKIND::stream);
  // Sections are collected from the directory, from the problem's flowsheet record and from what
  // blocks and streams name. The last source brings in a section that was freed or taken out of
  // the directory while objects still point to it.
  std::set<Word> sections;
  for (const Word section : directory_objects(findings, HDKIND::section)) sections.insert(section);
  if (names_record(problem().flowsheet_record())) sections.insert(problem().flowsheet_record());
  for (const Word block : blocks) sections.insert(BLKREC{block}.section());
  for (const Word stream : streams) sections.insert(STRREC{stream}.section());
  // An object that names section 0 belongs to none, which is allowed.
  sections.erase(0);

  // Holds the members of all sections together. An object chained in a section other than the one
  // it names is reported in the loop below and not a second time as unchained.
  std::set<Word> chained;
  for (const Word id : sections) {
    if (!is_live(id)) {
      findings.add("Section ", id, ", which an object names, is no live record.");
      continue;
    }
    const Section section{id};
    const std::string name = "Section " + std::to_string(id);
    constexpr Word kMemberLink = 1;
    for (const Word block : walk(
             findings, {name + "'s block chain", section.first_block(), kMemberLink, section.last_block()})) {
      chained.insert(block);
      // The reading is sound because walk returns live members alone.
      if (BLKREC{block}.section() != id)
        findings.add("Block ", block, " is chained in ", name, " but names another.");
    }
    for (const Word stream : walk(findings, {name + "'s stream chain", section.first_stream(), kMemberLink,
                                             section.last_stream()})) {
      chained.insert(stream);
      if (STRREC{stream}.section() != id)
        findings.add("Stream ", stream, " is chained in ", name, " but names another.");
    }
    // Connections are linked through word 0, and the section keeps their count but no tail.
    for (const Word connection : walk(findings, {name + "'s connection chain", section.first_connection(), 0,
                                                 std::nullopt, section.connection_count()})) {
      findings.expect_live(BlockConnection{connection}.block(),
                           name + "'s connection " + std::to_string(connection));
    }
  }
  // The opposite direction: the chains were followed above, and now the directory is searched for
  // objects that name a section and were met in no chain.
  for (const Word block : blocks) {
    if (BLKREC{block}.section() != 0 && !chained.contains(block)) {
      findings.add("Block ", block, " names section ", BLKREC{block}.section(), " but is not in its chain.");
    }
  }
  for (const Word stream : streams) {
    if (STRREC{stream}.section() != 0 && !chained.contains(stream)) {
      findings.add("Stream ", stream, " names section ", STRREC{stream}.section(),
                   " but is not in its chain.");
    }
  }
}

/// A block's lists of streams and the streams' ends say the same. A stream that a block lists may have no
/// end there yet: a DELETE paragraph disconnects the blocks whose connections the engine is to make anew.
void check_connections(Findings& findings) {
  const std::vector<Word> streams = directory_objects(findings, HDKIND::stream);
  const std::set<Word> known{streams.begin(), streams.end()};
  std::set<Word> blocks;
  for (const Word id : directory_objects(findings, HDKIND::block)) {
    const BLKREC block{id};
    // Such a block is also kept out of the set, so the second loop does not look for streams in
    // its lists either.
    if (block.stands_for_hierarchy()) continue;
    blocks.insert(id);
    // Pairs each port list with the stream end that has to agree with it, so inlets and outlets
    // share one loop. If block 40 lists stream 12 as an inlet, stream 12 must have destination 40
    // or 0.
    for (const auto& [ports, end, what] : {std::tuple{block.inlets(), &STRREC::destination, "destination"},
                                           std::tuple{block.outlets(), &STRREC::source, "source"}}) {
      for (const Word stream : ports) {
        // Comes first because the next branch reads the stream's record, which may be gone if the
        // directory does not know it.
        if (!known.contains(stream)) {
          findings.add("Block ", id, " lists ", stream, ", which is no stream of the directory.");
        } else if (const Word at_end = (STRREC{stream}.*end)(); at_end != id && at_end != 0) {
          findings.add("Block ", id, " lists stream ", stream, ", whose ", what, " is ",
                       (STRREC{stream}.*end)(), ".");
        }
      }
    }
  }
  for (const Word stream : streams) {
    for (const auto& [end, ports, what] :
         {std::tuple{STRREC{stream}.source(), &BLKREC::outlets, "source"},
          std::tuple{STRREC{stream}.destination(), &BLKREC::inlets, "destination"}}) {
      findings.expect_live(end, "Stream " + std::to_string(stream) + "'s " + what);
      // The set holds live blocks with port lists of their own. An end of 0, a freed block or one
      // that stands for a hierarchy fails this test before its lists are read.
      if (blocks.contains(end) && !contains((BLKREC{end}.*ports)(), stream))
        findings.add("Stream ", stream, "'s ", what, " is block ", end, ", which does not list it.");
    }
  }
}

/// The objects chained at a level hold the previous one in word 0 and the next one in word 1.
void check_level_chains(Findings& findings) {
  for (const Word level : levels_from(top_level())) {
    const HIERDT data{level};
    const std::string name = "The chain of level " + std::to_string(level);
    // Starts at 0, so the first object of a level must have 0 as its previous one.
    Word previous = 0;
    // For a broken chain walk returns the part before the break, and the backward links of that
    // part are still compared.
    for (const Word id : walk(findings, {name, data.first_chained_object(), 1, data.last_chained_object()})) {
      if (Record{id}.word(0) != previous) findings.add(name, " has ", id, " linked back to another record.");
      previous = id;
    }
  }
}

void check_flat_chains(Findings& findings) {
  const Problem chains = problem();
  const std::vector<std::pair<const char*, ChainHead>> heads{
      {"The stream attribute chain", chains.stream_attributes()},
      {"The substream attribute chain", chains.substream_attributes()},
      {"The substream class chain", chains.substream_classes()},
      {"The substream chain", chains.substreams()},
      {"The stream class chain", chains.stream_classes()},
      {"GLOB2's substream class chain", glob2().substream_classes()},
      {"The variable group chain", glob3().variable_groups()}};
  // These chains link through word 0, and their heads carry both tail and count, so everything
  // walk can compare is compared.
  for (const auto& [what, head] : heads) walk(findings, {what, head.first, 0, head.last, head.count});
  walk(findings, {"The reaction chain", glob2().first_reaction(), 0, std::nullopt, glob2().reaction_count()});
}

struct KindCount {
  const char* what;
  HDKIND kind;
  // A function and not a number, because the table is built once while the counts must be read
  // anew at every check. The lambdas capture nothing and therefore convert to plain function
  // pointers.
  Word (*count)();
};

void check_counts(Findings& findings) {
  static constexpr std::array<KindCount, 17> kCounts{{
      {"blocks", HDKIND::block, [] { return problem().block_count(); }},
      {"streams", HDKIND::stream, [] { return problem().stream_count(); }},
      {"cost blocks", HDKIND::cost_block, [] { return problem().cost_block_count(); }},
      {"utilities", HDKIND::utility, [] { return problem().utility_count(); }},
      {"cost sections", HDKIND::cost_section, [] { return problem().cost_section_count(); }},
      {"convergence blocks", HDKIND::convergence_block, [] { return problem().convergence_block_count(); }},
      {"transfer blocks", HDKIND::transfer_block, [] { return problem().transfer_block_count(); }},
      {"calculator blocks", HDKIND::calculator_block, [] { return problem().calculator_block_count(); }},
      {"products", HDKIND::product, [] { return problem().product_count(); }},
      {"byproducts", HDKIND::byproduct, [] { return problem().byproduct_count(); }},
      {"wastes", HDKIND::waste, [] { return problem().waste_count(); }},
      {"raw materials", HDKIND::raw_material, [] { return glob2().raw_material_count(); }},
      {"sensitivity blocks", HDKIND::sensitivity_block, [] { return glob2().sensitivity_block_count(); }},
      {"optimizations", HDKIND::optimization, [] { return glob2().optimization_count(); }},
      {"sequences", HDKIND::sequence, [] { return flowsheet_options().sequence_count(); }},
      {"constraints", HDKIND::constraint, [] { return flowsheet_options().constraint_count(); }},
      {"regressions", HDKIND::regression, [] { return DataSets{glob2().data_sets()}.regression_count(); }},
  }};
  const bool has_data_sets = names_record(glob2().data_sets());
  for (const KindCount& kind : kCounts) {
    // The regression count is kept in the data sets record, so without that record there is
    // nothing to read it from.
    if (kind.kind == HDKIND::regression && !has_data_sets) continue;
    // Freed objects are not in this number. A directory entry left behind by a deletion is
    // reported as such and does not also upset the count.
    const Word found = std::ssize(directory_objects(findings, kind.kind));
    if (found != kind.count())
      findings.add("The directory holds ", found, " ", kind.what, " but the count is ", kind.count(), ".");
  }
  if (!has_data_sets) return;
  const DataSets data_sets{glob2().data_sets()};
  for (const auto& [kind, count] : {std::pair{HDKIND::data_set, data_sets.data_set_count()},
                                    std::pair{HDKIND::second_data_set, data_sets.second_data_set_count()}}) {
    const Word found = std::ssize(directory_objects(findings, kind));
    if (found != count)
      findings.add("The directory holds ", found, " data sets of kind ", code_of(kind), " but the count is ",
                   count, ".");
  }
}

void check_sequences(Findings& findings) {
  // A sequence that lists another holds its ID raised by a quarter of the base.
  const Word half = id_base() / 2;
  const Word nested = half / 2;
  for (const Word id : directory_objects(findings, HDKIND::sequence)) {
    for (const Word entry : SEQREC{id}.entries()) {
      // Undoes the raising and ignores the sign. With a base of 1000, half is 500 and nested 250:
      // entry -1270 has the remainder 270, which is at least 250, so it names 1020, while entry
      // 1020 has the remainder 20 and stays as it is. This rests on plain IDs having a remainder
      // below a quarter of the base.
      const Word named = std::abs(entry) % half >= nested ? std::abs(entry) - nested : std::abs(entry);
      findings.expect_live(named, "Sequence " + std::to_string(id) + "'s entry " + std::to_string(entry));
    }
  }
}

void check_tables(Findings& findings) {
  const FSOPT options = flowsheet_options();
  // The words come in pairs, and the first of each pair is an ID that may carry a minus sign.
  // Comparing k + 1 with the size leaves out a last word without partner and also holds for an
  // empty list, where size() - 1 would wrap around.
  const auto words = words_of(options.pair_list());
  for (std::size_t k = 0; k + 1 < words.size(); k += 2)
    findings.expect_live(std::abs(words[k]), "The pair list");

  const Entries<ACCTAB> variables = options.variables();
  // Asking has() first keeps a slot number outside the table from being used as an index. A slot
  // that is marked free or has no object does not count as in use.
  const auto in_use = [&](Word slot) {
    return variables.has(slot) && !variables[slot].is_free() && variables[slot].object() != 0;
  };
  for (const ACCTAB entry : variables) {
    // Whatever words an unused slot still holds are not judged.
    if (!in_use(entry.row())) continue;
    const std::string slot = "Accessed-variable slot " + std::to_string(entry.row());
    findings.expect_live(entry.object(), slot + "'s object");
    findings.expect_live(entry.accessor(), slot + "'s accessor");
  }
  for (const Tear tear : options.tears()) {
    // A key of 0 marks an empty entry, whose slot number means nothing.
    if (tear.key() == 0) continue;
    const std::string where = "Tear entry " + std::to_string(tear.row());
    findings.expect_live(std::abs(tear.key()), where);
    // A tear must not outlive its accessed variable, so a slot that was released under it is
    // reported here.
    if (!in_use(tear.slot())) findings.add(where, " names slot ", tear.slot(), ", which is not in use.");
  }
  for (const SPCTAB spec : options.specs()) {
    const std::string where = "Spec slot " + std::to_string(spec.row());
    // These two words name records but are not in the list of owned ones, so they are checked
    // separately.
    for (const Word number : {Word{3}, Word{14}}) findings.expect_live(spec.word(number), where);
    for (const Word number : SPCTAB::kOwnedRecordWords) findings.expect_live(spec.word(number), where);
  }
  for (const SpecDetail detail : options.spec_details()) {
    const std::string where = "Spec detail " + std::to_string(detail.row());
    findings.expect_live(detail.object(), where);
    findings.expect_live(detail.first_statement(), where);
    // In spec details the sign is dropped before the lookup, unlike for the spec slots above and
    // the calculators below.
    for (const Word number : SpecDetail::kOwnedRecordWords)
      findings.expect_live(std::abs(detail.word(number)), where);
  }
  for (const Calculator calculator : options.calculators()) {
    const std::string where = "Calculator entry " + std::to_string(calculator.row());
    findings.expect_live(calculator.block(), where);
    for (const Word number : Calculator::kOwnedRecordWords)
      findings.expect_live(calculator.word(number), where);
  }
}

}  // namespace

testing::AssertionResult flowsheet_is_consistent() {
  Findings findings;
  check_sections(findings);
  check_connections(findings);
  check_level_chains(findings);
  check_flat_chains(findings);
  check_counts(findings);
  check_sequences(findings);
  // The tables hang on the flowsheet options record. A flowsheet without one has no tables to
  // check and can still be consistent.
  if (names_record(glob2().flowsheet_options_id())) check_tables(findings);
  return findings.result();
}

}  // namespace flowdeck
