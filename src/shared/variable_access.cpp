#include "shared/variable_access.h"

#include "platform/variable_access.h"

namespace flowdeck {

PartLayout locate_part(TablePart part, AccessMode mode) {
  PartLayout layout;
  Word work = 0;
  Word global = 0;
  Word descriptor = 0;
  Word first_record = 0;
  Word second_record = 0;
  VAU_AUUCNV(layout.first, layout.width, layout.count, layout.second, layout.second_width,
             layout.second_count, code_of(part), code_of(mode), layout.new_row, work, global, descriptor,
             first_record, second_record, settings().output_unit(), settings().access_option());
  return layout;
}

AccessVector::AccessVector(VectorKind kind, AccessMode mode, Word count) {
  Word work = 0;
  Word global = 0;
  Word record = 0;
  VAU_AUUVEC(location_, length_, code_of(kind), code_of(mode), count, new_position_, work, global,
             descriptor_, record);
}

DecodedVariable::DecodedVariable(Word code) { convergence_class = VAU_IVTDEC(code, area, type, element); }

}  // namespace flowdeck
