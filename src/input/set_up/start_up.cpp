/// Gives the shared tables their starting contents, before any input is read.
#include <string>

#include "flowdeck/input.h"
#include "input/scanner/set_up.h"
#include "input/set_up/steps.h"
#include "platform/models.h"
#include "shared/areas.h"

namespace flowdeck {
namespace {

constexpr Word kDatabankCount = 48;
constexpr Word kProductWithoutHeatExchangers = 2;

struct Databanks {
  using Column = std::array<Name, kDatabankCount>;
  Column names;
  Column access_words;
  Column file_kinds;
};

/// BANK1 to BANK48, without access words, unless the user-model library puts its own in their place.
Databanks ask_for_databanks() {
  Databanks banks;
  for (Word row = 0; row < kDatabankCount; ++row) banks.names[row] = Name{"BANK" + std::to_string(row + 1)};
  banks.file_kinds.fill("DATABANK");
  UMOD_ITSIZU(banks.names.data(), banks.access_words.data(), banks.file_kinds.data(), kDatabankCount);
  return banks;
}

void store_column(const Databanks::Column& column, Word* area) { as<Databanks::Column>(*area) = column; }

void set_up_databanks(const Databanks& banks) {
  store_column(banks.names, DMS_IFNAME);
  store_column(banks.access_words, DMS_PASSWD);
  store_column(banks.file_kinds, DMS_TYPEFL);
  for (Word* state : {DMS_EXIST, DMS_DATABD, DMS_IDATAF}) std::fill_n(state, kDatabankCount, 0);
  Preset{DMS_EXIST}.at(0, -1);
  Preset{DMS_PPRIV}.zero({17, 20, 2028, 2034}).from(2029, {10000, 20000, 25000});

  Word first_work = 0;
  Word second_work = 0;
  PPUTL_GTDBLS(first_work, DMS_DATABD, DMS_EXIST, second_work);

  // These hold whatever the property library has just written.
  Preset{DMS_DFMS}.from(0, {39, 5, 4, 0, 0, 0, 0});
  Preset{IU_PPINTR}.zero({20});
  Preset{DMS_PPRIV}.zero({2026});
}

void preset_parser() {
  tables().sentences() = 0;
  Preset{DMS_GLOBAL}.zero({40});
  Preset{DMS_INSRT}.at(5, kBlankWord);
  Preset{DMS_TABLIN}.at(0, 2000);
  Preset{IU_SKWSAV}.zero({0});
  Preset{IU_SMNTIC}.at(3, 240);
  Preset{IU_SMFLAG}.zero_through(0, 73);
  Preset{IU_TRDBUF}.at(0, 4);
  Preset{IU_ITWORK}.zero({0});
  Preset{IU_ECHO}
      .from(0, {0, 0, 1, 1, 0})
      .from(5, {text_word("*CT*"), text_word("INST"), text_word("ENIN"), text_word("NOHS"), text_word("HIST"),
                text_word("SORT"), text_word("NOSR")});
}

void preset_fortran_compiler() {
  Preset{DMS_TINTRN}.zero({0});
  Preset{IU_TINTLN}.at(0, 10240);
  Preset{DMS_INTRPT}.at(7, 1).zero({11}).from(22, {5, 13});
  Preset{ZREP_CMPERR}.zero({25});
  Preset{IU_NODCNS}
      .counting(0, 10, 0)
      .from(11, {10, 32, 2, 3, 8, 1, 2, 3, 4, 6, 7, 10, 100, 11, 9, 5, 9999})
      .counting(28, 53, 12)
      .from(62, {0, 1, 2, 3, 4, 9, 100, 200, 5, 8})
      .counting(72, 80, 10)
      .from(81, {0, 16, 16, 18, 18, 30, 0, 0, 2, 20, 10, 8, 6, 14, 14, 12, 14, 14, 12, 38});
}

void preset_messages_and_reports() {
  Preset{DMS_ERRKNT}.zero_through(0, 12);
  Preset{DMS_ERRTWO}.zero({9});
  Preset{ZREP_RPT}.zero({0, 1, 4, 5, 30, 43}).at(2, 75).at(42, kBlankWord);
}

void preset_properties() {
  Preset{IU_PCCBDS}.zero_through(0, 11);
  Preset{IU_ADABDS}.zero_through(0, 11).zero({13, 14, 15, 17, 19, 20, 21, 23, 26, 29, 32, 35});
  Preset{PPSTUB_MDLPRO}.zero({0});
}

/// What follows the property library's call.
void preset_calculation() {
  set_up_state_tables();
  Preset{DMS_ERRTWO}.zero({10, 43, 44, 49});
  Preset{DMS_SYN}.zero({270, 271});
  Preset{IU_SBTIM1}.from(0, {10, 0});
  Preset{DMS_TIMSAV}.at(4, 1);
  Preset{IU_LCINTG}.from(4, {76, 56});
  Preset{IU_LGLSPC}.from(0, {
                                0, 0, 0, 0, 0, 0, 0, 0, 0,  // 1
                                2, 2, 0, 2, 0, 0, 0, 0, 2,  // 2
                                0, 0, 0, 1, 0, 0, 1, 1, 1,  // 3
                                0, 0, 0, 1, 0, 0, 1, 1, 1,  // 4
                                0, 1, 0, 0, 0, 0, 0, 0, 0,  // 5
                                0, 1, 0, 0, 0, 0, 0, 0, 0,  // 6
                                1, 1, 0, 1, 0, 0, 0, 0, 1,  // 7
                                1, 1, 0, 1, 0, 0, 0, 0, 1,  // 8
                                0, 0, 1, 0, 0, 0, 1, 1, 0,  // 9
                                0, 0, 1, 0, 0, 0, 1, 1, 0,  // 10
                                0, 1, 1, 0, 1, 1, 1, 1, 0,  // 11
                                0, 1, 1, 0, 1, 1, 1, 1, 0,  // 12
                                0, 0, 0, 0, 0, 0, 0, 0, 0,  // 13
                                0, 0, 0, 0, 0, 0, 0, 0, 0,  // 14
                            });
}

/// The readback defaults. The switch that echoes removals stays the host's.
void MMRDEF() {
  Preset{DMS_MMRDBK}
      .from(0, {0, 0, -2, kBlankWord})
      .from(4, {text_word("?"), text_word("\\"), text_word("/"), text_word("="), text_word(";")})
      .from(9, {text_word("SI"), text_word("ENG"), text_word("MET"), text_word("SET")})
      .zero_through(13, 23)
      .from(25, {0, text_word("%M"), text_word("%D"), 0})
      .from(30, {0, 0, kBlankWord, kBlankWord});
}

bool host_keeps_readback_settings() {
  return settings().keeps_readback_settings() == 1 && settings().session_mode() != 0;
}

Word product_code() {
  Word code = 0;
  DMS_GET_PRODUCTCODE(code);
  return code;
}

}  // namespace

void IU_ITSIZE() noexcept {
  const Databanks banks = ask_for_databanks();

  set_up_scanner();
  fill_built_in_functions();
  preset_parser();
  preset_fortran_compiler();
  preset_messages_and_reports();
  preset_properties();
  set_up_databanks(banks);
  fill_regression_tables();
  preset_calculation();
  fill_storage_classes();
  if (!host_keeps_readback_settings()) MMRDEF();
  if (product_code() != kProductWithoutHeatExchangers) BMXINI();
}

}  // namespace flowdeck
