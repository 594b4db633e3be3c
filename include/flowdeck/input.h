/// Reading the keyword input: start-up, the scanner, keyword tables, sentences, symbols and readback.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {
extern "C" {

// ---- Start-up and after-input set-up ----

/// Fills the shared tables for the run's character set. Call it once the engine has started, since it reads
/// the engine's settings, and before any other routine of the library; again before a new run. It
/// allocates no record. The databanks it names are placeholders, which a host replaces in UMOD_ITSIZU.
void IU_ITSIZE() noexcept;

/// Call it once the whole input is translated. It fills the heat-exchanger index table, has the engine set
/// up custom models, calls the after-input routine of each listed model, and starts the polymer set-up if
/// the run has polymers.
void IU_MLCINI() noexcept;

// ---- The scanner ----

/// Fills the lookahead window in DMS_SYN from `first_slot` (0 to 4) on, closing the gaps that the parser
/// left by blanking an item's first text word. Items come from the push-back record first, then from the
/// scanner. A text of more than 64 characters lies in a record, which whoever consumes the item frees.
void IU_GETITM(const Word& first_slot) noexcept;

/// Takes free text: what the window holds between its first delimiter and the next, then, unless the window
/// reaches a paragraph word, the input lines that are empty or begin with a blank or a semicolon (but not
/// with ;PFS). The caller owns the chain of records (word 0 the next, then text); 0 for none.
void IU_RDLEXP(Word& first_record) noexcept;

/// Scans one item of keyword input or in-line Fortran into `text`, of `capacity` words; a longer item is cut,
/// and with no room at all its text is dropped. Types: -2 error, -1 nothing, 0 blanks, 1 word, 2 long word or
/// quoted text, 3 integer, 4 and 5 real without and with exponent, 6 word in column 1 or end of input, 7
/// whole line, 8 skipped text, 9 delimiter, 11 units, 12 quoted text in Fortran, 13 malformed number. A
/// number gives both `integer` and `real`, except that a real beyond 32 bits leaves `integer` as it was.
/// `length` counts the characters stored; `line_number` and `level` are those of the line where the item
/// began. The first call reads the first line of the input unit in DMS_FLES word 15. Once an in-line Fortran
/// text has begun, a compile error that is still set gives the end of the input. An error item's first text
/// word is never blank, so that the window does not take it for an empty slot.
void IU_NXTITM(const Word& capacity, Word& type, Word* text, Word& length, Word& integer, Real& real,
               Word& line_number, Word& level) noexcept;

/// Adds the scanner's current character to the item's `text` and makes the next one current. In in-line
/// Fortran it may set a compile error (ZREP_CMPERR word 3) instead.
void IU_RCHLEX(Word* text) noexcept;

/// Switches the scanner to in-line Fortran (1 a text record, 2 statements, 3 statements with labels) or back
/// to keyword input (0); in in-line Fortran the signs and the comma are delimiters. A text begins when
/// DMS_LEX word 539 names its first record, word 540 is 0 and, in mode 1, word 546 holds its length. Mode -1
/// makes the underscore a letter, and -2 undoes that.
void IU_TOPUNC(const Word& mode) noexcept;

/// The upper case of an ASCII letter; any other code as it is.
Word IU_ICHUPP(const Word& code) noexcept;

/// Finds the token of `line` after `position`: `start` is its first column (0 for none) and `position`
/// becomes its last. `quote` carries the code of a quote that is still open from line to line, else 0.
void IU_ANXTOK(const char* line, Word& start, Word& position, Word& quote, std::size_t length) noexcept;

/// Enters the definition (`use` 0) or a reference (1) of a statement label in the table of DMS_INTRPT words
/// 15 and 16. Kind 1 records `flag`; a definition of another kind records `line`. Returns the entry's
/// number; -1 for a clash, whose code goes to ZREP_CMPERR word 3, and for a known label whenever that word
/// holds an error from before.
Word IU_IADSLB(const Word& label, const Word& use, const Word& kind, const Word& flag,
               const Word& line) noexcept;

/// 1 when the chain of stored Fortran lines has a COMMON statement or an include line, else 0.
Word IU_HASCMNT(const Word& first_line) noexcept;

// ---- Keyword tables ----

/// Makes the sentence table with `code` the current paragraph's (DMS_TABLES word 1), which keeps it until the
/// next different request. Code 0 stands for no table. The codes -1 to -7 ask for the table of the model
/// named by `first`, and -101 to -111 for that of the model named by `second`: 1 block, 2 substream
/// attribute, 3 stream attribute, 4 cost block, 5 utility, 6 convergence, 7 economic evaluation, 8 reaction,
/// 9 objective, 10 controller, 11 equipment. The sentences common to all models of the kind come first.
/// Except for kind 7, the name's first two words become the model's row and 0. `error` is 1 after an unknown
/// model has been reported, else 0.
void IU_GSKWTN(const Word& code, Name& first, Packed<4>& second, Word& error) noexcept;

/// Reads a sentence's keyword table; `table` receives its ID (0: none), and the caller releases it. The codes
/// -1 to -8 choose the table by `first`, and -101 to -108 (but not -107) by `second`:
/// - 1: a substream. A number or a keyword in its place becomes "MIXED" and stays in the window; anything
///   else is reported and gets -1 in its first word.
/// - 2, 3, 4, 7: a substream, by its physical type.
/// - 5, 6: a stream attribute, a substream attribute.
/// - 8: a variable type, which becomes its row and 0.
///
/// With `consume` not 0, the current item is consumed once a table is found. Any other negative code is
/// reported and leaves `table` as it was.
void IU_GTKWTN(const Word& code, Name& first, Name& second, Word& table, const Word& consume) noexcept;

/// 1 when the one-word keyword is in the list that IU_SMNTIC names, else 0.
Word IU_ICKPKW(const Word& keyword) noexcept;
/// The first row of the paragraph table with `key` in its column 4; 0 when there is none.
void IU_IPKWSN(const Word& key, Word& row) noexcept;
/// The first row of the table with that ID that has `name` in its column 1; 0 when there is none.
void IU_BULIN(const Word& table, const Name& name, Word& row) noexcept;
/// The row of UOM among the keywords that describe a variable of a type, which is given as its row of the
/// variable-type table (DMS_TABLES word 18); 0 when there is none. Only a keyword's first word is compared.
Word IU_IUOM(const Word& variable_type) noexcept;
/// The number of keywords that describe a variable of that type, and the row of UOM among them (0: none).
void IU_VTTKW(const Word& variable_type, Word& keyword_count, Word& units_row) noexcept;

// ---- Storing, packing and releasing sentences ----

/// Folds every sentence that repeats an earlier one (same keyword, same leading IDs) into it: keyword by
/// keyword, the last value entered wins. Takes the paragraph's location, not its ID. Packed sentences, and
/// those without integer values, are left alone.
void IU_PACKS0(const Word& paragraph_location) noexcept;

/// As IU_PACKS0, but sentences whose number is among the `count` words of `kept_apart` are not folded.
void IU_PACS0N(const Word& paragraph_location, const Word& count, const Word* kept_apart) noexcept;

/// Mode 1 packing: the sentences with one keyword and the same leading IDs become one, in which each
/// tertiary keyword holds a vector with an entry per sentence entered: for a list keyword a count and the
/// record of its values, for any other the first value only (the empty value where none was entered).
/// Sentences of mode 0, and those packed already, stay as they are.
/// The caller puts the number of the others in word 1035 of DMS_SYN, which is counted down. A faulty data
/// type is reported and ends the packing; that word is then not 0, and IU_FCFI can still release the
/// paragraph.
void IU_PAKSEN(const Word& paragraph) noexcept;

/// Builds a packed paragraph of the current sentence table from arrays; the caller releases it with IU_FCFI.
/// `number`, `identity` and `creator_word` go into its header. Each entry, of `entry_width` words, gives one
/// sentence (indices count from 1):
///   1  the sentence's row in the table
///   2  where its descriptors begin in `integers`, from the base; each is the index of a value row's array
///   3  the number of rows after the ID rows
///   4  the base, an index into `integers`
///   5  the element of those arrays, and the sentence's ID; a negative one skips the entry
///   6  0: no descriptors; values lie in row order from the base in `integers` and from word 5 in `reals`
///      2: the ID is that element of the list whose index stands at the base
///      5: the element splits by the period into a first ID and a place in that list for the second
///      any other: the ID is the element itself
///   7  the period
/// A list row's element is a count and the index of the first value. Streams whose second data type is 1 or
/// 2 are looked up in the first or second translation.
void IU_PARFAK(const Word& entry_count, const Word* integers, const Real* reals, const Word* entries,
               const Word& entry_width, const Word& number, const Packed<4>& identity,
               const Word& creator_word, Word& paragraph_id, const Word&, const Word* first_translation,
               const Word&, const Word* second_translation) noexcept;

/// Frees a sentence, packed or not, and the records that it owns. `table` is its keyword table, which stays.
void IU_FRESNT(const Word& sentence, const Word& table) noexcept;

/// Frees a paragraph with its sentences, releases their keyword tables and sets `paragraph_id` to 0.
void IU_FCFI(Word& paragraph_id) noexcept;

// ---- Reading sentences into value records ----

/// Gathers sentences of the current paragraph into an integer and a real record, laid out by the keyword
/// tables alone. Call it with `phase` 1 to begin, 2 for each sentence, and 3 to receive the two records,
/// which the caller then owns; one such pass runs at a time. Any other phase only clears `status`; the sixth
/// argument is not read.
///
/// In phase 2, `sentence` is the stored sentence (0: not entered, so defaults apply), packed by IU_PAKSEN
/// unless `mode` is 0; `table` is its keyword table and `sentence_number` its row among the paragraph's
/// sentences. Its integers are converted in place and its text records pass to the results. `context`
/// is the object that labels and symbols refer to, or 0. `status` is 2 when the sentence failed, which leaves
/// its words incomplete, and otherwise 0.
///
/// `merge` 1 starts from the results of an earlier pass, which lie at the locations `earlier_integers` and
/// `earlier_reals` and are not changed; 0 does not. Add 2 to keep listed IDs in the order entered.
void IU_GENSEN(const Word& phase, Word& status, const Word& sentence, const Word& mode, const Word& table,
               const Word&, const Word& sentence_number, const Word& context, Word& integers,
               Word& integer_location, Word& integer_length, Word& reals, Word& real_location,
               Word& real_length, const Word& merge, const Word& earlier_integers,
               const Word& earlier_reals) noexcept;

/// Runs a whole pass of IU_GENSEN over the sentences `first` to `last` (IMISS: from the first, to the last)
/// of the paragraph with that ID, entered or not. The caller owns the two records. With `status` 2 a sentence
/// failed, all six results are 0 and only the paragraph is left to release.
void IU_CALGEN(const Word& first, const Word& last, const Word& paragraph, const Word& context,
               const Word& merge, const Word& earlier_integers, const Word& earlier_reals, Word& integers,
               Word& integer_location, Word& integer_length, Word& reals, Word& real_location,
               Word& real_length, Word& status) noexcept;

/// Reserves `wanted` more words in a growing record (`kind` 1 integer, 2 real) and gives the `offset`, from
/// 0, of the first. `phase` 1 creates the record beforehand, for the caller to free. The caller keeps `id`,
/// `location`, `capacity` and `used` between calls.
void IU_DYNALC(const Word& phase, const Word& kind, Word& id, Word& location, Word& offset,
               const Word& wanted, Word& capacity, Word& used) noexcept;

/// Fills in the values that are IMISS. Rule 3 repeats the value before and rule 4 counts up from it, both
/// starting at 1; rule 5 leaves them; any other stores the default. Rule 1 also reports each as required for
/// `keyword` and gives `status` 1; otherwise `status` is 0.
void IU_DEFINT(Word* values, const Word& count, const Word& default_value, const Word& default_rule,
               const Keyword& keyword, Word& status) noexcept;

/// `result` is -1 when two of the `integers` (`kind` 0) or of the `reals` are exactly equal, else 0.
void IU_CHKDUP(const Word& count, const Word* integers, const Real* reals, const Word& kind,
               Word& result) noexcept;

// The next three take the paragraph's location in the store, not its ID, and the sentence's row in the
// current sentence table.

/// Takes the text record out of a paragraph's description sentence, for the caller to own; 0 when there is
/// none. Releasing the paragraph leaves it alone.
void IU_BDESPR(const Word& paragraph_location, const Word& sentence_number, Word& description) noexcept;

/// Stores the routine names of a SUBROUTINE sentence, or their defaults, among the names of the block
/// record at `block_location`. A name that was not entered is reported unless its row's default rule is 2.
void IU_BSUBPR(const Word& paragraph_location, const Word& sentence_number,
               const Word& block_location) noexcept;

/// Likewise for a user model: checks up to five rows, and leaves the last one's name in the two words at
/// the store location `name_location`.
void IU_PSUBPR(const Word& paragraph_location, const Word& sentence_number,
               const Word& name_location) noexcept;

// ---- Finding objects by name ----

// The finders report nothing, and give 0 for a name that is absent. IU_FI... take a plain ID; IU_FH... take
// `word_count` text words, which may be a dotted path such as H1.B1. Both search from the current level.
// A `status` is the directory's scratch word.

/// Finds a block-like object of any kind, and gives its record's kind word (0 when there is no record). A
/// reserved name such as ALL gives its negative code. `search` 0 tries each of these in turn, 1 to 13 only
/// that one, and any other value blocks only: 1 block, 2 cost block, 3 entry of the flat utility directory,
/// 4 calculator, 5 transfer and 6 convergence block, 7 utility of the top level, 8 sensitivity and 9 balance
/// block, 10 regression, 11 pressure-relief block, 12 measurement, 13 controller.
void IU_FHABL2(const Word& search, const Word* name, const Word& word_count, Word& id, Word& kind) noexcept;
/// IU_FHABL2 for a plain ID.
void IU_FIABL2(const Word& search, const Name& name, Word& id, Word& kind) noexcept;
/// IU_FHABL2 over all kinds.
void IU_FHABLK(const Word* name, const Word& word_count, Word& id, Word& kind) noexcept;
/// IU_FHABL2 over all kinds, for a plain ID.
void IU_FIABLK(const Name& name, Word& id, Word& kind) noexcept;
/// Finds the block-like object that owns a dotted name such as H1.B1.BLK.TEMP: the one named by the longest
/// leading part, up to ".BLK."; only the first 80 characters of `text` are read. With `ends` above 0 a
/// stream of a part that names no such object stands for its source block (1) or its destination block (2),
/// or for its other end when it has none there.
void IU_FHVBL2(const Word& search, const char* text, const Word& ends, Word& id, Word& kind,
               std::size_t length) noexcept;

/// Finds a byproduct.
void IU_FIBYPR(const Name& name, Word& id) noexcept;
/// Finds a cost block.
void IU_FICBLK(const Name& name, Word& id) noexcept;
/// Finds a cost block by its path.
void IU_FHCBLK(const Word* name, const Word& word_count, Word& id, Word& status) noexcept;
/// Finds a convergence block.
void IU_FICONV(const Name& name, Word& id) noexcept;
/// Finds a convergence block by its path.
void IU_FHCONV(const Word* name, const Word& word_count, Word& id) noexcept;
/// Finds a cost section.
void IU_FICSEC(const Name& name, Word& id) noexcept;
/// Finds a calculator block.
void IU_FIIPB(const Name& name, Word& id) noexcept;
/// Finds a transfer block.
void IU_FIITB(const Name& name, Word& id) noexcept;
/// Finds an optimization.
void IU_FIOPT(const Name& name, Word& id) noexcept;
/// Finds an optimization by its path.
void IU_FHOPT(const Word* name, const Word& word_count, Word& id, Word& status) noexcept;
/// Finds a product.
void IU_FIPROD(const Name& name, Word& id) noexcept;
/// Finds a raw material.
void IU_FIRAWM(const Name& name, Word& id) noexcept;
/// Finds a waste.
void IU_FIWAST(const Name& name, Word& id) noexcept;
/// Finds a sensitivity block.
void IU_FISENV(const Name& name, Word& id) noexcept;
/// Finds a sequence.
void IU_FISEQ(const Name& name, Word& id) noexcept;
/// Finds a sequence by its path.
void IU_FHSEQ(const Word* name, const Word& word_count, Word& id, Word& status) noexcept;
/// Finds a data set (`which` 0), a regression (1) or a data set of the second kind (2).
void IU_FIRGR(const Name& name, Word& id, const Word& which) noexcept;
/// IU_FIRGR for a path.
void IU_FHRGR(const Word* name, const Word& word_count, Word& id, const Word& which, Word& status) noexcept;
/// Finds a design spec, or a constraint when `selector` is 2; `error` is 1 when there is none, else 0.
/// `position` is its slot in the spec tables or, with `mode` 1 and a convergence block as `owner`, its place
/// among that block's specs.
void IU_FHSPEC(const Word* name, const Word& word_count, Word& position, const Word& mode, const Word& owner,
               const Word& selector, Word& id, Word& error) noexcept;
/// The position that IU_FHSPEC gives for a plain ID.
void IU_FISPEC(const Name& name, Word& position, const Word& mode, const Word& owner,
               const Word& selector) noexcept;
/// Finds a flowsheet section. The no-ID value gives -3, and a reserved name its negative code.
void IU_FISEC(const Name& name, Word& id) noexcept;
/// Finds a utility. Utilities belong to the top level, whichever level is current.
void IU_FIUT(const Name& name, Word& id) noexcept;

/// Finds a stream attribute.
void IU_FISATR(const Name& name, Word& id) noexcept;
/// Finds a substream attribute.
void IU_FIPATR(const Name& name, Word& id) noexcept;
/// Finds a stream class.
void IU_FISTC(const Name& name, Word& id) noexcept;
/// Finds a reaction set, or else a chemistry, whose ID comes back negated.
void IU_FIRXN(const Name& name, Word& id) noexcept;
/// Finds a property list.
void IU_FIPLID(const Name& name, Word& id) noexcept;
/// The position, from 1, of record `id` in the chain that begins at `first` and is linked through word 0.
void IU_FIPOS(const Word& first, const Word& id, Word& position) noexcept;

/// The position of an assay; -1 for ALL, provided that there are assays.
void IU_FIASSY(const Name& name, Word& position) noexcept;
/// The value stored for a pseudo-component option set.
void IU_FIPCOP(const Name& name, Word& value) noexcept;
/// The position of a pseudo-component property.
void IU_FIPCPR(const Name& name, Word& position) noexcept;
/// The position of a distillation curve type.
void IU_FIDCVT(const Name& name, Word& position) noexcept;
/// The position of a substream type for property sets.
void IU_FISUBS(const Name& name, Word& position) noexcept;
/// The position of a property name, or minus its position among the further names, which are not searched
/// in a session of mode 1 that is not interactive. The first call copies the table of names into a record
/// that the global record keeps.
void IU_FIPROP(const Name& name, Word& position) noexcept;

// ---- Symbols ----

/// Turns a symbol of a data type into what a sentence stores for it: a record ID, a position or a code.
/// `symbol` is 16 text words, padded with blanks; it may be shorter when it ends with a blank word or the
/// no-ID value. An undefined symbol is reported and gives the missing marker (for most types 0 when the
/// message is declined). Type 15 clears `qualifier`. Type 65 gives a new record that holds the name, which
/// the caller owns.
void IU_RDSYM(const Word& data_type, Word& qualifier, const Word* symbol, Word& id) noexcept;
/// Fills `label` with seven blanks and what messages call a symbol of that type; `length` counts both.
void IU_SYMLAB(const Word& data_type, Packed<20>& label, Word& length) noexcept;
/// Converts one value of `word_count` text words (at most 23) for a variable of `object`: an integer, a
/// symbol, or the position of a stream, substream, attribute or subobject within the object. The position
/// of a substream or attribute also replaces the first word of `text`. `status` is 0 on entry and becomes 1
/// for a value that does not fit the object. `variable_type` 50 says that the object is a reaction set.
/// A symbol of type 15 clears `qualifier`, as IU_RDSYM does. Returns `value`.
Word IU_SCNVRT(Word* text, const Word& word_count, const Word& data_type, Word& qualifier, Word& value,
               const Word& object, Word& status, const Word& variable_type) noexcept;

// ---- Directories, lists and chains ----

/// Copies the 38 directory heads of DMS_PRDIR, and sets `count` to 38. Mode 1 restores them from the global
/// record and mode 2 saves them there (all but the last); mode 3 saves only words 31 to 34 and 36; mode 4
/// clears them; mode 5 copies them to `heads` and mode 6 from `heads`. Mode 0 copies nothing.
void IU_SPRDIR(const Word& mode, Word* heads, Word& count) noexcept;

/// Finds the stream that a text record names, as STREAM or LEVEL.STREAM, in or below `container`. `name` must
/// have room for the whole text, and for two words at least; it receives the `word_count` words of the
/// stream's own name. `stream` is 0 when there is none. `level` is 0 for a plain name, and -1 for a level
/// that is not directly in `container`, which is reported. With `report` not 0, so is a stream that its
/// level lacks.
void IU_CNNSTR(const Word& container, const Word& text_record, Word& word_count, Word* name, Word& stream,
               Word& level, const Word& report) noexcept;

/// Searches the first `count` names of record `list` for the name with these two words. `status` is 2 when it
/// is found, at `position` (from 1); otherwise it is 1 and `position` is left alone.
void IU_CHEKST(const Word& first_word, const Word& second_word, const Word& list, const Word& count,
               Word& status, Word& position) noexcept;

/// 1 when the slot of `id` holds a record, whichever that is; else 0.
Word IU_ISBDNO(const Word& id) noexcept;

/// Removes, for each of `names`, the first entry that begins with it from the list in record `id`: a count in
/// word 0, and entries of `width` words from word `offset` on. The record shrinks and `location` follows it.
void IU_NBLCRM(const Word& id, Word& location, const Word& offset, const Word& width, const Word& name_count,
               const Name* names) noexcept;

/// Unlinks the record at `location` from a chain linked backwards through word 0 and forwards through word 1.
/// `tail` and `head` are the owner's words. The record itself is neither changed nor freed.
void IU_RCHAIN(Word& tail, Word& head, const Word& id, const Word& location) noexcept;

// ---- Variable tables and data files ----

// A variable table has a row for each variable: its name, a code, and two dimension labels of two words.
// The variable's size is the product of the labels' element counts; `values`, `value_count` and `context`
// go to IVAB_IVALAB to evaluate them.

/// The code is a sub-table, or 0. Builds a record with a block for each variable that has one, beginning
/// with as many copies of it as fit the first dimension. The caller frees `record`; it and `location` are 0
/// when there is no block. `total` is the sum of all sizes, with or without a sub-table.
void IU_SIZRDR(const Word& table_location, Word& record, Word& location, const Word* values,
               const Word& value_count, const Word& context, Word& total) noexcept;

/// Lays the variables out in four work arrays. The code's tens choose the array (4 and above count as 3),
/// and a last digit of 1 marks integers. Array 3 comes first; arrays 0 to 2 overlay one another after it.
/// Each row's position, counted from 1 in integers or in reals, goes to the store words from
/// `positions_location` on; `total` is the length in words. A row whose first label is 6 times 10^7 (plus a
/// remainder) is no variable: its second word says how many of the next rows share one position.
void IU_WARDR(const Word& table_location, const Word& positions_location, const Word* values,
              const Word& value_count, const Word& context, Word& total) noexcept;

/// The engine calls it when it is done with its data files. It changes nothing.
void IU_CLDFMS() noexcept;

// ---- Readback ----

/// Appends an item to the readback line, which goes to unit 46 when it is full. With `length` above 0 the
/// item is the text of that many characters packed in `value`, without its trailing blanks and quoted where
/// the language needs that; with 0, the integer `*value`; with -1 or -2, `real` as IU_MMDFMT writes it in
/// that form, cut to 12 or 15 characters. A missing number is "*". The type decorates the item:
///
///     0 x     1 (x    2 x)    3 (x)   4  x,   5 "x"   6 'x'   7 x (and no blank after it)
///     8 <x>   9 "x   10 x"   11 /x   12 x/   13 >>x  14 >>>x  15 >>>>x  16 x
///
/// Types 5 and 16 double the double quotes of a text. Type IMISS writes the line out instead.
void IU_MMDOUT(const Word& type, const Word& length, const Word* value, const Real& real) noexcept;

/// Writes a real as input text into 16 characters, left-aligned and padded with blanks: "0.0" for 0, "*" for
/// a missing value, else fixed-point within a range and with an exponent outside it, without needless
/// trailing zeros. Form -1 gives 10 digits and fixed-point from 10^-4 to below 10^6, a positive value one
/// digit more and a range ten times wider each way. Form -2 gives three digits more, a range a hundred
/// times wider, and trims the zeros of an exponent's mantissa too. Any other form is taken as -1.
void IU_MMDFMT(const Real& value, const Word& form, Packed<4>& text) noexcept;

}  // extern "C"
}  // namespace flowdeck
