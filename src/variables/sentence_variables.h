/// Variables that the input language itself addresses: the value entered for keyword VARIABLE of sentence
/// SENTENCE of the object's paragraph, for the IDs ID1 to ID3 and the element ELEMENT.
#pragma once

#include "variables/resolution.h"

namespace flowdeck {

/// Where GENVAR looks for the sentence and the value.
struct SentenceAddress {
  /// The description's row of the SENTENCE keyword; VARIABLE, ELEMENT and the IDs follow it.
  Word sentence_row = 2;
  /// A private copy of the paragraph's sentence table, which GENVAR may consume (and then sets to 0).
  Word primary_table = 0;
  /// A second sentence table, or 0. Positions found in it are shifted by the two words below.
  Word secondary_table = 0;
  Word integer_shift = 0;
  Word real_shift = 0;
  /// The sentence when the description names none: a row of the first table, or minus a row of the second.
  Word default_sentence = 1;
  /// The object's layout vector: its first word, L(1).
  Word* layout = nullptr;
  Word object = 0;
};

/// What GENVAR found.
struct SentenceResult {
  Word area = 0;  ///< 1 integer, 2 real; -1 for a stream named in a list (type 18).
  Word offset = 0;
  Word units_type = 0;
  Word error = 0;        ///< 1 after a rejection, whose message is out.
  Word designation = 0;  ///< A 26-word record that names the variable for reports.
  Word element_count = 1;
  Word result_flag = 0;
};

/// Resolves a sentence-addressed variable of the resolution's description.
SentenceResult GENVAR(const Resolution& resolution, SentenceAddress& address);

/// A variable of an object's paragraph, as most object families address it.
struct SentenceCall {
  /// The code or ID of the paragraph's sentence table, and of a second one or 0.
  Word table = 0;
  Word second_table = 0;
  Word integer_shift = 0;
  Word real_shift = 0;
  Word default_sentence = 1;
  Word sentence_row = 2;
  Word object = 0;
  /// The object's integer word at which its layout vector begins. Integer offsets count from the record.
  Word data_start = 0;
};

/// Runs GENVAR over copies of the tables, then finds the user's unit. A rejection has its message out.
Outcome address_by_sentence(Resolution& resolution, const SentenceCall& call);

}  // namespace flowdeck
