/*
 * Defines the global arrays that serve as the shared areas and brings them to a known starting
 * state. start_areas zeroes the arrays and then writes the markers, the run settings and the node
 * kind codes, so zeroing has to come first or it would wipe the markers. The writing goes through
 * small view objects, and assigning to what they refer to changes the shared state itself. Calling
 * start_areas again discards whatever a run left in the arrays.
 */
#include "shared/areas.h"

#include <algorithm>

#include "standin/fresh.h"
#include "standin/io_units.h"
#include "standin/messages.h"

namespace flowdeck {

// Static storage makes these arrays zero from program start, but the markers are not in place
// until start_areas has run.
Real DMS_RGLOB[64];
Word DMS_GLOBAL[128], DMS_DMS[64], DMS_ERRTWO[128], DMS_LEX[1024], DMS_SYN[2048], DMS_INTRPT[128];
Word DMS_TABLES[64], DMS_NCOMP[64], DMS_PPCTBL[64], DMS_IPOFF1[512], DMS_PRDIR[64], DMS_EDIT[64];
Word DMS_MMRDBK[64], DMS_INITV[64], DMS_DBGOUT[64], DMS_RPTGLB[64], DMS_MAXWRK[64], DMS_FLES[64];
Word ZREP_AFLCOD[64], ZREP_CMPERR[64], ZREP_RPT[128], ICHK_CMSMT[128], ICHK_SNSR[64];
Word DMS_BIFS[512], DMS_ERRKNT[64], DMS_INSRT[64], DMS_TABLIN[64], DMS_TIMSAV[64], DMS_TINTRN[64];
Word DMS_DATABD[128], DMS_DFMS[512], DMS_EXIST[128], DMS_IDATAF[128], DMS_IFNAME[128], DMS_PASSWD[128];
Word DMS_PPRIV[4096], DMS_TYPEFL[128], PPSTUB_MDLPRO[64];
Word DRS_DPROP1[256], DRS_DPROP2[128], DRS_DPROP7[128], DRS_DPROP8[128], DRS_DPEQ1[64], DRS_DPEQ2[64];
Word DRS_DSTSP1[64], DRS_DSTSP2[64], DRS_DSTSP3[64], DRS_DSTSP4[128];

namespace standin {
namespace {

/// The words that the library only reads.
struct Markers {
  // Each member is a reference bound to a fixed word, with indexes from 0. A const Markers can
  // still write to the areas, because constness does not reach through a reference.
  Word& missing_integer = DMS_GLOBAL[7];
  Name& no_id = as<Name>(DMS_GLOBAL[8]);
  Word& low_order_character = DMS_GLOBAL[36];
  Real& missing_real = DMS_RGLOB[0];
  Real& tiny = DMS_RGLOB[1];
  Word& words_per_real = DMS_DMS[1];
  Word& highest_slot = DMS_DMS[6];
  Word& characters_per_word = DMS_DMS[14];
  Word& id_base = DMS_DMS[16];
};

void clear_areas() {
  // Takes the arrays by reference to keep their sizes, so the fill covers each one completely. An
  // area left out of the list would carry its old contents into the next start.
  const auto clear = [](auto&... areas) { (std::ranges::fill(areas, 0), ...); };
  clear(DMS_RGLOB, DMS_GLOBAL, DMS_DMS, DMS_ERRTWO, DMS_LEX, DMS_SYN, DMS_INTRPT, DMS_TABLES, DMS_NCOMP,
        DMS_PPCTBL, DMS_IPOFF1, DMS_PRDIR, DMS_EDIT, DMS_MMRDBK, DMS_INITV, DMS_DBGOUT, DMS_RPTGLB,
        DMS_MAXWRK, DMS_FLES, ZREP_AFLCOD, ZREP_CMPERR, ZREP_RPT, ICHK_CMSMT, ICHK_SNSR, DMS_BIFS, DMS_ERRKNT,
        DMS_INSRT, DMS_TABLIN, DMS_TIMSAV, DMS_TINTRN, DMS_DATABD, DMS_DFMS, DMS_EXIST, DMS_IDATAF,
        DMS_IFNAME, DMS_PASSWD, DMS_PPRIV, DMS_TYPEFL, PPSTUB_MDLPRO, DRS_DPROP1, DRS_DPROP2, DRS_DPROP7,
        DRS_DPROP8, DRS_DPEQ1, DRS_DPEQ2, DRS_DSTSP1, DRS_DSTSP2, DRS_DSTSP3, DRS_DSTSP4);
}

void set_markers() {
  const Markers markers;
  // The limits form a ladder: slots end at 2^28 = 268,435,456, the missing integer is
  // 4,000,000,000 and IDs start from 2^32 = 4,294,967,296. Four ASCII blanks, 0x20202020 =
  // 538,976,288, fall between the first two.
  markers.id_base = Word{1} << 32;          // No text word is then a live slot,
  markers.highest_slot = Word{1} << 28;     // for any four characters lie above this.
  markers.missing_integer = 4'000'000'000;  // Above every slot and input integer, below every ID.
  markers.missing_real = 1e35;
  markers.tiny = 1e-15;
  markers.no_id = kMissingName;
  markers.words_per_real = 1;
  markers.characters_per_word = kCharactersPerWord;
  markers.low_order_character = 1;
}

void set_settings() {
  // With this value the number conversions take input characters as they are, without translating
  // them.
  constexpr Word kAscii = 1;
  const Settings run = settings();
  run.output_unit() = kOutputUnit;
  run.system_level() = run.property_level() = run.input_level() = run.convergence_level() = kStartingLevel;
  run.characters_per_word() = kCharactersPerWord;
  run.character_set() = kAscii;
  run.energy_balance() = 1;
  input_unit() = kInputUnit;
  terminal_unit() = kTerminalUnit;
  message_context().ignoring() = Ignoring::paragraph;
  as<Packed<1>>(reinterpret_cast<Word&>(message_context().quote())) = "\"";
}

void set_node_kinds() {
  const NodeKinds kinds = node_kinds();
  // The kinds from here to the sensor take their codes from OBJKND, so the two numberings agree
  // for them.
  kinds.block() = OBJKND::block;
  kinds.convergence_block() = OBJKND::convergence_block;
  kinds.economic_block() = OBJKND::economic_block;
  kinds.sensitivity_block() = OBJKND::sensitivity_block;
  kinds.transfer_block() = OBJKND::transfer_block;
  kinds.calculator_block() = OBJKND::calculator_block;
  kinds.utility() = OBJKND::utility;
  kinds.case_study() = OBJKND::case_study;
  kinds.balance_block() = OBJKND::balance_block;
  kinds.relief_block() = OBJKND::relief_block;
  kinds.linked_end() = OBJKND::measurement;
  kinds.eo_batch_block() = OBJKND::eo_batch_block;
  kinds.batch_block() = OBJKND::batch_block;
  kinds.controller() = OBJKND::controller;
  kinds.sensor() = OBJKND::sensor;

  // The other kinds only have to differ from these and from each other, and stay below 100.
  kinds.global() = 20;
  kinds.stream() = 21;
  kinds.user_parameter() = 22;
  kinds.sequence_owned() = 23;
  kinds.stream_connection() = 24;
  kinds.utility_usage() = 25;

  // Objects without a record.
  kinds.global_object() = 1000;
  kinds.user_parameter_base() = 2000;
}

}  // namespace

void start_areas() {
  clear_areas();
  set_markers();
  set_settings();
  set_node_kinds();
}

}  // namespace standin
}  // namespace flowdeck
