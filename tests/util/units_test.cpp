#include "shared/records/globals.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using namespace standin::units_type;
using testing::ElementsAre;
using Units = EngineTest;

Real to_si(Real value, Word type, std::string_view unit) {
  return IU_UU2SI(value, type, unit.data(), unit.size());
}
Real from_si(Real value, Word type, std::string_view unit) {
  return IU_SI2UU(value, type, unit.data(), unit.size());
}

void set_ambient_pressure(Real pressure) {
  const RealRecord reference = allocate_reals(1);
  reference.real(0) = pressure;
  glob3().gauge_reference() = reference.id();
}

TEST_F(Units, ValuesGoToSiAndBack) {
  set_ambient_pressure(90'000);
  const struct {
    const char* unit;
    Word type;
    Real user;
    Real si;
    const char* unit_back = unit;
    Word type_back = type;
  } cases[] = {
      {"bar", kPressure, 2.5, 250'000},
      {"KW              ignored", 0, 3, 3000},
      {"F", kTemperature, 212, 373.15},
      {"BARG", 0, 2, 290'000},
      {"delta-f", 0, 18, 10, "F", kTemperatureDifference},
      {"HEAD-METER", kTemperatureDifference, 10, 98.0665, "METER", kHead},
  };
  for (const auto& each : cases) {
    const Real si = to_si(each.user, each.type, each.unit);
    EXPECT_NEAR(si, each.si, 1e-6) << each.unit;
    EXPECT_NEAR(from_si(si, each.type_back, each.unit_back), each.user, 1e-12) << each.unit;
  }
  EXPECT_EQ(to_si(rmiss(), kPressure, "BAR"), rmiss());
  EXPECT_TRUE(messages().empty() && output().empty());
}

TEST_F(Units, WithoutAReferenceAGaugeUnitKeepsTheTablesOffset) {
  glob3().gauge_reference() = imiss();
  EXPECT_EQ(to_si(1, kPressure, "BARG"), 1);
}

TEST_F(Units, TheGeneralConverterTakesDirectionAndOffsetFromItsCaller) {
  set_ambient_pressure(90'000);
  EXPECT_NEAR(IU_UUSIC(212, kTemperature, "f", 1, 0, 1), 373.15, 1e-6);
  EXPECT_NEAR(IU_UUSIC(373.15, kTemperature, "F", 1, 1, 1), 212, 1e-6);
  EXPECT_NEAR(IU_UUSIC(18, kTemperature, "F", 0, 0, 1), 10, 1e-6);
  EXPECT_EQ(IU_UUSIC(1, kPressure, "BARG", 1, 0, 4), 1);
}

TEST_F(Units, AnUnknownUnitOnTheWayToSiIsAnErrorOnBothOutputs) {
  EXPECT_EQ(to_si(5, kTemperature, "delta-f"), 5);
  EXPECT_EQ(to_si(6, 0, "HEAD-YARD"), 6);
  EXPECT_EQ(IU_UUSIC(7, 0, "DELTA-F", 1, 0, 7), 7);
  EXPECT_THAT(output(), ElementsAre(" error-(uu2si).  could not find symbol DELTA-F          in units table",
                                    " row #    22.  proceeding but units  may not be consistent",
                                    " error-(uu2si).  could not find symbol YARD             in units table",
                                    " row #     0.  proceeding but units  may not be consistent",
                                    " error-(uusic).  could not find symbol DELTA-F          in units table",
                                    " row #     0.  proceeding but units  may not be consistent"));
  EXPECT_EQ(output(kDefaultOutputUnit), output());
  EXPECT_THAT(standin::calls_of("DMS_ERROR"), testing::SizeIs(3));
}

TEST_F(Units, AnUnknownUnitOnTheWayFromSiGivesAMissingValue) {
  EXPECT_EQ(from_si(5, kPressure, "ft"), rmiss());
  ASSERT_THAT(messages(), ElementsAre(IsMessage("IU_SI2UU", 1, Severity::error)));
  EXPECT_THAT(messages()[0].lines, ElementsAre("      UNITS STRING FT IS NOT ALLOWED FOR PHYSICAL TYPE",
                                               "      PRESSURE - PROCEEDING WITH CALCULATIONS,",
                                               "      BUT UNITS MAY NOT BE CONSISTENT."));
}

TEST_F(Units, AUnitsSetSuppliesTheUnit) {
  standin::use_units_set("MET");
  glob2().user_units() = 1;
  Real in_force = 100;
  Real named = 212;
  IU_UPPCVI(1000 + kTemperature, in_force, no_id());
  IU_UPPCVI(kTemperature, named, "ENG");
  EXPECT_NEAR(in_force, 373.15, 1e-6);
  EXPECT_NEAR(named, 373.15, 1e-6);

  Real pressure = 2;
  IU_UCONDT(kPressure, pressure);
  EXPECT_EQ(pressure, 200'000);

  Word numbers = 0;
  EXPECT_THAT(records_left_by([&] { IU_UNTCOL(numbers); }), testing::SizeIs(1));
  ASSERT_EQ(Record{numbers}.size(), kCount);
  EXPECT_EQ(Record{numbers}.word(kPressure - 1), 3);
  EXPECT_EQ(Record{numbers}.word(kCount - 1), 1);
}

TEST_F(Units, AMissingFactorTableIsReportedWithThePlaceInTheInput) {
  glob2().global_units_set() = 0;
  parser().item_line() = 12;
  parser().paragraph_keyword() = "BLOCK";
  parser().sentence_keyword() = "PARAM";
  parser().object() = "B1";
  for (Real value : {rmiss(), 2.0, 3.0}) {
    const Real before = value;
    parser().names_object() = value == 2 ? 1 : 0;
    IU_UCONDT(kPressure, value);
    EXPECT_EQ(value, before);
  }
  EXPECT_THAT(
      messages(),
      ElementsAre(IsMessage("UCONDT", 1, Severity::severe, "REC# 12 - BLOCK = B1 - SKW= PARAM - TABLE= 0"),
                  IsMessage("UCONDT", 1, Severity::severe, "BEAD NUMBER - REC# 12 - PKW= BLOCK - SKW=")));
}

TEST_F(Units, ALabelMayBelongToAnAlternativeType) {
  constexpr Word kAny = -1;
  const struct {
    std::string label;
    Word code;
    Word kind;
    Name quantity;
    Word found, new_code, attempt, unit;
  } cases[] = {
      {"BAR", 20, 0, "P", -1, 20, 1, 3},
      {"FT", 20, 0, "P", 0, 20, 1, kAny},
      {unpack(no_id()), 1020, 0, "P", -1, 1020, 1, imiss()},
      {"BAR", 1000, 0, "P", 0, 1000, 1, imiss()},
      {"BTU/LB", 1039, 0, "H", -1, 1040, 2, 2},
      {"BTU/LB", 1039, 0, "EXERGYML", 0, 1039, 1, kAny},
      {"CUM/HR", 43, 0, "V", -1, 12, 3, 3},
      {"CUM/HR", 43, 0, "VCMX", 0, 43, 1, kAny},
      {"CUM/HR", 11, 26, "F", -1, 12, 3, 3},
      {"CUM/HR", 11, 11, "F", 0, 11, 4, kAny},
      {"KG/HR", 11, 11, "F", -1, 10, 2, 3},
      {"KG/HR", 11, 5, "F", 0, 11, 1, kAny},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.label + " as " + std::to_string(each.code));
    Word code = each.code, attempt = 0, found = 1, unit = 0;
    UnitLabel label;
    IU_CKLABL(store(UnitLabel{each.label}.words).id(), each.kind, code, attempt, label, found, unit,
              each.quantity);
    EXPECT_EQ(label, UnitLabel{each.label});
    EXPECT_EQ(std::tie(found, code, attempt), std::tie(each.found, each.new_code, each.attempt));
    EXPECT_TRUE(each.unit == kAny || unit == each.unit) << unit;
  }
}

}  // namespace
}  // namespace flowdeck
