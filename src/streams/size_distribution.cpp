// Moving a particle size distribution from one mesh of size intervals to another.
#include <algorithm>
#include <numeric>
#include <string>

#include "flowdeck/streams.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Real kNoMass = 1e-5;
constexpr Real kUnity = 1e-5;

enum class Mapped : Word { cleanly = 0, not_unity = 1, outside_range = 2 };

/// A mesh of ascending size limits and the fractions of its intervals.
class Mesh {
 public:
  Mesh(Word limits_location, Word fractions_location, Word intervals)
      : limits_(span_of(&real_at(limits_location), intervals + 1)),
        fractions_(span_of(&real_at(fractions_location), intervals)) {}

  Word intervals() const { return std::ssize(fractions_); }
  Real lower(Word interval) const { return limits_[interval - 1]; }
  Real upper(Word interval) const { return limits_[interval]; }
  Real& fraction(Word interval) const { return fractions_[interval - 1]; }
  std::span<Real> fractions() const { return fractions_; }

 private:
  std::span<Real> limits_;
  std::span<Real> fractions_;
};

/// Interval numbers, from 1, of the first and the last interval that holds mass; 0 when none does.
std::pair<Word, Word> intervals_with_mass(const Mesh& mesh) {
  Word first = 0;
  Word last = 0;
  for (const Word interval : one_to(mesh.intervals())) {
    if (mesh.fraction(interval) <= kNoMass) continue;
    if (first == 0) first = interval;
    last = interval;
  }
  return {first, last};
}

/// Spreads each source interval's mass evenly over its width. One of no width goes whole to the first target
/// interval that holds it.
void map(const Mesh& source, const Mesh& target) {
  Word first_target = 1;
  for (const Word s : one_to(source.intervals())) {
    const Real low = source.lower(s);
    const Real high = source.upper(s);
    const Real mass = source.fraction(s);
    while (first_target < target.intervals() && target.upper(first_target) < low) ++first_target;
    for (Word t = first_target; t <= target.intervals() && target.lower(t) <= high; ++t) {
      if (high == low) {
        if (target.upper(t) < low) continue;
        target.fraction(t) += mass;
        break;
      }
      const Real overlap = std::min(high, target.upper(t)) - std::max(low, target.lower(t));
      if (overlap > 0) target.fraction(t) += overlap / (high - low) * mass;
    }
  }
}

void print_heading(const char* direction, const Name& id, Word intervals) {
  trace("");
  trace(blanks(6), "MAPPSD - ", direction, ": ", id, " WITH ", integer(intervals, 4), " INTERVALS");
}

void print_table(const Mesh& mesh) {
  trace(blanks(15), "INTERVAL LOWER        UPPER        FRACTION");
  for (const Word interval : one_to(mesh.intervals())) {
    trace(blanks(15), integer(interval, 4), blanks(2), blanks(2), fixed(mesh.lower(interval), 11, 4),
          blanks(2), fixed(mesh.upper(interval), 11, 4), blanks(2), fixed(mesh.fraction(interval), 11, 4));
  }
}

/// What the messages of one mapping name, and the print level that they and the tables follow.
struct Mapping {
  Name from;
  Name to;
  Name stream;
  Name substream;
  Word print_level;

  std::string from_to() const {
    return line("PROBLEM IN MAPPING PSD FRACTIONS FROM ", in_quotes(from), " TO ", in_quotes(to));
  }
  std::string where() const {
    return line("IN SUBSTREAM ", in_quotes(substream), " OF STREAM ", in_quotes(stream), ".");
  }

  /// The mass of the source that lies below or above the target's range. Returns the status it gives.
  Mapped check_range(const Mesh& source, const Mesh& target) const {
    const Reporter reporter{"MAPPSD", &print_level};
    const auto report = [&](Word number, const char* end) {
      reporter.report(
          number, Severity::warning, from_to(), where(),
          line(end, " PSD INTERVAL OF ", in_quotes(from), " IS OUTSIDE THE RANGE OF ", in_quotes(to), "."));
    };
    Mapped status = Mapped::cleanly;
    const auto [first, last] = intervals_with_mass(source);
    if (first != 0 && source.lower(first) < target.lower(1)) {
      status = Mapped::outside_range;
      report(1, "SMALLEST");
    }
    if (last != 0 && source.upper(last) > target.upper(target.intervals())) {
      status = Mapped::outside_range;
      report(2, "LARGEST");
    }
    return status;
  }

  bool prints() const { return print_level >= 6; }

  /// The target's fractions must add up to one.
  bool check_unity(const Mesh& target) const {
    const Real sum = std::accumulate(target.fractions().begin(), target.fractions().end(), Real{0});
    if (std::abs(sum - 1) <= kUnity) return true;
    constexpr Reporter kReporter{"MAPPSD", Level::system};
    kReporter.report(3, Severity::error, from_to(), where(),
                     line("VALUES DO NOT SUM UP TO UNITY (", fixed(sum, 13, 6), ")."));
    return false;
  }
};

}  // namespace

void IU_MAPPSD(const Name& source_id, const Name& target_id, const Word& source_intervals,
               const Word& target_intervals, const Word& source_limits, const Word& target_limits,
               const Word& source_fractions, const Word& target_fractions, const Name& stream,
               const Name& substream, const Word& print, Word& status) noexcept {
  const Mapping mapping{source_id, target_id, stream, substream, print};
  const Word target_count = std::max<Word>(target_intervals, 0);
  const Word target_fractions_at = target_fractions;
  const Mesh source{source_limits, source_fractions, std::max<Word>(source_intervals, 0)};
  // Without intervals there is no first fraction to say that none were given.
  if (source.intervals() > 0 && !is_set(source.fractions().front())) {
    status = code_of(Mapped::cleanly);
    return;
  }
  const Mesh target{target_limits, target_fractions_at, target_count};
  status = code_of(mapping.check_range(source, target));
  if (mapping.prints()) {
    print_heading("FROM", mapping.from, source.intervals());
    print_table(source);
    print_heading("TO  ", mapping.to, target.intervals());
  }
  // The source is checked and shown before the target is cleared, for a caller may hand over one vector as
  // both. The target keeps a word after its fractions, which is cleared too.
  std::ranges::fill(span_of(&real_at(target_fractions_at), target_count + 1), 0.0);
  map(source, target);
  if (mapping.prints()) print_table(target);
  if (!mapping.check_unity(target)) status = code_of(Mapped::not_unity);
}

}  // namespace flowdeck
