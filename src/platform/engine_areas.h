/// The shared data areas of the engine's libraries. Words count from 0.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

extern Word DMS_GLOBAL[];   ///< Run-wide settings.
extern Real DMS_RGLOB[];    ///< Run-wide reals.
extern Word DMS_DMS[];      ///< Constants of the word store.
extern Word DMS_ERRTWO[];   ///< Message context.
extern Word DMS_LEX[];      ///< The scanner's state.
extern Word DMS_SYN[];      ///< The parser's state.
extern Word DMS_INTRPT[];   ///< The in-line Fortran compiler's state.
extern Word DMS_TABLES[];   ///< The language's tables.
extern Word DMS_NCOMP[];    ///< Component counts.
extern Word DMS_PPCTBL[];   ///< Component lists.
extern Word DMS_IPOFF1[];   ///< Locations of per-component arrays.
extern Word DMS_PRDIR[];    ///< The problem directory.
extern Word DMS_EDIT[];     ///< Edit marks.
extern Word DMS_MMRDBK[];   ///< Readback settings.
extern Word DMS_INITV[];    ///< Dummy arguments.
extern Word DMS_DBGOUT[];   ///< Diagnostic switches.
extern Word DMS_RPTGLB[];   ///< Run-wide report settings.
extern Word DMS_MAXWRK[];   ///< The interactive session.
extern Word DMS_FLES[];     ///< Unit numbers.
extern Word ZREP_AFLCOD[];  ///< Kind codes of flowsheet nodes.
extern Word ZREP_CMPERR[];  ///< In-line Fortran compile bookkeeping.
extern Word ZREP_RPT[];     ///< Report settings.
extern Word ICHK_CMSMT[];   ///< Layout of a measurement block.
extern Word ICHK_SNSR[];    ///< Layout of a sensor.

// Written at start-up, for the engine.
extern Word DMS_BIFS[], DMS_ERRKNT[], DMS_INSRT[], DMS_TABLIN[], DMS_TIMSAV[], DMS_TINTRN[], PPSTUB_MDLPRO[];
extern Word DMS_DATABD[], DMS_DFMS[], DMS_EXIST[], DMS_IDATAF[], DMS_IFNAME[], DMS_PASSWD[], DMS_PPRIV[],
    DMS_TYPEFL[];
extern Word DRS_DPROP1[], DRS_DPROP2[], DRS_DPROP7[], DRS_DPROP8[], DRS_DPEQ1[], DRS_DPEQ2[];
extern Word DRS_DSTSP1[], DRS_DSTSP2[], DRS_DSTSP3[], DRS_DSTSP4[];

}  // extern "C"
}  // namespace flowdeck
