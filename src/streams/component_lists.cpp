// Positions in the run's component lists, and the counts of its ions.
#include <array>

#include "flowdeck/streams.h"
#include "platform/models.h"
#include "shared/records/components.h"

namespace flowdeck {
namespace {

struct ChargeCounts {
  Word neutrals = 0;
  Word cations = 0;
  Word anions = 0;
};

// Each component ends up in exactly one of the three counts. A table without CHARGE makes them all
// neutral.
ChargeCounts count_charges(const PropertyTable& table) {
  const Word components = std::max<Word>(component_counts().conventional(), 0);
  ChargeCounts counts;
  if (const auto parameter = table.find("CHARGE")) {
    for (const Real charge : RealRecord{table.value_record()}.reals(parameter->position(), components)) {
      // A missing charge is recognised with either sign and skipped, so that its size does not
      // make it an ion.
      if (!given(charge) || !given(-charge)) continue;
      if (charge > 0) ++counts.cations;
      if (charge < 0) ++counts.anions;
    }
  }
  // Neutrals are what remains, missing charges included: +1, -1, 0, 0 and a missing one give 1
  // cation, 1 anion and 3 neutrals.
  counts.neutrals = components - counts.cations - counts.anions;
  return counts;
}

}  // namespace

void IU_NSQAC(const Name& name, Word& position) noexcept {
  position =
      position_in(names_in(component_lists().attributed_names(), component_counts().attributed()), name);
}

void IU_NSQACC(const Name& name, Word& position) noexcept {
  // This list is separate from the one that IU_NSQAC searches, so positions from the two must not
  // be mixed.
  const Word count = component_counts().attributed_conventional();
  position = position_in(names_in(component_lists().attributed_conventional_names(), count), name);
}

void IU_NSQCCA(const Name& name, Word& position) noexcept {
  // The list holds conventional components and assays together, hence the sum.
  const Word count = component_counts().conventional() + component_counts().assays();
  position = position_in(names_in(component_lists().component_and_assay_names(), count), name);
}

void IU_STORE(const Word& role, const Word& first, const Word& second, const Word& third, Word& place,
              const Word& table, Word& neutrals, Word& cations, Word& anions, Word& molecule_pairs,
              Word& pair_molecules, Word& cation_pairs) noexcept {
  // The pair's role and positions may come in words that receive the counts.
  const std::array pair{role, first, second, third};
  const ChargeCounts counts = count_charges(PropertyTable{table});
  // 2 neutrals, 2 cations and 1 anion give 2 * 2 * 1 = 4 here, and 2 * 1 * 1 = 2 below, where each
  // pair of different cations counts in both orders.
  const Word with_molecule = counts.neutrals * counts.cations * counts.anions;
  const Word with_cation = counts.cations * (counts.cations - 1) * counts.anions;
  neutrals = counts.neutrals;
  cations = counts.cations;
  anions = counts.anions;
  molecule_pairs = pair_molecules = with_molecule;
  cation_pairs = with_cation;
  // Takes the copied pair and the local counts, since the assignments above may have overwritten
  // the parameters.
  PPSTUB_STORE2(pair[0], pair[1], pair[2], pair[3], place, counts.neutrals, counts.cations, counts.anions,
                with_molecule, with_molecule, with_cation, with_cation);
}

}  // namespace flowdeck
