/// The attribute lists of components, by their positions from 1.
#pragma once

#include "shared/records/components.h"
#include "shared/records/streams.h"

namespace flowdeck {

/// The ID at a position of one of the lists of attribute lists; 0 when there is none.
inline Word attribute_list_at(Word list, Word position) {
  const std::span<Word> ids = words_of(list);
  return position > 0 && position < std::ssize(ids) ? ids[position] : 0;
}

/// The ID of a conventional component's attribute list.
inline Word PPCEL4(Word position) {
  return attribute_list_at(component_lists().conventional_attributes(), position);
}

/// The ID of a nonconventional component's attribute list.
inline Word PPCEL5(Word position) {
  return attribute_list_at(component_lists().nonconventional_attributes(), position);
}

/// The convergence record of a component's attributes in a substream; 0 when it has none. In a conventional
/// substream the position counts only the components that have attributes.
inline Word PPCCLS(const StreamLayout& layout, Word substream, Word position) {
  const Word list = layout.component_kind(substream) == ComponentKind::nonconventional
                        ? PPCEL5(position)
                        : attribute_list_at(component_lists().attributed_conventional_attributes(), position);
  return names_record(list) ? ComponentAttributes{list}.convergence_record() : 0;
}

}  // namespace flowdeck
