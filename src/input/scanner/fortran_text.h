/// Stored lines of in-line Fortran, and the words in which the engine's compiler follows them.
#pragma once

#include "input/scanner/state.h"
#include "shared/record.h"

namespace flowdeck {

struct StoredLine : Link {
  static constexpr Word kHeaderWords = 4;
  static constexpr Word kUnlabelledTag = -1;
  static constexpr Word kLabelledTag = -2;
  static constexpr Word kLastLabelColumn = 5;
  static constexpr Word kContinuationColumn = 6;
  static constexpr Word kStatementColumn = 7;
  static constexpr Word kLastColumn = 72;

  using Link::Link;
  /// The lines of one text share a negative tag.
  Word& tag() const { return word(2); }
  std::span<Word> text() const { return words(kHeaderWords, size() - kHeaderWords); }
  Word text_location() const { return location() + kHeaderWords; }
  Word length() const { return std::ssize(text()) * kCharactersPerWord; }

  // The engine stores the text in the run's character set, as the scanner reads it.

  /// Blank beyond the line's end.
  Word column(Word number) const {
    return number <= length() ? code_at(text().data(), number) : scanner().blank();
  }
  bool is_blank(Word first, Word last) const {
    while (first <= last && column(first) == scanner().blank()) ++first;
    return first > last;
  }

  bool is_comment() const { return scanner().class_of(column(1)) == CharacterClass::letter_c; }
  bool holds_statement() const { return !is_comment() && !is_blank(2, length()); }
  bool is_continuation() const { return column(kContinuationColumn) != scanner().blank(); }
  bool has_label_on_continuation() const { return !is_blank(3, kLastLabelColumn); }
};

enum class CompileError : Word {
  none = 0,
  label_defined_twice = 35,
  begins_with_continuation = 36,
  label_on_continuation = 41,
  reference_against_definition = 42,
  references_differ = 43,
  bad_label = 78,
  label_not_allowed = 79,
  definition_against_reference = 82,
  label_flags_differ = 83,
};

struct CompileProgress : Words {
  using Words::Words;
  CompileError& error() const { return field<CompileError>(3); }
  bool failed() const { return error() != CompileError::none; }
  Word& line_number() const { return word(21); }
  /// The location of a table with the line number of each statement; 0 for none.
  Word& statement_lines() const { return word(22); }
  Word& statement_number() const { return word(24); }
};
inline CompileProgress compile_progress() { return CompileProgress{ZREP_CMPERR}; }

struct CompilerState : Words {
  using Words::Words;
  /// The location of the word that a label's definition records.
  Word& code_location() const { return word(1); }
  Word& label_table() const { return word(15); }
  Word& label_table_location() const { return word(16); }
  Word& label() const { return word(17); }
  Word& statement_line() const { return word(27); }
  Word& first_labelled_line() const { return word(28); }
  Word& first_label() const { return word(29); }
};
inline CompilerState compiler() { return CompilerState{DMS_INTRPT}; }

/// 1 from a statement with a label that it may not have until the next text.
inline Word& label_refused() { return IU_VOSKAT[0]; }
inline Word& line_with_bad_label() { return IU_BADLAB[0]; }

// Arguments of IU_IADSLB
inline constexpr Word kLabelDefinition = 0;
inline constexpr Word kLabelReference = 1;
inline constexpr Word kPlainLabel = -1;
inline constexpr Word kFlaggedLabel = 1;  ///< The one kind that carries a flag.
inline constexpr Word kLabelClash = -1;

}  // namespace flowdeck
