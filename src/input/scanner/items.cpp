#include "input/scanner/items.h"

#include "flowdeck/input.h"
#include "input/scanner/characters.h"
#include "input/scanner/fortran_reader.h"
#include "input/scanner/fortran_text.h"
#include "input/scanner/grammar.h"
#include "input/scanner/item_messages.h"
#include "input/scanner/item_values.h"
#include "input/scanner/line_reader.h"
#include "shared/areas.h"
#include "shared/scopes.h"

namespace flowdeck {
namespace {

void advance(Word* text, bool in_fortran) {
  if (in_fortran) return advance_in_fortran(text);
  store_current(text);
  next_keyword_character();
}

void set_stored_length(Word length) { scanner().item_length() = scanner().item_position() = length; }

/// A blank one would pass for an empty slot of the window, which would take the same item again for ever.
void mark_error_item(const ItemFields& item) {
  if (item.text.front() == kBlankWord) item.text.front() = 0;
}

/// Runs the automaton over one item.
template <bool InFortran>
class ItemScan {
 public:
  explicit ItemScan(const ItemFields& item) : item_(item) {}

  void run() {
    begin();
    for (;;) {
      if constexpr (!InFortran) store_plain_characters();
      const Transition transition{state_, scanner().current_class()};
      const Next next = carry_out(transition.action());
      if (next == Next::end) return finish();
      if (next == Next::look_again) continue;

      state_ = transition.next();
      last_class_ = scanner().current_class();
      consume();
      if (InFortran && compile_progress().failed()) return;
    }
  }

 private:
  enum class Next { go_on, look_again, end };

  void begin() {
    const ScannerState lex = scanner();
    item_.line_number = lex.line_number();
    item_.level = lex.level();
    item_.type = ItemType::empty;
    set_stored_length(0);
    lex.item_capacity() = item_.stores_text ? std::ssize(item_.text) * kCharactersPerWord : 0;
    quoted_ = lex.current_class() == CharacterClass::apostrophe ||
              lex.current_class() == CharacterClass::quotation_mark;
    state_ = ScanState::start;
  }

  /// Most characters need no action and are not the last of their line. They are taken here, with the
  /// scanner's state in registers.
  void store_plain_characters() {
    const ScannerState lex = scanner();
    if (lex.drops_current() != 0) return;
    Word* const text = item_.text.data();
    const Word offset = lex.position() - lex.item_length();
    const Word first = lex.item_length();
    const Word last = std::min(first + lex.characters_left(), lex.item_capacity());
    Word length = first;
    Word code = lex.current();
    CharacterClass seen = lex.current_class();
    CharacterClass previous = last_class_;
    ScanState state = state_;
    for (; length < last; ++length) {
      const Transition transition{state, seen};
      if (transition.action() != ScanAction::store) break;
      state = transition.next();
      put_code(text, length + 1, code);
      code = line_code(offset + length);
      previous = std::exchange(seen, lex.class_of(code));
    }
    state_ = state;
    last_class_ = previous;
    lex.current() = code;
    lex.current_class() = seen;
    lex.position() = offset + length;
    lex.characters_left() -= length - first;
    set_stored_length(length);
  }

  Next carry_out(ScanAction action) {
    using enum ScanAction;
    switch (action) {
      case store: return Next::go_on;
      case drop: return drop_current();
      case clear: LEXCLR(item_.text); return Next::go_on;
      case blank_first: put_code(item_.text.data(), 1, ' '); return Next::go_on;
      case continue_text: return join_next_line();
      case allow_sign: return switch_signs(restore_signs);
      case forbid_sign: return switch_signs(make_signs_delimiters);

      case end_blanks: return end_as(ItemType::blanks);
      case end_slash_or_minus:
      case end_delimiter: return end_as(ItemType::delimiter);
      case end_word: return end_as(fits_a_name() ? ItemType::word : ItemType::long_word);
      case end_at_exponent_letter: switch_signs(make_signs_delimiters); [[fallthrough]];
      case end_long_word: return end_as(ItemType::long_word);
      case end_paragraph_word: return end_as(ItemType::paragraph_word);
      case end_integer: return end_as(exceeds_integer(item_.text) ? ItemType::real : ItemType::integer);
      case end_real: return end_as(ItemType::real);
      case end_exponent: return end_as(ItemType::real_with_exponent);
      case end_units: return end_as(ItemType::units);
      case end_input: return end_the_input();

      case join_lines: return skip_line(0);
      case skip_comment: return skip_line(1);
      case take_line: return take_whole_line();
      default: return recover(action);
    }
  }

  /// The actions for ill-formed input.
  Next recover(ScanAction action) {
    using enum ScanAction;
    switch (action) {
      case bad_start: return upper_case_or_drop();
      case bad_column_1: report_bad_column_1(); return Next::end;
      case bad_after_plus: report_bad_after_plus(); return Next::end;
      case bad_after_point:
        report_bad_after_point(item_.text);
        LEXCLR(item_.text);
        return look_again_in(ScanState::start);

      case unclosed_quoted: report_unclosed_quoted(); return Next::end;
      case unclosed_literal: report_unclosed_literal(); return Next::end;
      case unclosed_at_line_end: report_unclosed_at_line_end(); return Next::end;
      case unclosed_units: return drop_units();

      case bad_after_integer: return end_before_character(ItemType::integer, true);
      case punctuation_after_integer: return end_before_character(ItemType::integer, !InFortran);
      case bad_after_real: return interrupt_real(ItemType::real, true);
      case punctuation_after_real: return interrupt_real(ItemType::real, false);
      case bad_after_exponent: return interrupt_real(ItemType::real_with_exponent, true);
      case punctuation_after_exponent: return interrupt_real(ItemType::real_with_exponent, false);
      case bad_after_exponent_letter: return drop_exponent(1);
      case bad_after_exponent_sign: return drop_exponent(2);
      case end_malformed_at_point: return end_before_character(ItemType::malformed_number, true);
      case end_malformed: return end_as(ItemType::malformed_number);

      case end_error: return end_as(ItemType::error);
      case abandon_quoted:
      case abandon_text: return abandon_continued_text();
      default: return Next::end;  // The item is abandoned without a word.
    }
  }

  void consume() {
    const ScannerState lex = scanner();
    if (lex.drops_current() == 0 && lex.item_length() >= lex.item_capacity()) {
      const CharacterClass seen = lex.current_class();
      lost_text_ |= seen != CharacterClass::blank && seen != CharacterClass::line_end &&
                    seen != CharacterClass::line_start;
    }
    advance(item_.text.data(), InFortran);
  }

  /// A slash takes the line end after it into itself, but a statement of in-line Fortran ends with its line.
  Next drop_current() {
    if (InFortran && state_ == ScanState::after_slash &&
        scanner().current_class() == CharacterClass::line_end) {
      return end_as(ItemType::delimiter);
    }
    scanner().drops_current() = 1;
    return Next::go_on;
  }

  Next end_as(ItemType type) {
    item_.type = type;
    return Next::end;
  }

  Next look_again_in(ScanState state) {
    state_ = state;
    return Next::look_again;
  }

  static bool fits_a_name() {
    return scanner().item_length() <= std::ssize(Name{}.words) * kCharactersPerWord;
  }

  /// In in-line Fortran a sign belongs to a number only just after its exponent letter.
  static Next switch_signs(void (*change)()) {
    if (InFortran) change();
    return Next::go_on;
  }

  /// Blanks what was stored after the first `length` characters.
  void cut_text_to(Word length) {
    for (Word position = length + 1; position <= scanner().item_length(); ++position) {
      put_code(item_.text.data(), position, ' ');
    }
    set_stored_length(length);
  }

  void drop_last_character() { cut_text_to(std::max<Word>(scanner().item_length() - 1, 0)); }

  /// Takes the line break out of a continued text, with the blanks before it: they fill the line's last word,
  /// and a text would otherwise gain a blank or not by the column where its line ends. A text that filled up
  /// on those blanks has them last, and lost nothing of its line after them. True when they went.
  bool LEXBK2() {
    const ScannerState lex = scanner();
    const auto stored = [&](Word position) { return code_at(item_.text.data(), position); };
    lex.drops_current() = 1;
    Word length = lex.item_length();
    if (length > 0 && stored(length) == lex.line_start()) --length;
    const bool line_end = length > 0 && stored(length) == end_of_line_code();
    if (line_end) --length;
    const bool blanks_go = line_end || !std::exchange(lost_text_, false);
    while (blanks_go && length > 0 && stored(length) == lex.blank()) --length;
    cut_text_to(length);
    return blanks_go;
  }

  /// The current blank goes too. In quotation marks a gap of blanks at the line end was one of those blanks.
  Next join_next_line() {
    if (!LEXBK2() || state_ != ScanState::gap_next_line) return Next::go_on;
    consume();
    return look_again_in(ScanState::quoted);
  }

  /// A text that goes on past its line meets the end of the input unclosed; any other line start drops it.
  Next abandon_continued_text() {
    if (scanner().current_class() == CharacterClass::input_end) {
      state_ == ScanState::literal_next_line ? report_unclosed_literal() : report_unclosed_quoted();
    }
    return Next::end;
  }

  Next end_the_input() {
    item_.text.front() = end_of_input_code();
    if (!InFortran) {
      scanner().item_length() = 1;
      close_input();
    }
    return end_as(ItemType::paragraph_word);
  }

  /// Goes on with the line's last `kept` characters.
  void leave_line(Word kept) {
    const ScannerState lex = scanner();
    if (kept > 0) lex.position() += lex.characters_left() - kept;
    lex.characters_left() = kept;
    lex.drops_current() = 1;
    consume();
  }

  Next skip_line(Word kept) {
    leave_line(kept);
    return end_as(ItemType::skipped);
  }

  /// The first two columns are stored already.
  Next take_whole_line() {
    const ScannerState lex = scanner();
    const Word room = std::min(lex.item_capacity() / kCharactersPerWord, ScannerState::kLineWords);
    const Word used = std::min(std::max<Word>((lex.characters_left() + 2) / kCharactersPerWord, 1), room);
    const Word first_column = code_at(item_.text.data(), 1);
    std::ranges::copy(lex.line().first(used), item_.text.begin());
    put_code(item_.text.data(), 1, first_column);
    lex.item_length() = room * kCharactersPerWord;
    leave_line(0);
    check_statement_length(item_.text);
    return end_as(ItemType::whole_line);
  }

  Next upper_case_or_drop() {
    const ScannerState lex = scanner();
    const Word upper_case = IU_ICHUPP(lex.current());
    if (lex.current_class() == CharacterClass::other && upper_case != lex.current()) {
      lex.make_current(upper_case);
      return Next::look_again;
    }
    report_bad_start();
    consume();
    return Next::end;
  }

  Next drop_units() {
    report_unclosed_units();
    consume();
    LEXCLR(item_.text);
    begin();
    return Next::look_again;
  }

  Next end_before_character(ItemType type, bool with_report) {
    if (with_report) report_bad_ending(item_.text);
    return end_as(type);
  }

  Next go_on_as_malformed() {
    return look_again_in(last_class_ == CharacterClass::point ? ScanState::malformed_point
                                                              : ScanState::malformed);
  }

  Next interrupt_real(ItemType type, bool with_report) {
    return InFortran ? end_before_character(type, with_report) : go_on_as_malformed();
  }

  /// In in-line Fortran an exponent without digits counts as zero.
  Next drop_exponent(int stored_characters) {
    if (!InFortran) return go_on_as_malformed();
    // The current character keeps the class it was read with: a comma here is refused as an item's start.
    make_signs_delimiters();
    report_bad_exponent();
    while (stored_characters-- > 0) drop_last_character();
    return end_as(ItemType::real);
  }

  void finish() {
    const ItemType type = item_.type;
    if (type == ItemType::error) {
      mark_error_item(item_);
    } else {
      item_.length = scanner().item_length();
    }
    // Without room for its text a number is told by its type alone.
    const bool stored = scanner().item_length() > 0;
    if (stored && type == ItemType::integer) return convert_integer(item_);
    if (stored && (type == ItemType::real || type == ItemType::real_with_exponent))
      return convert_real(item_);

    item_.integer = 0;
    item_.real = 0;
    // The paragraph that in-line Fortran stands in goes on after it.
    if constexpr (InFortran) {
      if (type == ItemType::long_word && quoted_) item_.type = ItemType::fortran_text;
    } else if (type == ItemType::paragraph_word) {
      follow_paragraph_word(item_.text.front());
    } else if (type == ItemType::long_word) {
      trim_text_for_paragraph(item_);
    }
  }

  const ItemFields& item_;
  ScanState state_ = ScanState::start;
  CharacterClass last_class_ = CharacterClass::other;  ///< Of the character consumed last.
  bool quoted_ = false;
  bool lost_text_ = false;  ///< A character of the line that was not a blank found the text full.
};

void scan_keyword_item(const ItemFields& item) {
  const Restored context{message_context().ignoring(), Ignoring::item};
  if (input_is(kAfterInput)) return deliver_end_of_input(item);
  if (input_is(kBeforeInput)) {
    RDLINE();
    next_keyword_character();
  }
  ItemScan<false>{item}.run();
}

/// After a compile error each item would end at once, empty, and a reader that passes over empty items
/// would never reach the end of the text.
bool text_has_failed() { return scanner().text_location() != 0 && compile_progress().failed(); }

void scan_fortran_item(const ItemFields& item) {
  if (text_has_failed()) return deliver_end_of_input(item);
  switch (begin_fortran_text()) {
    case TextStart::ready: return ItemScan<true>{item}.run();
    case TextStart::ended: return deliver_end_of_input(item);
    case TextStart::label_clash:
      item.type = ItemType::error;
      item.integer = 0;
      item.real = 0;
      mark_error_item(item);
  }
}

}  // namespace

void scan_item(const ItemFields& item) {
  scanner().in_fortran() ? scan_fortran_item(item) : scan_keyword_item(item);
}

void deliver_end_of_input(const ItemFields& item) {
  item.type = ItemType::paragraph_word;
  item.text.front() = end_of_input_code();
  item.length = 1;
  item.integer = 0;
  item.real = 0;
  if (!scanner().in_fortran()) follow_paragraph_word(item.text.front());
}

void LEXCLR(std::span<Word> text) {
  blank_out(text.first(std::min(words_for(scanner().item_length()), std::ssize(text))));
  set_stored_length(0);
}

void IU_NXTITM(const Word& capacity, Word& type, Word* text, Word& length, Word& integer, Real& real,
               Word& line_number, Word& level) noexcept {
  // A caller without room for text still moves on, and learns of no characters.
  Word no_room = 0;
  const bool has_room = capacity > 0;
  const std::span<Word> room = has_room ? span_of(text, capacity) : span_of(&no_room, 1);
  const ItemFields item{as<ItemType>(type), room, length, integer, real, line_number, level, has_room};
  blank_out(item.text);
  scan_item(item);
}

void IU_RCHLEX(Word* text) noexcept { advance(text, scanner().in_fortran()); }

}  // namespace flowdeck
