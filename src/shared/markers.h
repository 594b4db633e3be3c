/// The values that stand for "not given". They are the engine's to choose.
#pragma once

#include "flowdeck/types.h"
#include "platform/engine_areas.h"
#include "shared/words.h"

namespace flowdeck {

inline Word imiss() { return DMS_GLOBAL[7]; }
inline Real& rmiss_word() { return DMS_RGLOB[0]; }
inline Real rmiss() { return rmiss_word(); }
inline const Name& no_id() { return as<Name>(DMS_GLOBAL[8]); }

/// Differs from its marker.
inline bool given(Word value) { return value != imiss(); }
inline bool given(Real value) { return value != rmiss(); }
inline bool given(const Name& name) { return name != no_id(); }

/// Lies below the marker, which is stricter than `given`.
inline bool is_set(Real value) { return value < rmiss(); }

/// Reals closer to 0 than this count as 0.
inline Real tiny() { return DMS_RGLOB[1]; }

/// Record IDs lie above this base; an ID modulo the base is the record's slot.
inline Word id_base() { return DMS_DMS[16]; }
inline Word highest_slot() { return DMS_DMS[6]; }
inline Word words_per_real() { return DMS_DMS[1]; }
inline Word characters_per_stored_word() { return DMS_DMS[14]; }

/// For a word that holds a record ID or nothing.
inline bool names_record(Word id) { return id > 0 && given(id); }
/// For a word that holds a record ID or a small number.
inline bool is_record_id(Word value) { return value > id_base(); }

/// Marks a stream without class data, and a block that stands for a sub-hierarchy.
inline constexpr Word kNoData = -9999;
/// The owner of table entries while their convergence block has no record yet.
inline constexpr Word kPendingOwner = -99;
/// An absent name in a list.
inline constexpr Name kMissingName = "MISSING";

/// The logical values of the engine.
constexpr Word logical(bool value) { return value ? -1 : 0; }
constexpr bool is_true(Word logical_value) { return (logical_value & 1) != 0; }

}  // namespace flowdeck
