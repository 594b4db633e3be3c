/// Accessed variables: from the sentence that names a value to the word that holds it.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Resolving a variable ----

/// Resolves the variable that a DEFINE- or VARY-type sentence names into the word that holds it.
///
/// `description` is a stored sentence as entered, not packed: row 0 the variable type keyword, row 1 the
/// object, the further rows by the type's keyword table. `mode` 0 takes `type` and `object` as given; 1 reads
/// the type from word 0 of the sentence's integer values, 2 from word 2, and both read the object from
/// row 1. `read_access` 1 lets read-only keywords be addressed.
///
/// Results: `object` the record that holds the value, `area` 1 for its integer words and 2 for its reals,
/// `offset` the word in that area (from 0), `element` the signed element, `element_count`, `units_type`
/// with the `factor` and `units_offset` from the user's unit (number `unit_index`), the `first_name` and
/// `second_name` found on the way (a substream, a component, an attribute), `result_flag`, and the bounds
/// `lower` and `upper` (open: -RMISS and RMISS). A type given as 64 comes back as 50.
///
/// A variable that stands for a whole vector comes back as five records of `element_count` entries: the
/// IDs of the type, area and element vectors in `type`, `area` and `element`, and the slots of the factor
/// and offset vectors, as reals, in `factor` and `units_offset`.
///
/// `error` is 1 for a variable that cannot be resolved, after its message; the other results then mean
/// nothing. The caller owns every record returned: the vectors, `units_label_record`, `eo_name`,
/// `description_record` and `variable_name` (each 0 when none was made).
void IU_GETADD(const Word& description, const Word& mode, const Word& read_access, Word& type, Word& area,
               Word& object, Word& offset, Word& element, Real& factor, Real& units_offset, Word& units_type,
               Word& element_count, Word& error, Name& first_name, Name& second_name,
               Word& units_label_record, Word& result_flag, Word& eo_name, Word& description_record,
               Word& unit_index, Word& variable_name, Real& lower, Real& upper) noexcept;

// ---- Entering variables ----

// ---- Owners of variables ----

// ---- Property parameters ----

// ---- User and local parameters ----

}  // extern "C"
}  // namespace flowdeck
