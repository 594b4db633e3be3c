/// Finding the sentences of a paragraph that repeat one another, and putting one in their place.
#pragma once

#include <vector>

#include "shared/records/sentences.h"
#include "shared/scopes.h"

namespace flowdeck {

/// The no-ID value twice for a sentence without integer values.
LeadingIds entered_ids(const Sentence& sentence);

/// The sentences with one keyword and the same leading IDs, in the order entered.
struct Repeats {
  Word table;  ///< The keyword table of the first.
  std::vector<Sentence> sentences;
  std::vector<std::size_t> places;  ///< In the chain, from 0.
};

/// A paragraph whose repeats are being joined. At the end of the scope its chain, its count and its list of
/// tables are brought into line.
class Regrouping : Scope {
 public:
  explicit Regrouping(const Paragraph& paragraph);
  ~Regrouping();

  /// The groups among the sentences that take part, in the order in which they begin.
  std::vector<Repeats> groups(bool (*takes_part)(const Sentence&)) const;
  /// The sentences that take part or not, in the order of the chain as it was.
  std::vector<Sentence> chain() const;
  /// Puts a sentence where the group began. Freeing the others is up to the caller.
  void replace(const Repeats& group, const Sentence& joined);

 private:
  struct Place {
    Word sentence;  ///< 0 once it has been joined to an earlier one.
    Word table;
  };

  Paragraph paragraph_;
  std::vector<Place> chain_;
  Word beyond_count_ = 0;  ///< What the last counted sentence links to.
};

}  // namespace flowdeck
