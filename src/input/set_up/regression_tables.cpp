/// The properties, data-set types and phase equilibria that data regression knows.
#include <string_view>

#include "flowdeck/areas.h"
#include "input/set_up/steps.h"
#include "platform/engine_areas.h"
#include "shared/words.h"

namespace flowdeck {
namespace {

/// Only the engine knows what the last three columns mean; they are named for the areas that receive them.
struct Property {
  Name name;
  Word units_type;
  Word dprop2;
  Word dprop7;
  Word dprop8;
};

constexpr Property kProperties[] = {
    {"PL", 20, 0, 1, 2},      {"PS", 20, 0, 1, 3},      {"HV", 39, 0, 0, 1},      {"HL", 39, 0, 0, 2},
    {"HS", 39, 0, 0, 3},      {"HVMX", 39, 1, 0, 1},    {"HLMX", 39, 1, 0, 2},    {"HSMX", 39, 1, 0, 3},
    {"DHVL", 39, 0, 0, 2},    {"DHLS", 39, 0, 0, 2},    {"DHVS", 39, 0, 0, 1},    {"HLXS", 39, 1, 0, 2},
    {"GLXS", 39, 1, 0, 2},    {"CPV", 15, 0, 0, 1},     {"CPL", 15, 0, 0, 2},     {"CPS", 15, 0, 0, 3},
    {"CPVMX", 15, 1, 0, 1},   {"CPLMX", 15, 1, 0, 2},   {"CPSMX", 15, 1, 0, 3},   {"VV", 43, 0, 0, 1},
    {"VL", 43, 0, 0, 2},      {"VS", 43, 0, 0, 3},      {"VVMX", 43, 1, 0, 1},    {"VLMX", 43, 1, 0, 2},
    {"VSMX", 43, 1, 0, 3},    {"RHOV", 38, 0, 0, 1},    {"RHOL", 38, 0, 0, 2},    {"RHOS", 38, 0, 0, 3},
    {"RHOVMX", 38, 1, 0, 1},  {"RHOLMX", 38, 1, 0, 2},  {"RHOSMX", 38, 1, 0, 3},  {"KVL", 0, 2, 0, 5},
    {"KLL", 0, 2, 0, 5},      {"GAMMA", 0, 2, 1, 2},    {"GAMMAS", 0, 2, 1, 3},   {"HNRYMX", 20, 2, 1, 2},
    {"MUV", 26, 0, 0, 1},     {"MUL", 26, 0, 0, 2},     {"MUVMX", 26, 1, 0, 1},   {"MULMX", 26, 1, 0, 2},
    {"KV", 23, 0, 0, 1},      {"KL", 23, 0, 0, 2},      {"KS", 23, 0, 0, 3},      {"KVMX", 23, 1, 0, 1},
    {"KLMX", 23, 1, 0, 2},    {"KSMX", 23, 1, 0, 3},    {"DV", 4, 1, 0, 1},       {"DL", 4, 1, 0, 2},
    {"DVMX", 4, 2, 0, 1},     {"DLMX", 4, 2, 0, 2},     {"SIGL", 21, 0, 0, 2},    {"SIGLMX", 21, 1, 0, 2},
    {"OSMOT", 44, 1, 0, 2},   {"GAMMAM", 44, 1, 1, 2},  {"PH", 44, 1, 0, 2},      {"WATSOL", 44, 0, 1, 2},
    {"Y", 44, 0, 0, 1},       {"USER", 44, 0, 0, 5},    {"USERI", 44, 2, 0, 5},   {"USERMX", 44, 1, 0, 5},
    {"ALPHA", 44, 3, 0, 5},   {"CPV-M", 49, 0, 0, 1},   {"CPL-M", 49, 0, 0, 2},   {"CPS-M", 49, 0, 0, 3},
    {"CPVMX-M", 49, 1, 0, 1}, {"CPLMX-M", 49, 1, 0, 2}, {"CPSMX-M", 49, 1, 0, 3},
};

void fill_properties() {
  Filler names{DRS_DPROP1};
  Filler units{IU_DPROP3};
  Filler dprop2{DRS_DPROP2};
  Filler dprop7{DRS_DPROP7};
  Filler dprop8{DRS_DPROP8};
  names << std::ssize(kProperties);
  for (const Property& property : kProperties) {
    names << property.name;
    units << property.units_type;
    dprop2 << property.dprop2;
    dprop7 << property.dprop7;
    dprop8 << property.dprop8;
  }
}

/// A data-set type spells out its variables: temperature, pressure, then the compositions.
constexpr std::string_view kDataSetTypes[] = {"T",    "TP",  "TX",   "TPX",  "TY",    "TPY", "TXY",
                                              "TPXY", "TXX", "TPXX", "TXXY", "TPXXY", "TPZ", "TPF"};

/// A variable's code is its position here. There are two liquid compositions.
constexpr std::string_view kVariables = "TPXXYZF";

constexpr Word kTemperatureUnits = 22;
constexpr Word kPressureUnits = 20;
constexpr Word kNoUnits = -1;
constexpr Word kUnitsPerDataSetType = 2;

std::array<Word, kVariables.size()> variable_codes(std::string_view type) {
  std::array<Word, kVariables.size()> codes{};
  std::size_t position = 0;
  for (std::size_t k = 0; k < type.size(); ++k) {
    position = kVariables.find(type[k], position) + 1;
    codes[k] = static_cast<Word>(position);
  }
  return codes;
}

void fill_data_set_types() {
  Filler names{DRS_DSTSP1};
  Filler variable_counts{DRS_DSTSP2};
  Filler composition_counts{DRS_DSTSP3};
  Filler codes{DRS_DSTSP4};
  Filler units{IU_DSTSP5};
  names << std::ssize(kDataSetTypes);
  codes << std::ssize(kVariables);
  units << kUnitsPerDataSetType;
  for (const std::string_view type : kDataSetTypes) {
    const bool has_pressure = contains(type, 'P');
    names << Name{type};
    variable_counts << std::ssize(type);
    composition_counts << std::ssize(type) - (has_pressure ? 2 : 1);
    codes << variable_codes(type);
    units << kTemperatureUnits << (has_pressure ? kPressureUnits : kNoUnits);
  }
}

struct Equilibrium {
  Name name;
  Word code;
};

constexpr Equilibrium kEquilibria[] = {{"VL", 1},  {"VS", 3},  {"LL", 1},  {"SALT", 1}, {"VL1", 1},
                                       {"VL2", 2}, {"L1S", 1}, {"L2S", 2}, {"STOIC", 1}};

void fill_equilibria() {
  Filler names{DRS_DPEQ1};
  Filler codes{DRS_DPEQ2};
  names << std::ssize(kEquilibria);
  for (const Equilibrium& equilibrium : kEquilibria) {
    names << equilibrium.name;
    codes << equilibrium.code;
  }
}

}  // namespace

void fill_regression_tables() {
  fill_properties();
  fill_data_set_types();
  fill_equilibria();
}

}  // namespace flowdeck
