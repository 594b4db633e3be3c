/// A flowsheet over three levels that a seeded run edits at random: blocks, streams, design specs that vary a
/// stream's variable, convergence blocks that tear streams, and the kept streams and convergence blocks.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/input_test.h"

namespace flowdeck {

/// What a run did: for each edit, how often it was tried and how often it took effect.
struct Tally {
  Word tried = 0;
  Word done = 0;
};

class RandomEditsTest : public InputTest {
 protected:
  RandomEditsTest();

  /// The seed is FLOWDECK_SEED when it is set, and the number of edits FLOWDECK_EDITS.
  static std::uint64_t seed();
  static Word edit_count();

  /// Makes one random edit, and names it in `last_edit`.
  void edit();
  /// Deletes every object of every level and every kept object.
  void delete_everything();

  /// What the deleters leave to their callers: the plots and description of every convergence block that
  /// was freed. The run gathers them as it goes.
  std::set<Word> plots_and_descriptions() const;
  /// The stream classes, substreams and substream classes that creating a stream loaded. They serve the
  /// whole run, and no deleter of a stream frees them.
  static std::set<Word> loaded_classes();

  std::mt19937_64 random{seed()};
  std::vector<Word> levels;
  std::map<std::string, Tally> tally;
  std::string last_edit;

  Word pick_level();
  template <class T>
  T pick(const std::vector<T>& among) {
    return among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(random)];
  }
  bool chance(double p) { return std::bernoulli_distribution(p)(random); }
  std::string pick_name(const char* prefix, int count);

  bool define_block(Word level);
  bool define_stream(Word level);
  bool vary(Word level);
  bool tear(Word level, bool generated);
  bool delete_block(Word level);
  bool delete_stream(Word level);
  bool delete_spec(Word level);
  bool delete_convergence_block(Word level, bool keep);
  bool delete_by_paragraph(Word level);
  bool keep_stream(Word level);
  bool keep_dangling_streams();
  bool delete_kept_stream();
  bool take_back();
  /// Reads and translates a CONVERGENCE paragraph in a level. Returns the block's ID, or 0.
  Word converge(Word level, const std::string& text, Word kind);
  /// A block as the solver makes it, tearing one stream. Returns its ID, or 0.
  Word solve(Word level, const std::string& torn);

  Word make_block(Word level, const std::string& name);
  void note_belongings(Word block);
  void forget_dead_blocks();

  std::map<Word, Word> sections_;  ///< Of each level.
  std::map<Word, std::string> level_names_;
  Word generated_ = 0;
  /// Where each block that the solver made lives and what it tears, for making an identical one.
  struct Generated {
    Word level;
    std::string torn;
  };
  std::map<Word, Generated> generated_blocks_;
  /// The plots and description of each live convergence block, as last seen.
  std::map<Word, std::set<Word>> belongings_;
  std::set<Word> left_by_deleters_;
};

}  // namespace flowdeck
