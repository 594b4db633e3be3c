/// The one-sentence paragraphs of stream and substream classes, as entered or made from a built-in table.
#pragma once

#include <optional>
#include <vector>

#include "shared/records/sentences.h"

namespace flowdeck {

/// Where a class paragraph came from. One made from the built-in tables is freed by its translator.
enum class ClassSource { input, tables };

inline ClassSource source_of(Word source) { return source < 0 ? ClassSource::tables : ClassSource::input; }

/// The sentence that a class is read from: the paragraph's first, if it has one.
std::optional<Sentence> class_sentence(const Paragraph& paragraph);

/// The names that a row of the sentence gives, two words each, as far as its value record holds them.
std::span<Name> listed_names(const Sentence& sentence, Word row);

/// Builds a class paragraph of one sentence whose values are `values`; `layout` gives the sentence's
/// counts and positions for its rows 1 and 2. The translator frees it.
Word class_paragraph(const Name& name, Word paragraph_size, const std::vector<Word>& values,
                     const std::array<Word, 4>& layout);

/// Releases a translated paragraph, and clears the word that named it.
void release_class_paragraph(Word& paragraph, ClassSource source);

/// The words of a built-in list of names; none for a list ID of 0. The engine keeps the list.
std::vector<Word> built_in_list(Word list);

}  // namespace flowdeck
