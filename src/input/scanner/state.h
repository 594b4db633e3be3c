/// What the scanner keeps in the engine's areas.
#pragma once

#include "flowdeck/areas.h"
#include "platform/engine_areas.h"
#include "shared/records/input_item.h"
#include "shared/words.h"

namespace flowdeck {

enum class CharacterClass : Word {
  line_start = 1,
  line_end,
  input_end,
  bracket,
  letter_c,
  letter_d,
  letter_e,
  letter_f,
  digit,
  ampersand,
  blank,
  colon,
  comma,
  point,
  dollar,
  minus,
  apostrophe,
  quotation_mark,
  semicolon,
  slash,
  letter,  ///< The other capitals, and "#".
  plus,
  special,  ///< A delimiter by itself.
  other,
  forbidden,  ///< Given by the engine only.
};

enum class FortranMode : Word { off, expression, unlabelled, labelled };

struct ScannerState : Words {
  static constexpr Word kCodes = 256;
  static constexpr Word kLineWords = 64;

  using Words::Words;
  CharacterClass& class_of(Word code) const { return field<CharacterClass>(code); }
  Word& current() const { return word(256); }
  CharacterClass& current_class() const { return field<CharacterClass>(257); }
  void make_current(Word code) const {
    current() = code;
    current_class() = class_of(code);
  }

  // The line of keyword input. Its sentinels lie in the word before it and the word after its text.
  Word& before_line() const { return word(258); }
  std::span<Word> line() const { return words(259, kLineWords + 1); }
  Word& characters_left() const { return word(516); }
  /// Of the next character: 0 is the start-of-line sentinel, k is column k.
  Word& position() const { return word(519); }
  Word& line_number() const { return word(527); }
  Word& level() const { return word(549); }
  /// The parser's own mark, which ends with the line.
  Word& line_mark() const { return word(536); }

  // The item being gathered
  Word& item_length() const { return word(517); }
  Word& item_capacity() const { return word(518); }
  Word& item_position() const { return word(520); }
  Word& drops_current() const { return word(528); }

  // Codes in the run's character set
  Word& zero() const { return word(521); }
  Word& plus() const { return word(522); }
  Word& minus() const { return word(523); }
  Word& letter_e() const { return word(524); }
  Word& letter_d() const { return word(525); }
  Word& point() const { return word(526); }
  Word& blank() const { return word(531); }
  Word& blank_word() const { return word(532); }
  Word& line_start() const { return word(533); }
  Word& comma() const { return word(538); }

  // In-line Fortran
  FortranMode& fortran_mode() const { return field<FortranMode>(537); }
  bool in_fortran() const { return fortran_mode() != FortranMode::off; }
  Word& stored_line() const { return word(539); }
  /// 0 until the text is begun.
  Word& text_location() const { return word(540); }
  Word& column() const { return word(541); }
  Word& last_column() const { return word(546); }

  // Where keyword input goes on after in-line Fortran
  CharacterClass& saved_class() const { return field<CharacterClass>(542); }
  Word& saved_current() const { return word(543); }
  Word& saved_characters_left() const { return word(544); }
  Word& saved_position() const { return word(545); }
  Word& saved_drops_current() const { return word(547); }
};
inline ScannerState scanner() { return ScannerState{DMS_LEX}; }

/// The parser's words around the lookahead window.
struct WindowState : Words {
  static constexpr Word kScratchTextWords = 200;

  using Words::Words;
  /// Every item passes through here on its way into the window.
  Item scratch() const { return Item{address(0)}; }
  std::span<Word> scratch_text() const { return words(10, kScratchTextWords); }
  Word& push_back_record() const { return word(270); }
  Word& push_back_count() const { return word(1024); }
  std::span<Word> punctuation() const { return words(1056, 6); }
};
inline WindowState window() { return WindowState{DMS_SYN}; }

/// The code of character `position` of a packed text, counted from 1.
inline Word code_at(const Word* text, Word position) {
  const auto index = static_cast<std::size_t>(position - 1);
  return reinterpret_cast<const unsigned char*>(text +
                                                index / kCharactersPerWord)[index % kCharactersPerWord];
}

inline void put_code(Word* text, Word position, Word code) {
  const auto index = static_cast<std::size_t>(position - 1);
  reinterpret_cast<char*>(text + index / kCharactersPerWord)[index % kCharactersPerWord] =
      static_cast<char>(code);
}

/// Adds the current character to the item's text, unless it is to be dropped or the text is full.
inline void store_current(Word* text) {
  const ScannerState state = scanner();
  if (state.drops_current() == 0 && state.item_length() < state.item_capacity()) {
    ++state.item_length();
    put_code(text, ++state.item_position(), state.current());
  }
  state.drops_current() = 0;
}

}  // namespace flowdeck
