/// The stand-in's units of measure. Unit 1 of every type is its SI unit.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck::standin {

/// The rows of the units table that have units; any other row has the one unit "SI".
namespace units_type {
inline constexpr Word kArea = 1;                    ///< SQM SQFT SQCM
inline constexpr Word kMassFlow = 10;               ///< KG/SEC LB/HR KG/HR TONNE/HR
inline constexpr Word kMoleFlow = 11;               ///< KMOL/SEC LBMOL/HR KMOL/HR MOL/SEC
inline constexpr Word kVolumeFlow = 12;             ///< CUM/SEC CUFT/HR CUM/HR L/MIN
inline constexpr Word kEnthalpyFlow = 13;           ///< WATT BTU/HR KW MW
inline constexpr Word kMoleHeatCapacity = 15;       ///< J/KMOL-K BTU/LBMOL-R KJ/KMOL-K
inline constexpr Word kLength = 17;                 ///< METER FT CM MM MU
inline constexpr Word kPressure = 20;               ///< N/SQM PSI BAR ATM KPA, gauge: PSIG BARG
inline constexpr Word kTemperature = 22;            ///< K F C R
inline constexpr Word kTime = 24;                   ///< SEC HR MIN
inline constexpr Word kTemperatureDifference = 31;  ///< K F C R
inline constexpr Word kHead = 33;                   ///< J/KG FT METER
inline constexpr Word kMoleDensity = 37;            ///< KMOL/CUM LBMOL/CUFT MOL/CC
inline constexpr Word kMassDensity = 38;            ///< KG/CUM LB/CUFT GM/CC
inline constexpr Word kMoleEnthalpy = 39;           ///< J/KMOL BTU/LBMOL KCAL/MOL KJ/KMOL
inline constexpr Word kMassEnthalpy = 40;           ///< J/KG BTU/LB KCAL/KG KJ/KG
inline constexpr Word kMoleVolume = 43;             ///< CUM/KMOL CUFT/LBMOL CC/MOL
inline constexpr Word kDimensionless = 44;          ///< UNITLESS PERCENT
inline constexpr Word kMassHeatCapacity = 49;       ///< J/KG-K BTU/LB-R KJ/KG-K
inline constexpr Word kCount = 120;
}  // namespace units_type

/// What a gauge pressure is measured from: the reference that the global records name at the start, and
/// the pressure taken when they name none.
inline constexpr Real kAtmosphere = 101325;

/// The ID of the units set "SI", "ENG" (unit 2 of each type) or "MET" (unit 3); 0 for any other name.
Word units_set(const Name& name);

/// Makes a set the one in force and the global one. "SI" is both at the start.
void use_units_set(const Name& name);

}  // namespace flowdeck::standin
