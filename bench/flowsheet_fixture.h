/// A plant of any size for the benchmarks, made of trains of five objects:
///
///     B7  a block, fed by the outlet of the train before
///     S7  its outlet, which feeds the next train's block
///     R7  a recycle from the block back into itself
///     D7  a design spec that samples one variable of the block and varies another
///     C7  the convergence block that tears R7 to meet D7
///
/// The blocks and streams are chained in one section, and the outlets of a block share a record, as the
/// engine keeps them.
#pragma once

#include <string>

#include "flowdeck/types.h"
#include "host/language.h"

namespace flowdeck::bench {

struct Train {
  std::string tag;
  Word block = 0;
  Word outlet = 0;
  Word recycle = 0;
  Word spec = 0;  ///< Its slot.
  Word convergence_block = 0;
};

class Plant {
 public:
  static constexpr Word kObjectsPerTrain = 5;

  /// Starts a fresh engine and builds `objects / kObjectsPerTrain` trains, each converged.
  explicit Plant(Word objects);

  /// A train without its convergence block, whose block takes `inlet` as well as its recycle.
  Train add_train(const std::string& tag, Word inlet = 0);
  /// Reads and translates the paragraph that converges the train. Throws unless it comes out without a
  /// message.
  void converge(Train& train);
  static std::string convergence_paragraph(const Train& train);

 private:
  Word add_stream(const std::string& name, Word source);
  Word add_design_spec(const std::string& name, Word block);

  host::Language language_;
  Word section_ = 0;
  Word stream_class_ = 0;
};

/// Throws unless the stand-in has recorded no message since the last call.
void expect_no_messages(const std::string& what);

}  // namespace flowdeck::bench
