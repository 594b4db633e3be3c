/*
 * Sets the library's shared areas up for the stages of a run: before input, after it, and before
 * an edit. Starting comes first, because it clears the areas that the later steps write to and
 * read from.
 */
#include "host/engine.h"

#include <algorithm>

#include "flowdeck/flowdeck.h"
#include "shared/areas.h"
#include "shared/record.h"
#include "standin/flowsheet.h"
#include "standin/io_units.h"
#include "standin/standin.h"

namespace flowdeck::host {
namespace {

constexpr Word kSimulationRun = 1;
constexpr Word kEditRun = 1;
constexpr Word kEditRecordWords = 60;

/// As they are when the library is loaded.
void clear_library_areas() {
  // The fold zeroes the areas one after another, so they may differ in size.
  const auto clear = [](auto&... areas) { (std::ranges::fill(areas, 0), ...); };
  clear(IU_ACOFF, IU_ADABDS, IU_AFFNOD, IU_BADLAB, IU_CMBMX, IU_CVGSKW, IU_DPROP3, IU_DSTSP5, IU_ECHO,
        IU_FORBUF, IU_GSNCOM, IU_HADIR, IU_ICRY, IU_INSTAL, IU_IPFORT, IU_ISTORN, IU_ITWORK, IU_LCINTG,
        IU_LGLSPC, IU_LNGLOB, IU_MMDRPA, IU_MMDRPB, IU_NODCNS, IU_NODES, IU_PCCBDS, IU_PPINTR, IU_SBTIM1,
        IU_SEGMNT, IU_SEQOFF, IU_SKWSAV, IU_SMFLAG, IU_SMNTIC, IU_SUBOBJ, IU_TINTLN, IU_TRDBUF, IU_VAXBIF,
        IU_VOSKAT, IU_WSEM);
}

}  // namespace

void start_engine() {
  standin_start();
  clear_library_areas();
  // This and the settings below follow the clearing, which would wipe them.
  IU_ITSIZE();
  sequence_header_size() = 8;
  connection_width() = 6;
  // The engine makes the directories that keep deleted objects for restoration.
  kept_streams() = standin::new_kept_directory();
  kept_convergence_blocks() = standin::new_kept_directory();
}

void start_simulation_run() {
  start_engine();
  // Set after start_engine, so that the fresh start cannot undo it.
  settings().run_mode() = kSimulationRun;
}

void finish_input() {
  constexpr Word kEndOfInputChecks = 3;
  // Their messages are about no line of the input.
  parser().item_line() = 0;
  Word no_paragraph = 0;
  IU_SDSMPR(0, kEndOfInputChecks, 0, no_paragraph);
  IU_MLCINI();
}

void begin_edit_run() {
  settings().edit_mode() = kEditRun;
  // Allocated only while the id is 0, so a second edit in the same run uses the record of the
  // first.
  if (edit_marks().record_id() == 0) edit_marks().record_id() = allocate(kEditRecordWords).id();
  readback_settings().echoes_removals() = 1;
  standin::capture_unit(kReadbackUnit);
}

}  // namespace flowdeck::host
