/// What the files of the flowsheet side share among themselves.
#pragma once

#include "shared/record.h"
#include "standin/store.h"

namespace flowdeck::standin {

void start_hierarchy();
void start_directories();
void start_kept_objects();
void start_variable_access();
void start_components();
void start_stream_structure();
void start_models();
/// Provides the library of flowsheet sections.
void start_sections();

Word open_kept_walks();

/// Replaces the directory of default convergence variables by one that fits the component counts.
void make_default_convergence_variables();

/// A new record that belongs to the engine, so that it is never taken for a leak.
template <class View = Record>
View own_record(Word size) {
  const View record = allocate<View>(size);
  keep_record(record.id());
  return record;
}

}  // namespace flowdeck::standin
