/// The steps of `standin_start`, each of which returns one part of the stand-in to its starting state.
#pragma once

namespace flowdeck::standin {

void start_areas();
/// Leaves the two global records, all 0, as the only ones.
void start_store();
void start_tables();
void start_measures();
void start_messages();
void start_io_units();
void start_routines();

}  // namespace flowdeck::standin
