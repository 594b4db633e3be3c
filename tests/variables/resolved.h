/// What IU_GETADD gives back, in one struct that tests fill and free.
#pragma once

#include <vector>

#include "flowdeck/variables.h"
#include "platform/store.h"
#include "shared/record.h"

namespace flowdeck {

struct Resolved {
  Word type = 0;
  Word area = 0;
  Word object = 0;
  Word offset = 0;
  Word element = 0;
  Real factor = 0;
  Real units_offset = 0;
  Word units_type = 0;
  Word element_count = 0;
  Word error = 0;
  Name first_name;
  Name second_name;
  Word units_label_record = 0;
  Word result_flag = 0;
  Word eo_name = 0;
  Word description = 0;
  Word unit_index = 0;
  Word variable_name = 0;
  Real lower = 0;
  Real upper = 0;

  /// The records that the caller owns, a whole vector's five included.
  std::vector<Word> records() const {
    std::vector<Word> all{units_label_record, eo_name, description, variable_name};
    if (type > id_base()) {
      all.insert(all.end(), {type, area, element, static_cast<Word>(factor + 0.1),
                             static_cast<Word>(units_offset + 0.1)});
    }
    return all;
  }
  /// Frees them; a whole vector's real records are named by their slots.
  void release() const {
    for (const Word record : records()) {
      if (record != 0) DMS_ATFREE(record);
    }
  }
};

/// Resolves a stored description. In mode 0, `given` holds the type and the object.
inline Resolved resolve_description(Word description, Word mode = 1, Resolved given = {},
                                    Word read_access = 0) {
  Resolved r = given;
  IU_GETADD(description, mode, read_access, r.type, r.area, r.object, r.offset, r.element, r.factor,
            r.units_offset, r.units_type, r.element_count, r.error, r.first_name, r.second_name,
            r.units_label_record, r.result_flag, r.eo_name, r.description, r.unit_index, r.variable_name,
            r.lower, r.upper);
  return r;
}

}  // namespace flowdeck
