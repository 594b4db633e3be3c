/// The parser of the example host: from plain text to stored paragraphs.
///
///     BLOCK D1 DRUM                   ; a paragraph begins in column 1, with its ID and its model
///       CONDITIONS 80 <C> PRES=2E5    ; an indented line is a sentence: values in table order, then by
///       keyword
///     BLOCK S1 SPLITTER
///       SHARE 1 0.3 / 2 *             ; a slash repeats the sentence, and an asterisk leaves a value out
///     COMPONENTS WATER / ETHANOL      ; the rest of a heading goes to the paragraph's first sentence
///     CALCULATOR C1
///     F     X = 2                      ; in-line Fortran, where the paragraph takes it
///
/// A keyword that takes a list takes all values up to the next keyword. An ampersand or a slash at the end of
/// a line continues it. Reals are stored in SI units. Bad input gets a message, and reading goes on.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "shared/kinds.h"
#include "shared/records/sentences.h"
#include "shared/scopes.h"

namespace flowdeck::host {

/// Whether a paragraph, by its number and the object its heading names, is to be read; one that is not has
/// been reported, and is skipped before its sentences are read.
using Admission = std::function<bool(Word paragraph_number, const Name& object)>;

/// Reads by the tables of the running engine. There is one scanner, so there is one reader at a time.
class Reader : Scope {
 public:
  explicit Reader(std::string_view text, Word level = 0, Admission admits = {});
  ~Reader();

  /// The next sound paragraph, after mode 1 packing; none at the end of the text. The caller releases it with
  /// IU_FCFI. Its sentence table stays the current one until the next call, and until then what a translator
  /// says of one of its sentences is reported at the sentence's line.
  std::optional<Paragraph> next();
  /// Likewise, but ready for IU_PAKSEN rather than packed.
  std::optional<Paragraph> next_as_entered();
  /// Packs the paragraph returned last, as entered, in mode 1. False when a sentence could not be packed,
  /// which has been reported.
  bool pack(const Paragraph& paragraph) const;

  /// The in-line Fortran of the paragraph returned last, as a chain of stored lines; 0 for none. The lines
  /// keep their columns, with the mark in column 1 blank. The caller frees them with release_chain; lines not
  /// taken are freed by the next call or with the reader.
  Word take_fortran() { return std::exchange(fortran_, 0); }

 private:
  Restored<Ignoring> ignoring_;
  Admission admits_;
  Word fortran_ = 0;
};

}  // namespace flowdeck::host
