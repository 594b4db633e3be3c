/*
 * Feeds the scanner in-line Fortran one character at a time, from a chain of stored lines or from
 * a single expression. begin_fortran_text finds the start and sets the first character; each
 * advance_in_fortran then stores the current character and fetches the next. Continuation lines
 * are joined on the way, and the end of a statement is delivered as a character of its own before
 * the next statement is begun. The position lives in the scanner's state, where special values of
 * the column mark an ended statement or a used-up text. Line numbers, statement numbers and errors
 * go to the compile progress.
 */
#include "input/scanner/fortran_reader.h"

#include <optional>
#include <string>
#include <string_view>

#include "flowdeck/input.h"
#include "input/scanner/characters.h"
#include "input/scanner/fortran_text.h"
#include "platform/conversion.h"

namespace flowdeck {
namespace {

// Values of the column that are no column.
constexpr Word kStatementEnded = -1;
// Set when a text has no statement line, so that a later begin_fortran_text ends at once instead
// of searching again.
constexpr Word kTextUsedUp = 1'000'000;

/// A dotted operator reaches the scanner as one character, whose code is its number here.
constexpr std::string_view kOperators[] = {"NOT", "AND", "OR", "LT",  "GT",   "EQ",
                                           "LE",  "GE",  "NE", "XOR", "NEQV", "EQV"};
constexpr std::size_t kLongestOperator = 4;

/// The line's label: 0 for none, -IMISS for a bad label field.
Word GETLAB(const StoredLine& line) {
  const Word* text = line.text().data();
  const Word last = std::min(StoredLine::kLastLabelColumn, line.length());
  Word start = 0;
  Word length = 0;
  if (last > 0) ZREP_DEFLD1(text, 2, last, start, length);
  if (length == 0) return 0;

  Word label = 0;
  DMS_INCNVT(text, start, -length, label);
  const Word after = start + length;
  Word second_length = 0;
  // The label must be alone in its field: a second field behind it, as in "10 20", makes the whole
  // label bad. So does a number below 1, which keeps a written 0 apart from no label.
  if (label >= 1 && after <= last) ZREP_DEFLD1(text, after, last, start, second_length);
  if (label >= 1 && second_length == 0) return label;

  line_with_bad_label() = line.id();
  return -imiss();
}

void move_to(const StoredLine& line) {
  scanner().stored_line() = line.id();
  scanner().text_location() = line.text_location();
}

void read_from(const StoredLine& line) {
  move_to(line);
  // Text beyond the last column of the statement field is ignored, and a short line ends where its
  // text does.
  scanner().last_column() = std::min(line.length(), StoredLine::kLastColumn);
  scanner().column() = StoredLine::kStatementColumn;
}

void note_statement(Word number) {
  const CompileProgress progress = compile_progress();
  progress.statement_number() = number;
  // The table of lines is optional, with 0 for none. Statement 1 has its first word.
  if (progress.statement_lines() != 0)
    word_at(progress.statement_lines() + number - 1) = progress.line_number();
}

void end_statement() {
  // The end-of-line character is delivered first; the next advance sees this column and begins a
  // new statement.
  scanner().column() = kStatementEnded;
  scanner().make_current(end_of_line_code());
}

Word code_in_column(Word column) { return code_at(&word_at(scanner().text_location()), column); }

/// At a point: takes the operator that begins there, if one does.
bool take_operator() {
  const ScannerState state = scanner();
  std::string name;
  // Looks ahead without touching the state, so that when no operator is found the point is read as
  // an ordinary character. For ".AND." the name becomes "AND", the current character 2, and the
  // column moves past the second point. Blanks inside are skipped, but an operator must end on the
  // line where it begins.
  for (Word column = state.column() + 1; column <= state.last_column(); ++column) {
    const Word code = code_in_column(column);
    if (code == state.point()) {
      const Word number = position_in(kOperators, name);
      if (number == 0) return false;
      state.current() = number;
      state.current_class() = CharacterClass::special;
      state.column() = column + 1;
      return true;
    }
    // The names in the table are ASCII, whatever the input's character set.
    if (code != state.blank()) name += ascii_of(code);
    if (name.size() > kLongestOperator) return false;
  }
  return false;
}

/// Moves to the line that continues the statement. Without one, the statement ends or fails.
bool take_continuation() {
  const StoredLine current{scanner().stored_line()};
  Word lines = 0;
  for (const StoredLine line : Chain<StoredLine>{current.next()}) {
    // Comment lines count too: two of them before the continuation raise the line number by 3.
    // Without a continuation the count is dropped, because next_statement_line goes over the same
    // lines again.
    ++lines;
    if (line.tag() != current.tag()) break;
    if (line.is_comment()) continue;
    if (!line.is_continuation()) break;
    if (line.has_label_on_continuation()) {
      compile_progress().error() = CompileError::label_on_continuation;
      return false;
    }
    read_from(line);
    compile_progress().line_number() += lines;
    return true;
  }
  end_statement();
  return false;
}

void next_statement_character() {
  const ScannerState state = scanner();
  // The column just past the text still yields a blank; only the one after it calls for another
  // line. With a last column of 20, column 21 gives the blank and 22 moves on. This is a loop
  // because a continuation may be too short to reach the statement field.
  while (state.column() > state.last_column() + 1) {
    if (state.fortran_mode() == FortranMode::expression) return state.make_current(end_of_input_code());
    if (!take_continuation()) return;
  }
  // One blank follows every line.
  const Word code = state.column() > state.last_column() ? state.blank() : code_in_column(state.column());
  // A found operator has already set the character and moved the column.
  if (code == state.point() && take_operator()) return;
  state.make_current(code);
  ++state.column();
}

CompileError label_error(Word label) {
  // GETLAB gives a negative number for a bad label field. A label of 0 means none and is accepted
  // in each mode.
  if (label < 0) return CompileError::bad_label;
  const bool forbidden = label > 0 && scanner().fortran_mode() == FortranMode::unlabelled;
  return forbidden ? CompileError::label_not_allowed : CompileError::none;
}

std::optional<StoredLine> next_statement_line() {
  const StoredLine current{scanner().stored_line()};
  for (const StoredLine line : Chain<StoredLine>{current.next()}) {
    // The scanner moves along with the search, so when no statement follows it rests on the last
    // line looked at.
    move_to(line);
    ++compile_progress().line_number();
    // These lines are passed over before the tags are compared, so they do not end the text,
    // though they count as lines.
    if (line.tag() >= 0 || !line.holds_statement()) continue;
    if (line.tag() != current.tag()) break;
    return line;
  }
  return std::nullopt;
}

void begin_next_statement() {
  // The end of a text is final; the lines beyond it belong to another.
  if (scanner().current() == end_of_input_code()) return;
  const std::optional<StoredLine> line = next_statement_line();
  if (!line) return scanner().make_current(end_of_input_code());

  read_from(*line);
  note_statement(compile_progress().statement_number() + 1);
  compiler().label() = GETLAB(*line);
  if (label_error(compiler().label()) != CompileError::none) {
    compiler().statement_line() = 0;
    // The error is not raised here: the statement ends as usual, and the next advance reports the
    // label instead of reading on.
    label_refused() = 1;
    return end_statement();
  }
  compiler().statement_line() = line->id();
  next_statement_character();
}

std::optional<StoredLine> first_statement_line() {
  const bool unlabelled = scanner().fortran_mode() == FortranMode::unlabelled;
  const Word tag = unlabelled ? StoredLine::kUnlabelledTag : StoredLine::kLabelledTag;
  compile_progress().line_number() = 1;
  for (const StoredLine line : Chain<StoredLine>{scanner().stored_line()}) {
    if (line.tag() == tag) {
      if (line.holds_statement()) return line;
      ++compile_progress().line_number();
    }
    // Lines passed over are unlocked, but the one returned is not.
    DMS_UNLOCK(line.id());
  }
  return std::nullopt;
}

TextStart fail(CompileError error) {
  compile_progress().error() = error;
  return TextStart::ended;
}

/// The compiler enters the labels of later statements itself.
TextStart enter_first_label(const StoredLine& line) {
  const Word label = compiler().label() = GETLAB(line);
  if (const CompileError error = label_error(label); error != CompileError::none) return fail(error);
  if (label == 0) return TextStart::ready;

  compiler().first_labelled_line() = line.id();
  if (IU_IADSLB(label, kLabelDefinition, kPlainLabel, 0, word_at(compiler().code_location())) ==
      kLabelClash) {
    return TextStart::label_clash;
  }
  compiler().first_label() = label;
  // Cleared because this label has just been entered.
  compiler().label() = 0;
  return TextStart::ready;
}

/// A line too short to reach the statement field may be continued by the very next one.
std::optional<StoredLine> direct_continuation(const StoredLine& line) {
  // The link is checked before a line is made from it. Unlike take_continuation, this does not
  // look past a comment.
  if (!names_record(line.next())) return std::nullopt;
  const StoredLine next{line.next()};
  if (next.tag() != line.tag() || next.is_comment() || !next.is_continuation()) return std::nullopt;
  return next;
}

TextStart begin_first_statement(StoredLine line) {
  const ScannerState state = scanner();
  for (bool continued = false;; continued = true) {
    read_from(line);
    // Repeated for each line taken, after the line number has gone up, so statement 1 is noted at
    // the line where its text is finally found.
    note_statement(1);
    // Only the very first line is tested, since the lines reached by a later pass are
    // continuations by design.
    if (!continued && line.is_continuation()) return fail(CompileError::begins_with_continuation);
    if (const TextStart start = enter_first_label(line); start != TextStart::ready) return start;

    if (state.last_column() >= StoredLine::kStatementColumn) {
      // Takes the first column as it stands and moves on; a point here is not tried as an
      // operator.
      state.make_current(code_in_column(state.column()++));
      return TextStart::ready;
    }
    const std::optional<StoredLine> next = direct_continuation(line);
    if (!next) {
      state.make_current(end_of_line_code());
      return TextStart::ready;
    }
    if (next->has_label_on_continuation()) return fail(CompileError::label_on_continuation);
    DMS_UNLOCK(line.id());
    ++compile_progress().line_number();
    line = *next;
  }
}

void begin_expression() {
  const ScannerState state = scanner();
  const Record text{state.stored_line()};
  state.text_location() = text.location();
  // The end that was set beforehand is kept within the characters that the record can hold.
  state.last_column() = std::min(state.last_column(), text.size() * kCharactersPerWord);
  state.column() = 1;
  next_statement_character();
}

}  // namespace

TextStart begin_fortran_text() {
  const ScannerState state = scanner();
  if (state.column() == kTextUsedUp) return TextStart::ended;
  // A location other than 0 means that the text has been begun, and a repeated call must not start
  // it over. It has to be 0 before a new text.
  if (state.text_location() != 0) return TextStart::ready;

  label_refused() = 0;
  state.drops_current() = 0;
  state.make_current(end_of_input_code());  // Stays if the text cannot be begun.
  if (state.fortran_mode() == FortranMode::expression) {
    begin_expression();
    return TextStart::ready;
  }
  if (const std::optional<StoredLine> line = first_statement_line()) return begin_first_statement(*line);
  state.column() = kTextUsedUp;
  return TextStart::ended;
}

void advance_in_fortran(Word* text) {
  const ScannerState state = scanner();
  // Tested before anything is stored or read, so a refused label stops the text at this point on
  // every call until a new text is begun.
  if (label_refused() == 1) {
    const bool unlabelled = state.fortran_mode() == FortranMode::unlabelled;
    compile_progress().error() = unlabelled ? CompileError::label_not_allowed : CompileError::bad_label;
    return;
  }
  // The current character is stored first, because fetching the next one overwrites it.
  store_current(text);
  if (state.column() == kStatementEnded) {
    begin_next_statement();
  } else {
    next_statement_character();
  }
}

}  // namespace flowdeck
