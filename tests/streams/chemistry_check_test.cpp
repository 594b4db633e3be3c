#include "flowdeck/streams.h"
#include "shared/hierarchy.h"
#include "standin/flowsheet.h"
#include "standin/flowsheet/properties.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Word kUnsymmetric = 1;
constexpr Word kSymmetric = 2;

class ChemistryCheckTest : public EngineTest {
 protected:
  static std::vector<Word> check(Word method_basis, Word section = 0) {
    take_messages();
    const Word option_set = standin::add_option_set("IONICS", method_basis);
    const std::array<Real, 2> charges{0, 1};
    IU_CHKCHM(standin::add_chemistry("BRINE"), option_set, section, charges.data(), charges.data());
    return message_numbers();
  }
  static void constants(Word basis, Word count) {
    standin::hooks().chemistry = [=](Word) { return standin::Hooks::Chemistry{basis, count, 0}; };
  }
};

TEST_F(ChemistryCheckTest, ConstantsMustSuitTheMethodsReferenceState) {
  struct Case {
    Word method;
    Word constants;
    Word count;
    Word run_mode;
    Word activities;
    std::vector<Word> messages;
  };
  const std::vector<Case> cases{
      {kSymmetric, 0, 0, 0, 0, {1}},
      {kSymmetric, 0, 0, 100, 0, {}},
      {kUnsymmetric, kSymmetric, 3, 0, 0, {2}},
      {kSymmetric, kUnsymmetric, 3, 0, 1, {3}},
      {kSymmetric, kUnsymmetric, 3, 0, 0, {}},
      {0, kSymmetric, 3, 0, 0, {}},
      {kUnsymmetric, kUnsymmetric, 0, 0, 0, {}},
      {kSymmetric, kSymmetric, 2, 0, 1, {}},
  };
  for (const Case& known : cases) {
    constants(known.constants, known.count);
    settings().run_mode() = known.run_mode;
    standin::hooks().activity_basis = known.activities;
    EXPECT_EQ(check(known.method), known.messages)
        << known.method << " " << known.constants << " " << known.count << " " << known.run_mode;
  }
}

TEST_F(ChemistryCheckTest, TheIonsMaySettleItFirst) {
  constants(0, 0);
  standin::hooks().ion_flag = 3;
  EXPECT_THAT(check(kSymmetric), IsEmpty());
  standin::hooks().ion_flag = 2;
  EXPECT_THAT(check(kSymmetric), ElementsAre(1));
}

// The species first, then the basis of the constants; the ions before the constants are counted.
TEST_F(ChemistryCheckTest, TheFlashLibraryIsAskedInTheOrderOfTheCheck) {
  constants(kSymmetric, 3);
  standin::log_calls();
  EXPECT_THAT(check(kUnsymmetric), ElementsAre(2));
  std::vector<std::string> asked = standin::call_names();
  std::erase_if(asked, [](const std::string& name) { return !name.starts_with("FLSH_"); });
  EXPECT_THAT(asked, ElementsAre("FLSH_CHMINF", "FLSH_CHMINF_PARAM", "FLSH_CHMION", "FLSH_CHMINF_KSTOIC",
                                 "FLSH_CHMINF_KSALT"));
}

TEST_F(ChemistryCheckTest, NoChemistryMeansNoCheck) {
  const std::array<Real, 1> charges{0};
  IU_CHKCHM(0, standin::add_option_set("IDEAL", kSymmetric), 0, charges.data(), charges.data());
  IU_CHKCHM(standin::add_chemistry("BRINE"), 0, 0, charges.data(), charges.data());
  EXPECT_THAT(standin::calls_of("FLSH_CHMINF_PARAM"), IsEmpty());
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(ChemistryCheckTest, TheMessageNamesTheMethodAndTheSection) {
  constants(0, 0);
  check(kSymmetric, -1);
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("CHKCHM", 1, Severity::error,
                                    "CHEMICAL EQUILIBRIUM CONSTANTS SHOULD BE PROVIDED FOR CHEMISTRY "
                                    "\"BRINE \", BECAUSE PROPERTY MODELS IN GLOBAL PROPERTY METHOD "
                                    "\"IONICS \" ARE USING THE SYMMETRIC REFERENCE STATE FOR IONIC "
                                    "SPECIES. PLEASE EITHER PROVIDE THE CONSTANTS, OR")));
  constants(kUnsymmetric, 1);
  standin::hooks().activity_basis = 1;
  check(kSymmetric, standin::add_level("PLANT A"));
  EXPECT_THAT(messages(),
              ElementsAre(IsMessage("CHKCHM", 3, Severity::error,
                                    "ARE BASED ON THE UNSYMMETRIC REFERENCE STATE FOR IONIC SPECIES. "
                                    "HOWEVER, THE PROPERTY MODELS IN PROPERTY METHOD \"IONICS \" "
                                    "ASSIGNED TO FLOWSHEET SECTION \"PLANT\" ARE USING THE SYMMETRIC")));
  EXPECT_EQ(messages().front().lines.size(), 8);
}

}  // namespace
}  // namespace flowdeck
