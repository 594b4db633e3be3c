/* The library's routines and areas for C callers.
 *
 * The same routines as flowdeck/flowdeck.h declares for C++, with C types. What each routine does, and
 * who owns which record, is said beside its declaration in the C++ header of the same topic, named at the
 * head of each group below.
 *
 * - Every argument is passed by address: a number as `const int64_t*` or `const double*`, a result as
 *   `int64_t*` or `double*`. A literal goes through a variable.
 * - The length of each character argument follows all the other arguments, by value, as `size_t`. Texts
 *   are not terminated by a NUL.
 * - Integers and reals are 8-byte words. A packed text is an array of words of four characters each, then
 *   four blanks: `int64_t name[2]` holds the 8 characters of a name, and a keyword takes 3 words.
 *
 * Link the library and an engine, or the stand-in in its place (standin/standin.h). C++ callers include
 * flowdeck/flowdeck.h instead; the two cannot be included together.
 */
#ifndef FLOWDECK_FLOWDECK_C_H
#define FLOWDECK_FLOWDECK_C_H

#include <stddef.h>
#include <stdint.h>

/* The build's own check compares these declarations with the C++ ones, and so takes them without C
   linkage. */
#if defined(__cplusplus) && !defined(FLOWDECK_C_HEADER_CHECK)
extern "C" {
#endif

/* ==== flowdeck/util.h ====
   Text, numbers and units of measure. */

/* Text and numbers */
int64_t IU_REQ(const double* x, const double* y);
/* The text is changed in place, so it must be writable storage and not a string literal. For `char
   text[8]` pass 8 as `length`: no room is needed for a NUL. */
void IU_STRUPR(char* text, size_t length);
void IU_STRLWR(char* text, size_t length);
void IU_CLRSTR(char* text, size_t length);
/* `text` is not const, so the caller's buffer may be altered as well as measured. `word_length` is
   a result passed by address; the `length` after it is the buffer's own size, passed by value. */
void IU_TRIMSTR(char* text, int64_t* word_length, size_t length);
/* The result comes first and `text` is const, so unlike IU_TRIMSTR this leaves the text as it was.
   The size must be right because no NUL tells the routine where to stop. */
void IU_STRLEN(int64_t* used, const char* text, size_t length);
void IU_PACKSTR(char* text, size_t length);
/* Two character arguments bring two lengths, in the order of the texts. A 20-character buffer and
   a 5-character tail give IU_STRCAT(text, tail, 20, 5). Both lengths are `size_t`, so the compiler
   does not notice if they are swapped. */
void IU_STRCAT(char* text, const char* tail, size_t length, size_t tail_length);
/* From packed words to plain characters. `word_count` goes by address but `length` by value, in
   the same call. At four characters a word, 2 words stand for 8 characters of text. */
void IU_I42STR(const int64_t* words, const int64_t* word_count, char* text, size_t length);
/* The opposite direction to IU_I42STR, with the text now first and const. Sixteen characters fill
   4 words, so `words` then needs 32 bytes, twice the size of the text. */
void IU_STR2I4(const char* text, int64_t* words, const int64_t* word_count, size_t length);
void IU_R82STR(const double* words, const int64_t* word_count, char* text, size_t length);
void IU_STR2R8(const char* text, double* words, const int64_t* word_count, size_t length);
/* The `(void)` matters in C: empty parentheses would, before C23, declare a routine with
   unspecified arguments and leave calls unchecked. */
void IU_CLRSCR(void);

/* Units of measure */
double IU_SI2UU(const double* value, const int64_t* type, const char* unit, size_t unit_length);
/* Has the same argument types as IU_SI2UU, so calling the wrong one of the two compiles silently.
   `value` is const; the converted number is the return value. */
double IU_UU2SI(const double* value, const int64_t* type, const char* unit, size_t unit_length);
/* The two flags are numbers passed by address and have no counterpart in IU_SI2UU and IU_UU2SI. An
   offset matters for units such as temperatures: 10 degrees Celsius is 283.15 K as a temperature
   but 10 K as a difference. */
double IU_UUSIC(const double* value, const int64_t* type, const char* unit, const int64_t* with_offset,
                const int64_t* to_user, size_t unit_length);
void IU_UPPCVI(const int64_t* code, double* value, const int64_t units_set[2]);
/* `label` is 4 words, which is 16 packed characters. `code` and `attempt` are writable too, so
   give them variables whose values may change. The input `quantity` comes after the results. */
void IU_CKLABL(const int64_t* label_record, const int64_t* kind, int64_t* code, int64_t* attempt,
               int64_t label[4], int64_t* found, int64_t* unit, const int64_t quantity[2]);
void IU_UCONDT(const int64_t* row, double* value);
void IU_UNTCOL(int64_t* record);

/* ==== flowdeck/input.h ====
   Reading the keyword input: start-up, the scanner, keyword tables, sentences, symbols and readback. */

/* Start-up and after-input set-up */
void IU_ITSIZE(void);
/* With no arguments and no return value, it can act only on state held outside the call, so what
   matters is when it is called. */
void IU_MLCINI(void);

/* The scanner */
void IU_GETITM(const int64_t* first_slot);
void IU_RDLEXP(int64_t* first_record);
/* `capacity` is the one input; the other seven arguments are written. Supply storage for both
   `integer` and `real` on each call, since the caller cannot know beforehand what kind of item
   comes next. */
void IU_NXTITM(const int64_t* capacity, int64_t* type, int64_t* text, int64_t* length, int64_t* integer,
               double* real, int64_t* line_number, int64_t* level);
void IU_RCHLEX(int64_t* text);
void IU_TOPUNC(const int64_t* mode);
/* The code is an 8-byte word. Copy a `char` into an `int64_t` variable first: passing the address
   of the `char` itself would have the routine read 8 bytes where there is one. */
int64_t IU_ICHUPP(const int64_t* code);
/* `line` is plain characters, not packed words, hence the length at the end. `start`, `position`
   and `quote` are writable and may differ after the call, so do not pass variables whose old
   values are still needed. */
void IU_ANXTOK(const char* line, int64_t* start, int64_t* position, int64_t* quote, size_t length);
int64_t IU_IADSLB(const int64_t* label, const int64_t* use, const int64_t* kind, const int64_t* flag,
                  const int64_t* line);
int64_t IU_HASCMNT(const int64_t* first_line);

/* Keyword tables */
void IU_GSKWTN(const int64_t* code, int64_t first[2], int64_t second[4], int64_t* error);
/* `second` is 2 words here but 4 in IU_GSKWTN. A buffer sized for this routine has 16 bytes, and
   IU_GSKWTN expects 32, so the two cannot share it unless it has the larger size. */
void IU_GTKWTN(const int64_t* code, int64_t first[2], int64_t second[2], int64_t* table,
               const int64_t* consume);
/* The pointer carries no size, but a keyword takes 3 words, so the argument should lead to 24
   bytes holding 12 packed characters, not to a 2-word name. */
int64_t IU_ICKPKW(const int64_t* keyword);
void IU_IPKWSN(const int64_t* key, int64_t* row);
void IU_BULIN(const int64_t* table, const int64_t name[2], int64_t* row);
int64_t IU_IUOM(const int64_t* variable_type);
void IU_VTTKW(const int64_t* variable_type, int64_t* keyword_count, int64_t* units_row);

/* Storing, packing and releasing sentences */
void IU_PACKS0(const int64_t* paragraph_location);
void IU_PACS0N(const int64_t* paragraph_location, const int64_t* count, const int64_t* kept_apart);
void IU_PAKSEN(const int64_t* paragraph);
/* Thirteen arguments, of which `paragraph_id` is the only one written. The tenth and twelfth have
   no name but still hold their places, so an address must be passed for each. */
void IU_PARFAK(const int64_t* entry_count, const int64_t* integers, const double* reals,
               const int64_t* entries, const int64_t* entry_width, const int64_t* number,
               const int64_t identity[4], const int64_t* creator_word, int64_t* paragraph_id, const int64_t*,
               const int64_t* first_translation, const int64_t*, const int64_t* second_translation);
void IU_FRESNT(const int64_t* sentence, const int64_t* table);
/* The id is writable here, unlike the const `sentence` of IU_FRESNT, so pass a variable and read
   it again afterwards; keep a copy if the old number is still needed. */
void IU_FCFI(int64_t* paragraph_id);

/* Reading sentences into value records */
void IU_GENSEN(const int64_t* phase, int64_t* status, const int64_t* sentence, const int64_t* mode,
               const int64_t* table, const int64_t*, const int64_t* sentence_number, const int64_t* context,
               int64_t* integers, int64_t* integer_location, int64_t* integer_length, int64_t* reals,
               int64_t* real_location, int64_t* real_length, const int64_t* merge,
               const int64_t* earlier_integers, const int64_t* earlier_reals);
/* `merge` and the two `earlier_` arguments stand before the results here, but after them in
   IU_GENSEN. An argument list copied from one routine to the other would therefore be wrong, and
   with plain non-const variables the compiler would accept much of it. */
void IU_CALGEN(const int64_t* first, const int64_t* last, const int64_t* paragraph, const int64_t* context,
               const int64_t* merge, const int64_t* earlier_integers, const int64_t* earlier_reals,
               int64_t* integers, int64_t* integer_location, int64_t* integer_length, int64_t* reals,
               int64_t* real_location, int64_t* real_length, int64_t* status);
/* Only `phase`, `kind` and `wanted` are const. `id`, `location`, `offset`, `capacity` and `used`
   may all change, so after a call use the new values and not copies taken before it. */
void IU_DYNALC(const int64_t* phase, const int64_t* kind, int64_t* id, int64_t* location, int64_t* offset,
               const int64_t* wanted, int64_t* capacity, int64_t* used);
/* `values` is written in place and holds `count` words. `keyword` is 3 words, or 12 packed
   characters, so a 2-word name is too short to pass here. */
void IU_DEFINT(int64_t* values, const int64_t* count, const int64_t* default_value,
               const int64_t* default_rule, const int64_t keyword[3], int64_t* status);
/* Both value arrays are const, so duplicates are reported and not removed: the answer comes back
   only in `result`. */
void IU_CHKDUP(const int64_t* count, const int64_t* integers, const double* reals, const int64_t* kind,
               int64_t* result);
void IU_BDESPR(const int64_t* paragraph_location, const int64_t* sentence_number, int64_t* description);
void IU_BSUBPR(const int64_t* paragraph_location, const int64_t* sentence_number,
               const int64_t* block_location);
void IU_PSUBPR(const int64_t* paragraph_location, const int64_t* sentence_number,
               const int64_t* name_location);

/* Finding objects by name */
void IU_FHABL2(const int64_t* search, const int64_t* name, const int64_t* word_count, int64_t* id,
               int64_t* kind);
/* Takes a fixed name of 2 words where IU_FHABL2 takes a word count. The name FLASHING is packed as
   FLAS and HING, each followed by four blanks. A 12-character name needs 3 words and so has to go
   to IU_FHABL2 with a count of 3. */
void IU_FIABL2(const int64_t* search, const int64_t name[2], int64_t* id, int64_t* kind);
void IU_FHABLK(const int64_t* name, const int64_t* word_count, int64_t* id, int64_t* kind);
void IU_FIABLK(const int64_t name[2], int64_t* id, int64_t* kind);
/* The name comes as plain characters here, not packed words, so this lookup has a trailing length
   while its neighbours have none. */
void IU_FHVBL2(const int64_t* search, const char* text, const int64_t* ends, int64_t* id, int64_t* kind,
               size_t length);
void IU_FIBYPR(const int64_t name[2], int64_t* id);
void IU_FICBLK(const int64_t name[2], int64_t* id);
/* Returns a status beside the id, as do IU_FHOPT, IU_FHSEQ and IU_FHRGR. IU_FHCONV has no status
   and IU_FHABLK returns a kind in that place, so check each declaration and do not go by the
   pattern of the names. */
void IU_FHCBLK(const int64_t* name, const int64_t* word_count, int64_t* id, int64_t* status);
void IU_FICONV(const int64_t name[2], int64_t* id);
void IU_FHCONV(const int64_t* name, const int64_t* word_count, int64_t* id);
void IU_FICSEC(const int64_t name[2], int64_t* id);
void IU_FIIPB(const int64_t name[2], int64_t* id);
void IU_FIITB(const int64_t name[2], int64_t* id);
void IU_FIOPT(const int64_t name[2], int64_t* id);
void IU_FHOPT(const int64_t* name, const int64_t* word_count, int64_t* id, int64_t* status);
void IU_FIPROD(const int64_t name[2], int64_t* id);
void IU_FIRAWM(const int64_t name[2], int64_t* id);
void IU_FIWAST(const int64_t name[2], int64_t* id);
void IU_FISENV(const int64_t name[2], int64_t* id);
void IU_FISEQ(const int64_t name[2], int64_t* id);
void IU_FHSEQ(const int64_t* name, const int64_t* word_count, int64_t* id, int64_t* status);
void IU_FIRGR(const int64_t name[2], int64_t* id, const int64_t* which);
/* The input `which` stands between the two results, `id` and `status`. All three are integer
   addresses, so a call with `which` and `status` swapped can compile when the variables are not
   const. */
void IU_FHRGR(const int64_t* name, const int64_t* word_count, int64_t* id, const int64_t* which,
              int64_t* status);
void IU_FHSPEC(const int64_t* name, const int64_t* word_count, int64_t* position, const int64_t* mode,
               const int64_t* owner, const int64_t* selector, int64_t* id, int64_t* error);
/* Shares the first five kinds of argument with IU_FHSPEC apart from the word count, but gives back
   only `position`. A caller that needs the id or an error code has to use IU_FHSPEC. */
void IU_FISPEC(const int64_t name[2], int64_t* position, const int64_t* mode, const int64_t* owner,
               const int64_t* selector);
void IU_FISEC(const int64_t name[2], int64_t* id);
void IU_FIUT(const int64_t name[2], int64_t* id);
void IU_FISATR(const int64_t name[2], int64_t* id);
void IU_FIPATR(const int64_t name[2], int64_t* id);
void IU_FISTC(const int64_t name[2], int64_t* id);
void IU_FIRXN(const int64_t name[2], int64_t* id);
void IU_FIPLID(const int64_t name[2], int64_t* id);
/* The id is an input here, while the lookups above return it. Since this routine turns an id into
   a position, treat the two as different numbers and do not pass one where the other is asked for. */
void IU_FIPOS(const int64_t* first, const int64_t* id, int64_t* position);
/* Gives a position, not an id, as do several of the lookups that follow. Name the receiving
   variable accordingly, so that it does not end up in a call that wants an id. */
void IU_FIASSY(const int64_t name[2], int64_t* position);
void IU_FIPCOP(const int64_t name[2], int64_t* value);
void IU_FIPCPR(const int64_t name[2], int64_t* position);
void IU_FIDCVT(const int64_t name[2], int64_t* position);
void IU_FISUBS(const int64_t name[2], int64_t* position);
void IU_FIPROP(const int64_t name[2], int64_t* position);

/* Symbols */
void IU_RDSYM(const int64_t* data_type, int64_t* qualifier, const int64_t* symbol, int64_t* id);
/* `label` must have room for all 20 words, 160 bytes for 80 packed characters, however short the
   label turns out to be; `length` is returned separately. */
void IU_SYMLAB(const int64_t* data_type, int64_t label[20], int64_t* length);
/* `text` is not const although it is the material to convert, so copy it first if it is needed
   unchanged. Results come by several ways at once: the return value, `value`, `status` and
   possibly `qualifier`. */
int64_t IU_SCNVRT(int64_t* text, const int64_t* word_count, const int64_t* data_type, int64_t* qualifier,
                  int64_t* value, const int64_t* object, int64_t* status, const int64_t* variable_type);

/* Directories, lists and chains */
void IU_SPRDIR(const int64_t* mode, int64_t* heads, int64_t* count);
void IU_CNNSTR(const int64_t* container, const int64_t* text_record, int64_t* word_count, int64_t* name,
               int64_t* stream, int64_t* level, const int64_t* report);
void IU_CHEKST(const int64_t* first_word, const int64_t* second_word, const int64_t* list,
               const int64_t* count, int64_t* status, int64_t* position);
int64_t IU_ISBDNO(const int64_t* id);
void IU_NBLCRM(const int64_t* id, int64_t* location, const int64_t* offset, const int64_t* width,
               const int64_t* name_count, const int64_t* names);
/* The tail comes before the head, and both are writable because either end of a chain may change.
   Pass the variables that hold the ends, not copies, or the change is lost. */
void IU_RCHAIN(int64_t* tail, int64_t* head, const int64_t* id, const int64_t* location);

/* Variable tables and data files */
void IU_SIZRDR(const int64_t* table_location, int64_t* record, int64_t* location, const int64_t* values,
               const int64_t* value_count, const int64_t* context, int64_t* total);
/* Both locations are const here, so the storage they point to has to exist before the call.
   IU_SIZRDR differs in this: it hands a record and a location back to its caller. */
void IU_WARDR(const int64_t* table_location, const int64_t* positions_location, const int64_t* values,
              const int64_t* value_count, const int64_t* context, int64_t* total);
void IU_CLDFMS(void);

/* Readback */
void IU_MMDOUT(const int64_t* type, const int64_t* length, const int64_t* value, const double* real);
/* The result is 4 packed words, 16 characters in 32 bytes. It is not a `char` buffer, so it has to
   be unpacked before it is printed as C text. */
void IU_MMDFMT(const double* value, const int64_t* form, int64_t text[4]);

/* ==== flowdeck/streams.h ====
   Streams, their classes and attributes, components and property options. */

/* STREAM paragraphs */
void IU_SDSMPR(const int64_t*, const int64_t* mode, const int64_t*, int64_t* paragraph);
/* `vector` is the only argument that can change, so the result replaces the values passed in. Keep
   a copy of the vector if the earlier figures are needed again. */
void IU_CHGBAL(double* vector, const int64_t stream[2], const int64_t* flow_kind, const int64_t* basis,
               const int64_t* source, const int64_t* level);

/* Stream classes and attributes */
void IU_SCSMPR(const int64_t* source, const int64_t* mode, const int64_t*, int64_t* paragraph, const int64_t*,
               int64_t* status);
void IU_LDSC(const int64_t* row, int64_t* stream_class);
/* The argument types match those of IU_SCSMPR one for one, so a mix-up of the two goes unnoticed
   by the compiler. The third and fifth arguments have no name but must still be given an address. */
void IU_PCSMPR(const int64_t* source, const int64_t* mode, const int64_t*, int64_t* paragraph, const int64_t*,
               int64_t* status);
void IU_LDPC(const int64_t* row, int64_t* substream_class);
void IU_BATTR(const int64_t* kind, const int64_t name[2], const int64_t* type_row, const int64_t* labels,
              const int64_t* values);
void IU_PRMSTM(const int64_t* first, const int64_t* last, const int64_t stream_class[2], const int64_t* kind);

/* Particle size distributions */
void IU_MAPPSD(const int64_t source_id[2], const int64_t target_id[2], const int64_t* source_intervals,
               const int64_t* target_intervals, const int64_t* source_limits, const int64_t* target_limits,
               const int64_t* source_fractions, const int64_t* target_fractions, const int64_t stream[2],
               const int64_t substream[2], const int64_t* print, int64_t* status);

/* Property options */
void IU_PROPOP(const int64_t* mode, const int64_t* options, const int64_t* object, const int64_t* count,
               const int64_t* key_count, const int64_t* overrides, const int64_t* keys, int64_t* result);
/* All five arguments are const and nothing is returned, so a caller cannot learn the outcome from
   the call itself. */
void IU_CHKCHM(const int64_t* chemistry, const int64_t* option_set, const int64_t* section,
               const double* charges, const double* zwitterions);

/* Component lists */
void IU_NSQAC(const int64_t name[2], int64_t* position);
void IU_NSQACC(const int64_t name[2], int64_t* position);
void IU_NSQCCA(const int64_t name[2], int64_t* position);
/* The six lists at the end and `place` are all writable. C has no optional arguments, so every
   list must be supplied even when a call concerns a single component. */
void IU_STORE(const int64_t* role, const int64_t* first, const int64_t* second, const int64_t* third,
              int64_t* place, const int64_t* table, int64_t* neutrals, int64_t* cations, int64_t* anions,
              int64_t* molecule_pairs, int64_t* pair_molecules, int64_t* cation_pairs);

/* ==== flowdeck/convergence.h ====
   Convergence blocks, their tears and their records. */

/* CONVERGENCE paragraphs */
void IU_ANBLK(const int64_t*, const int64_t* kind, const int64_t*, int64_t* paragraph, const int64_t*,
              int64_t* block, int64_t* status);

/* Tears */
void IU_AFLCVG(const int64_t* kind, const int64_t* object, int64_t* block, int64_t name[2]);
/* `tolerance` and `trace_limit` point to doubles, among integers. Keep a value such as 0.0001 in a
   `double` variable; the address of an `int64_t` would have its bits read as a real. `status` is
   the only result, and two inputs follow it. */
void IU_ATEARS(const int64_t* signed_stream, const double* tolerance, const int64_t* group,
               const int64_t* option, int64_t* status, const double* trace_limit, const int64_t* origin);
/* Twenty-three arguments. Six doubles stand in a row, from `tolerance` to `max_step`, and a swap
   among them compiles silently. The two tables follow, each as rows, width, count, details and
   detail width, and each group ends with an unnamed argument: the fifteenth and the twenty-first. */
void IU_ATEARV(const int64_t* owner, const int64_t* signed_holder, const int64_t variable[2],
               const double* tolerance, const double* lower, const double* upper, const double* scale,
               const double* step, const double* max_step, int64_t* calculators,
               const int64_t* calculator_width, const int64_t* calculator_count, int64_t* calculator_details,
               const int64_t* calculator_detail_width, const int64_t*, int64_t* variables,
               const int64_t* variable_width, const int64_t* variable_count, int64_t* variable_details,
               const int64_t* variable_detail_width, const int64_t*, int64_t* slot,
               const int64_t owner_name[2]);

/* Block records */
void IU_ADFBLK(const int64_t name[2], const int64_t model_name[2], const int64_t routine_name[2],
               const int64_t* name_words, int64_t* variables, const int64_t* variable_width,
               const int64_t* variable_count, int64_t* specs, const int64_t* spec_width,
               const int64_t* spec_count, const int64_t* codes, const int64_t* code_count, int64_t* block,
               int64_t* location, const int64_t*, int64_t* status, const int64_t* method,
               const int64_t* method_class, const int64_t* marker, const int64_t* kind, const int64_t* layout,
               const int64_t* integer_parameters, const int64_t* integer_count, double* real_parameters,
               const int64_t* real_count, int64_t* class1_count, int64_t* class2_count,
               int64_t* torn_element_count, const int64_t* method_table_location, int64_t* spec_details,
               const int64_t* spec_detail_width, const int64_t*);
/* Takes the same variable and spec tables as IU_ADFBLK, each with its width and count, because a
   bare pointer carries no shape. The reals are const here, while IU_ADFBLK may change its
   `real_parameters`. */
void IU_ABINTL(int64_t* variables, const int64_t* variable_width, const int64_t* variable_count,
               int64_t* specs, const int64_t* spec_width, const int64_t* spec_count, const int64_t* block,
               const int64_t* marker, const int64_t* kind, int64_t* status, const double* reals,
               const int64_t* real_count, const int64_t* codes, const int64_t* code_count,
               const double* defaults, const int64_t* default_count, const int64_t* method_class,
               int64_t* attribute_records);
void IU_AFLDR2(const int64_t* counts_location);

/* ==== flowdeck/variables.h ====
   Accessed variables: from the sentence that names a value to the word that holds it. */

/* Resolving a variable */
void IU_GETADD(const int64_t* description, const int64_t* mode, const int64_t* read_access, int64_t* type,
               int64_t* area, int64_t* object, int64_t* offset, int64_t* element, double* factor,
               double* units_offset, int64_t* units_type, int64_t* element_count, int64_t* error,
               int64_t first_name[2], int64_t second_name[2], int64_t* units_label_record,
               int64_t* result_flag, int64_t* eo_name, int64_t* description_record, int64_t* unit_index,
               int64_t* variable_name, double* lower, double* upper);

/* Entering variables */
void IU_AVARY(const int64_t* sentence, int64_t* result, const int64_t* context);
/* Both lengths stand at the very end, ten arguments after the texts they belong to: first for
   `eo_text`, then for `kind_text`. `sentence` and `variable_keyword` are 3 words each; the stream,
   information and id arguments are 2. The only result is `row`. */
void IU_ADDVAR(const char* eo_text, const char* kind_text, const int64_t* object, const int64_t stream[2],
               const int64_t information[2], const int64_t sentence[3], const int64_t variable_keyword[3],
               const int64_t* element, const int64_t first_id[2], const int64_t second_id[2],
               const int64_t third_id[2], int64_t* row, size_t eo_length, size_t kind_length);
/* The run from `object` to `third_id` is the same as in IU_ADDVAR. The kind of object is given by
   a number here and not by text, so no lengths follow. */
void IU_VAFAK(const int64_t* object_type, const int64_t* object, const int64_t stream[2],
              const int64_t information[2], const int64_t sentence[3], const int64_t variable_keyword[3],
              const int64_t* element, const int64_t first_id[2], const int64_t second_id[2],
              const int64_t third_id[2], int64_t* description);
int64_t IU_SMVARY(const int64_t* first, const int64_t* second, int64_t* variables,
                  const int64_t* variable_width, const int64_t* variable_count, int64_t* details,
                  const int64_t* detail_width, const int64_t* detail_count, int64_t* codes, int64_t* offsets);

/* Owners of variables */
void IU_ADVARB(int64_t* variables, const int64_t* variable_width, const int64_t* count, int64_t* details,
               const int64_t* detail_width, const int64_t* unused, int64_t* connections,
               const int64_t* connection_width, const int64_t* connection_count, const int64_t* row,
               const int64_t* code, int64_t* owner, int64_t* kind, int64_t* ignored, int64_t* status);
void IU_ADSVAR(int64_t* connections, const int64_t* width, const int64_t* count, const int64_t* role,
               const int64_t* stream, int64_t* owner, int64_t* kind);

/* Property parameters */
void IU_GMWARN(int64_t* old_table, int64_t* new_table, int64_t* element_table, int64_t* flags,
               int64_t* flags_location, int64_t* first_word, int64_t* second_word, int64_t* element,
               const int64_t* mode);
/* Four numbers go in; three positions, three values, a role and a status come out. `unused` still
   needs an address in its place, or the arguments after it would shift. */
void IU_ORDER(const int64_t numbers[4], int64_t* first_position, int64_t* second_position,
              int64_t* third_position, int64_t* status, int64_t* role, const int64_t* unused,
              const int64_t* table, int64_t* first, int64_t* second, int64_t* third);
void IU_IDXRET(const int64_t* component, int64_t* position, const int64_t* unused, const int64_t* table,
               double* charge);

/* User and local parameters */
void DISABLE_NBPARAMI(const int64_t* object, const int64_t* word_count, const int64_t* stamp);
/* Not a mirror image of DISABLE_NBPARAMI: it takes two arguments, neither of them the object, so
   the pair cannot be called with one shared argument list. */
void ENABLE_NBPARAMI(const int64_t* enabled, const int64_t* kept);
void IU_LOCPARM_CREATE(int64_t* pool, int64_t* real_location);
void IU_LOCPARM_INFO(int64_t* pool, int64_t* real_location);
/* Works on the `pool` and `real_location` that IU_LOCPARM_CREATE also takes, and returns the slot
   number. Keep that number, since it is all that IU_LOCPARM_FREE accepts. */
void IU_LOCPARM_ALLOC(int64_t* pool, int64_t* real_location, int64_t* slot);
/* The slot is const, so the caller's variable still holds the old number afterwards. Reset it
   yourself if later code tests it. */
void IU_LOCPARM_FREE(const int64_t* slot);

/* ==== flowdeck/editing.h ====
   Editing the flowsheet: deleting objects with all that refers to them, and tracking what changed. */

/* Deleting blocks and streams */
void IU_DLBLK(const int64_t* signed_block);
void IU_ZEROST(const int64_t* block);
void IU_DLEOSENT(const int64_t* block, const int64_t* flag, const int64_t* first, const int64_t* variables,
                 const int64_t* second, const int64_t* ports, const int64_t* port_data, const int64_t* third,
                 const int64_t* connections, const int64_t* lists);
/* The mode comes first here, while IU_DELFOR and IU_DELBYP put it after the object. Both arguments
   have the same type, so the wrong order compiles. */
void IU_DLSTRM(const int64_t* mode, const int64_t* stream);
void IU_DELDAN(void);
/* Deletes by a 2-word packed name, not by number as IU_DLBLK does, so passing a block number here
   would have it read as text. */
void IU_DELUOS(const int64_t name[2]);
void IU_DLBKST(const int64_t* phase, const int64_t* paragraph, const int64_t* section);

/* Deleting convergence, calculator and transfer blocks */
void IU_DELCVG(const int64_t* signed_block, const int64_t* notes);
void IU_ZAPCVG(const int64_t* block);
void IU_DELTRS(const int64_t* mode, const int64_t* key);
void IU_DELFOR(const int64_t* signed_block, const int64_t* mode);
void IU_DELTRF(const int64_t* signed_block);

/* Deleting other objects */
void IU_DELBYP(const int64_t* byproduct, const int64_t* mode);
/* Seven routines, from IU_DELBYP to IU_DELCBK, share this shape of object and mode. They return
   nothing and take only const arguments, so the call itself gives no sign of whether the object
   was found. */
void IU_DELPRD(const int64_t* product, const int64_t* mode);
void IU_DELRAW(const int64_t* raw_material, const int64_t* mode);
void IU_DELWAS(const int64_t* waste, const int64_t* mode);
void IU_DELCSC(const int64_t* cost_section, const int64_t* mode);
void IU_DELUTL(const int64_t* utility, const int64_t* mode);
void IU_DELCBK(const int64_t* cost_block, const int64_t* mode);
void IU_DELDST(const int64_t* signed_data_set);
void IU_DELREG(const int64_t* signed_regression);
void IU_DELSEN(const int64_t* signed_block);
void IU_DELSEQ(const int64_t* signed_sequence);
void IU_DLHECV(const int64_t* signed_batch_block);
void IU_DELDSP(const int64_t* spec_slot, const int64_t* cascade, const int64_t* form);
void IU_DELOPT(const int64_t* signed_optimization, const int64_t* cascade);
/* Takes a plain number and no cascade, where IU_DELOPT takes a signed number and a cascade
   setting. The two calls are not interchangeable. */
void IU_RMOPT(const int64_t* optimization);
void IU_DELCAS(const int64_t* case_study);
void IU_DELSCL(void);
void IU_DLMSMT(const int64_t* measurement);
void IU_DELTRNS(const int64_t* transition);
void IU_DELSNSR(const int64_t* sensor);
void IU_DELEBS(const int64_t* object);
/* The argument not used comes first and is declared as 2 words; the block number belongs in second
   place. */
void IU_DELRXNR(const int64_t unused[2], const int64_t* block);
void IU_DLCNNB(const int64_t* block);
void IU_FCNNCH(const int64_t* section);

/* Creating and moving streams */
void IU_CHSTR2(const int64_t*, const int64_t*, int64_t* stream, int64_t* location);
void IU_CREDAN(const int64_t name[2], int64_t* stream);
/* The new section comes before the old one, against the usual from-to order. To move a stream from
   section 1 to section 2, the second argument leads to 2 and the third to 1. */
void IU_CHSEC2(const int64_t* stream, const int64_t* new_section, const int64_t* old_section);

/* Change marks */
void IU_BLKMARK(const int64_t* object, const int64_t* action);
void IU_SET_HIERCHG(const int64_t* level, const int64_t* mask);
int64_t IU_GET_HIERCHG(const int64_t* level, const int64_t* mask);
int64_t IU_GET_REC_HIERCHG(const int64_t* level, const int64_t* mask);
/* Takes neither level nor mask, unlike the three routines before it, so a call cannot be limited
   to one level or one kind of mark. */
void IU_CLR_ALL_HIERCHG(void);

/* Affected nodes */
void AFFNOD_CRTNOD(const int64_t* object, const int64_t* replaced);
void AFFNOD_FREENOD(const int64_t* object);
void AFFNOD_GETNOD(const int64_t* object, int64_t* node, int64_t* location, int64_t* pair_count,
                   int64_t* slot_location);
/* `node` and `location` are const inputs that AFFNOD_GETNOD returns, so call that first for the
   same object. There are two lengths: `text_length` gives the buffer's size by value, and `length`
   is written by the routine. */
void AFFNOD_GETNAM(const int64_t* object, const int64_t* kind, const int64_t* node, const int64_t* location,
                   char* text, int64_t* length, size_t text_length);
void AFFNOD_SETAFF(const int64_t* object, const int64_t* status);
/* Takes the same object and status as AFFNOD_SETAFF and also reports `before` and `after`, so a
   caller can see whether the call changed anything by comparing the two. */
void AFFNOD_SETAFFX(const int64_t* object, const int64_t* status, int64_t* before, int64_t* after);
void AFFNOD_SETCHG(const int64_t* object, const int64_t* change);
void AFFNOD_ADDNOD(const int64_t* object, const int64_t* affected, const int64_t* code);
void AFFNOD_CLRNOD(const int64_t* object);
/* Takes a hierarchy level, while the other AFFNOD routines here take an object first. Both are
   plain integers, so nothing catches the wrong number. */
void AFFNOD_HIEREDIT(const int64_t* level);
void AFFNOD_DUMPNOD(const int64_t* object);

/* Utility references */
void IU_ADDUTLREF(const int64_t* block, const int64_t* model_type, const int64_t* utility,
                  const int64_t* first_value, const int64_t* second_value, const int64_t name[2],
                  const int64_t* third_value);
/* Takes the block alone, with no utility or name as in IU_ADDUTLREF, so a call cannot single out
   one of a block's references. */
void IU_REMBLKREF(const int64_t* block);
/* Gives two results, the return value and `utility`. Pass a real variable for the second even if
   only the first is wanted. */
int64_t IU_FIUTSEQ(const int64_t name[2], int64_t* utility);

/* User tears and unit selections */
void IU_USRTRS(const int64_t* action, int64_t* value);
void IU_USTINFO(const int64_t* mode, const int64_t* stream, int64_t* info);
void IU_UTRSM1(const int64_t* mode, const int64_t* kind, const int64_t* sentence, int64_t* selection);

/* The calculation sequence */
int64_t IU_CHKNEST(const int64_t* object, const int64_t* selector);
void IU_PREXEC(const int64_t* mode, const int64_t* paragraph_location, const int64_t* sentence_number,
               const int64_t* multiplier, int64_t* result, int64_t* block);

/* Checksums, comparisons and copies */
int64_t IU_BLKSUM(const int64_t* group, const int64_t* paragraph, const int64_t* family);
int64_t IU_CMPIBD(const int64_t* first, const int64_t* second);
/* `record` is const, so the caller's number is not replaced and the return value is the only
   result. Store it, or there is nothing left to refer to what the call produced. */
int64_t IU_CPYIBD(const int64_t* record);
void IU_CMPINVAT(const int64_t* table, const int64_t* earlier, const int64_t* flags,
                 const int64_t* earlier_flags);
void IU_PROPRT(const int64_t* names, int64_t* table);
void IU_GETIWSEM(const int64_t* first, const int64_t* last, int64_t* words);

/* ==== flowdeck/hierarchy.h ====
   Settings inherited through the hierarchy, equation-oriented checks and batch operation. */

/* Report options */
void IU_GETRPTOP(const int64_t* kind, int64_t* copy, int64_t* location);
/* Takes as const inputs the `copy` and `location` that IU_GETRPTOP writes, so keep both from the
   first call until this one. They still hold the old numbers afterwards and should not be used as
   live ones. */
void IU_DELRPTOP(const int64_t* kind, const int64_t* copy, const int64_t* location);
void IU_CBRSM1(const int64_t* mode, const int64_t* sentences, int64_t* chain);

/* Solver parameters */
void IU_ECV_PARMS(const int64_t* level, int64_t* integers, double* reals);
/* IU_ECV_PARMS, this routine and IU_BEO_PARMS have identical argument lists. Integers and reals go
   to separate arrays that the caller supplies, and neither size appears in the declaration. */
void IU_BCV_PARMS(const int64_t* level, int64_t* integers, double* reals);
void IU_BEO_PARMS(const int64_t* level, int64_t* integers, double* reals);

/* Name checks */
int64_t IU_DUP_BLKS(const int64_t* level);
int64_t IU_BAT_BLKS(const int64_t* level);

/* Spec groups */
void IU_SGPROC(const int64_t* owner, const int64_t* paragraph, int64_t* status, const int64_t* group_row,
               const int64_t* change_row);

/* Restoring batch state */
void IU_RESET_BATCH(const int64_t* unused, const int64_t* selector, const int64_t* level,
                    const int64_t* object);
void IU_TASK_RESET(const int64_t* count, const int64_t* tasks, const int64_t* print_level);
/* `time` leads to a `double` while its neighbours are integers, so time zero needs a `double`
   variable set to 0.0. `writes` is the only result. */
void IU_TMP_ASSIGN(const int64_t* mode, const int64_t* table, const double* time, int64_t* writes);
void IU_CONT_OUTV(const int64_t* mode, const int64_t* table);

/* Deleting batch objects */
void IU_DELTSK(const int64_t* task);
void IU_DELCNT(const int64_t* controller);
void IU_DLVGRP(const int64_t* group);
/* Turns a 2-word name into the group number, which is the form IU_DLVGRP takes. To delete a group
   known by name, call this first. */
void IU_FIVGRP(const int64_t name[2], int64_t* group);

/* Tasks and variable groups */
void IU_CKTSKCHG(const int64_t* level, int64_t* active_tasks);
void IU_CHKTASK(const int64_t* batch_block, int64_t* differs);
void IU_CHKVGL(const int64_t* batch_block, const int64_t* mode, int64_t* list, int64_t* total,
               int64_t* difference);
void IU_GETCNTRVG(const int64_t* level, int64_t* list, int64_t* total);
/* `routine` is a name of 2 packed words, so it holds at most 8 characters. All four arguments are
   const and nothing is returned, so the caller's data stays as it was. */
void IU_BACFGWARN(const int64_t routine[2], const int64_t* level, const int64_t* count, const double* time);

/* Equation-oriented checks of batch levels */
void IU_EO_DEBUG(const int64_t* level, int64_t* debug);
void IU_CHKEONAM(const int64_t* slot, const int64_t* process_mode, int64_t* result);
void IU_CKCNTRTSK(const int64_t* level);
void IU_CKCNTREOFRM(const int64_t* level);
void IU_CKCNTRCNTRL(const int64_t* level, const int64_t* mode);

/* ==== flowdeck/areas.h ====
   The shared areas. All are zero at load; words count from 0. */

/* The scanner and in-line Fortran */
extern int64_t IU_ICRY[2750];
/* Only declared here; the storage is in the library. There is one copy for the whole process, not
   one per thread, so every caller sees the same words. */
extern int64_t IU_VOSKAT[4];
extern int64_t IU_BADLAB[4];
/* Nine words, so the valid indexes run from 0 to 8, and `sizeof` gives 72 bytes, not the number of
   words. */
extern int64_t IU_VAXBIF[9];

/* Keyword tables and sentences */
extern int64_t IU_ISTORN[76];
extern int64_t IU_SKWSAV[8];
extern int64_t IU_GSNCOM[24];
extern int64_t IU_SUBOBJ[4];
extern int64_t IU_SMNTIC[100];
extern int64_t IU_ADABDS[100];

/* Readback */
extern int64_t IU_MMDRPA[10];
extern int64_t IU_MMDRPB[4];

/* Filled by the engine for the library */
extern int64_t IU_CVGSKW[30];
/* A zero may mean that the engine has not filled the area yet, because that is also the value at
   load. Read these areas only after the engine has run that far. */
extern int64_t IU_HADIR[100];
extern int64_t IU_INSTAL[100];
extern int64_t IU_SEQOFF[100];
extern int64_t IU_WSEM[100];

/* Given their starting values by IU_ITSIZE, for the engine */
extern int64_t IU_CMBMX[256];
/* Still zero until IU_ITSIZE has run, so call that before anything reads the area. The 67 words
   take 536 bytes, and the last index is 66. */
extern int64_t IU_DPROP3[67];
extern int64_t IU_DSTSP5[29];
extern int64_t IU_ECHO[100];
extern int64_t IU_ITWORK[100];
extern int64_t IU_LCINTG[100];
extern int64_t IU_LGLSPC[126];
extern int64_t IU_NODCNS[128];
extern int64_t IU_PCCBDS[100];
extern int64_t IU_PPINTR[100];
extern int64_t IU_SBTIM1[100];
extern int64_t IU_SMFLAG[100];
extern int64_t IU_TINTLN[100];
extern int64_t IU_TRDBUF[100];

/* Used only by the engine's other libraries */
extern int64_t IU_ACOFF[256];
/* Four words, where the other areas of this group have 256. A loop written for its neighbours
   would run past the end at index 4. */
extern int64_t IU_AFFNOD[4];
extern int64_t IU_FORBUF[256];
extern int64_t IU_IPFORT[256];
extern int64_t IU_LNGLOB[256];
extern int64_t IU_NODES[256];
extern int64_t IU_SEGMNT[256];

#if defined(__cplusplus) && !defined(FLOWDECK_C_HEADER_CHECK)
}
#endif

#endif
