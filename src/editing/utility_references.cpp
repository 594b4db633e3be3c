#include "editing/records.h"
#include "flowdeck/editing.h"
#include "platform/message_service.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"ADDUTLRE", Level::system};
constexpr std::array<Word, 4> kElectricModels{5, 6, 21, 23};
constexpr Word kUtilityStatus = -47;

UTLUSE usage_record_of(const Utility& utility) {
  if (utility.usage_record() != 0) return UTLUSE{utility.usage_record()};
  const auto record = allocate<UTLUSE>(UTLUSE::kHeader, 0);
  record.integer_width() = UTLUSE::kIntegers;
  record.real_width() = UTLUSE::kReals;
  utility.usage_record() = record.id();
  return record;
}

void reduce(Real& total, Real part) {
  if (given(total)) total -= part;
}

Real cost_of(Real price, Real amount) { return given(amount) ? price * amount : rmiss(); }

void take_out_of_totals(const UtilityTotals& utility, const UtilityUsage& usage) {
  Word status = 0;
  DMS_STAT02(utility.status(), status);
  DMS_SSOBJS(kUtilityStatus, 0, status, 1, rmiss());
  if (!utility.keeps_totals()) return;

  if (utility.type() == UtilityTotals::kElectricity) {
    reduce(utility.power(), usage.rate);
    utility.cost() = cost_of(utility.power_price(), utility.power());
  } else {
    reduce(utility.rate(), usage.rate);
    reduce(utility.duty(), usage.duty);
    utility.cost() = is_set(utility.rate_price()) ? cost_of(utility.rate_price(), utility.rate())
                                                  : cost_of(utility.duty_price(), utility.duty());
  }
  if (is_set(usage.emission)) reduce(utility.emission(), usage.emission);
}

void remove_references(const UtilityTotals& utility, Word block) {
  UTLUSE record{utility.usage_record()};
  const auto uses = record.uses();
  const auto usages = record.usages();
  Word kept = 0;
  for (std::size_t k = 0; k < uses.size(); ++k) {
    if (uses[k].block == block) {
      take_out_of_totals(utility, usages[k]);
    } else {
      uses[kept] = uses[k];
      usages[kept++] = usages[k];
    }
  }

  const bool changed = kept < std::ssize(uses);
  if (kept == 0) {
    DMS_FREEBD(std::exchange(utility.usage_record(), 0));
    utility.rate() = utility.cost() = utility.duty() = utility.power() = utility.emission() = rmiss();
  } else if (changed) {
    record.set_count(kept);
  }
  if (changed) KVGLB_DELETE_F(utility.id(), "f");
}

}  // namespace

void IU_ADDUTLREF(const Word& block, const Word& model_type, const Word& utility, const Word& first_value,
                  const Word& second_value, const Name& name, const Word& third_value) noexcept {
  if (!names_record(utility)) return;
  const UtilityUse use{block, model_type, first_value, second_value, name, third_value};
  const UtilityTotals used{utility};
  if (contains(kElectricModels, use.model_type) && used.keeps_totals() &&
      used.type() != UtilityTotals::kElectricity) {
    kReporter.report(1, Severity::error, line("PUMP, COMPR, ESP, AND CRUSHER MAY"),
                     line("ONLY REFERENCE UTILITIES WITH TYPE ELECTRICITY"));
  }

  Word& list = BLKREC{use.block}.utility_list();
  if (list == 0) list = allocate(0).id();
  Record{list}.append(used.id());

  UTLUSE record = usage_record_of(used);
  record.set_count(record.count() + 1);
  record.uses().back() = use;
  KVGLB_DELETE_F(used.id(), "f");
}

void IU_REMBLKREF(const Word& block) noexcept {
  const Word id = block;
  if (!names_record(id)) return;
  for (const Word utility : objects_in(top_level(), HDKIND::utility)) {
    if (Utility{utility}.usage_record() != 0) remove_references(UtilityTotals{utility}, id);
  }
}

Word IU_FIUTSEQ(const Name& name, Word& utility) noexcept {
  Word position = 0;
  for (const Word id : objects_in(top_level(), HDKIND::utility)) {
    ++position;
    if (Utility{id}.name() == name) {
      utility = id;
      return position;
    }
  }
  utility = 0;
  return 0;
}

}  // namespace flowdeck
