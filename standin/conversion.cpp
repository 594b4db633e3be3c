/*
 * Converts between text held in words and numbers, character buffers or records, and adds small
 * search and sort routines over arrays. Numbers are read in stages: number_text cuts out and
 * translates the columns, integer_in or real_in parses them, and the entry points turn a failure
 * into a negated missing marker, with or without a message. Columns, entries and positions count
 * from 1, so code that indexes memory subtracts 1.
 */
#include "platform/conversion.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <optional>

#include "shared/messages.h"

namespace flowdeck {
namespace {

// The cast only satisfies the parameter type of character_at; nothing is written through it.
char column_of(const Word* text, Word column) { return character_at(const_cast<Word*>(text), column); }

/// The ASCII form of a character that may be part of a number, in the character set of the input.
char to_ascii(char character) {
  constexpr Word kHighBitAscii = 6;
  // Pairs with kAscii by position, so a character added to one string needs its partner at the
  // same place in the other.
  constexpr std::string_view kEbcdic =
      "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\x4E\x60\x4B\xC4\xC5\x84\x85\x40";
  constexpr std::string_view kAscii = "0123456789+-.DEde ";
  const Word character_set = settings().character_set();
  // Must be tested before the general case below, which would also accept 6. Clearing the top bit
  // turns 0xB5 into 0x35, the digit 5.
  if (character_set == kHighBitAscii) return static_cast<char>(character & 0x7F);
  if (character_set >= 1) return character;
  const std::size_t found = kEbcdic.find(character);
  return found != std::string_view::npos ? kAscii[found] : character;
}

/// Without the blanks at either end.
std::string number_text(const Word* text, Word start, Word length) {
  std::string number;
  for (Word column = start; column < start + length; ++column) {
    const char character = to_ascii(column_of(text, column));
    // Skips leading blanks but keeps inner ones, so "1 2" stays in two parts and is refused by
    // read_number.
    if (character != ' ' || !number.empty()) number += character;
  }
  while (number.ends_with(' ')) number.pop_back();
  return number;
}

/// Reads the whole text, which begins with a digit or a point after at most one sign.
template <class Number>
std::errc read_number(std::string_view text, Number& value) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // The sign is already gone, so this refuses a second one, as in "--5", and also empty text and
  // words such as "inf", which from_chars would accept for a real.
  if (text.find_first_of("0123456789.") != 0) return std::errc::invalid_argument;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (negative) value = -value;
  // Trailing characters make the text invalid: "12A" stops after 12. An out-of-range error passes
  // through only if the whole text was a number.
  return end == text.end() ? error : std::errc::invalid_argument;
}

/// An integer that the marker could be mistaken for is none.
std::optional<Word> integer_in(std::string_view text) {
  Word value = 0;
  // Accepted values lie strictly between -imiss() and imiss(), so the -imiss() that callers return
  // for a failure cannot be a number that was read.
  if (read_number(text, value) != std::errc{} || std::abs(value) >= imiss()) return std::nullopt;
  return value;
}

/// A real too small to hold is 0; one too large is none.
std::optional<Real> real_in(std::string text) {
  // Gives the exponent one spelling, so "1.5D3" is read as 1.5E3 = 1500 and the search for "E-"
  // below need not try other letters.
  std::ranges::replace_if(
      text, [](char letter) { return letter == 'D' || letter == 'd' || letter == 'e'; }, 'E');
  Real value = 0;
  const std::errc error = read_number(text, value);
  // from_chars reports the same error for too small and too large, so the exponent's sign decides:
  // "1D-400" gives 0, "1D400" gives none.
  if (error == std::errc::result_out_of_range && text.find("E-") != std::string::npos) return 0;
  if (error != std::errc{}) return std::nullopt;
  return value;
}

void report_bad_number(const Name& routine, std::string_view text, std::string_view expected) {
  Reporter{routine}.report(1, Severity::error, line(in_quotes(text), " CANNOT BE READ AS ", expected, "."));
}

std::size_t moved_characters(Word count, std::size_t length) {
  // The negative count is raised to 0 before the conversion to an unsigned type, where it would
  // become huge. With a length of 8, a count of 12 moves 8 characters and -3 moves none.
  return std::min<std::size_t>(std::max<Word>(count, 0), length);
}

}  // namespace

void DMS_NB2INT(const Word& text_record, Word& location, Word& word_count) {
  std::span<const Word> words = words_of(text_record);
  while (!words.empty() && words.back() == kBlankWord) words = words.first(words.size() - 1);
  location = names_record(text_record) ? DMS_LOCATI(text_record) : 0;
  // Trailing blank words are not counted, so text of blank words alone gives 0.
  word_count = std::ssize(words);
}

void DMS_CS2NBS(const char* text, Word& text_record, std::size_t length) {
  const std::string content = trimmed({text, length});
  // Blank text is stored as one blank, not as empty text.
  text_record = store(pack(content.empty() ? " " : content)).id();
}

void DMS_DEFLD(const Word* text, const Word& first, const Word& last, Word& start, Word& length) {
  const auto is_blank = [text](Word column) { return to_ascii(column_of(text, column)) == ' '; };
  // In "  AB C" with columns 1 to 6, the field starts at 3 with length 2. If all is blank, start
  // becomes last + 1 and length 0. The results are written at the end, so first and start may be
  // the same variable.
  Word begin = first;
  while (begin <= last && is_blank(begin)) ++begin;
  Word end = begin;
  while (end <= last && !is_blank(end)) ++end;
  start = begin;
  length = end - begin;
}

void ZREP_DEFLD1(const Word* text, const Word& first, const Word& last, Word& start, Word& length) {
  DMS_DEFLD(text, first, last, start, length);
}

void DMS_INCNVT(const Word* text, const Word& start, const Word& length, Word& value) {
  // The sign of length is a switch: 8 and -8 read the same columns, but only the positive one
  // reports bad text. A length of 0 fails silently.
  const std::string number = number_text(text, start, std::abs(length));
  const std::optional<Word> read = integer_in(number);
  if (!read && length > 0) report_bad_number("INCNVT", number, "AN INTEGER");
  value = read.value_or(-imiss());
}

void ZREP_RLCNVT(const Word* text, const Word& start, const Word& length, Real& value) {
  const std::string number = number_text(text, start, std::abs(length));
  const std::optional<Real> read = real_in(number);
  if (!read && length > 0) report_bad_number("RLCNVT", number, "A NUMBER");
  value = read.value_or(-rmiss());
}

Word DMS_INTEGT(const Word* text, const Word& word_count, const Word&, const Word&) {
  // Reads all the words from column 1 and never reports; the last two arguments are ignored.
  return integer_in(number_text(text, 1, word_count * kCharactersPerWord)).value_or(-imiss());
}

void DMS_NUM2CH(const Word& number, Word& text) {
  const std::string digits = std::to_string(number);
  // Four characters fit, so -123 is written out while 12345 becomes asterisks.
  text = text_word(std::ssize(digits) <= kCharactersPerWord ? digits : "****");
}

void DMS_INTCHR(Word* text, const Word& start, const Word& width, const Word& number) {
  Word column = start;
  // The check for an unused word is made only at a word's first column, so a start in mid-word
  // needs that word to hold text already.
  for (const char digit : integer(number, static_cast<int>(width))) {
    // A word of 0 has yet to become a text word.
    if ((column - 1) % kCharactersPerWord == 0 && text[words_for(column) - 1] == 0) {
      text[words_for(column) - 1] = kBlankWord;
    }
    character_at(text, column++) = digit;
  }
}

void DMS_RJUST(Name& name) { name = Name{characters(trimmed(name), 2 * kCharactersPerWord)}; }

void RTO_I42STR(char* text, const Word* words, const Word& count, std::size_t length) {
  for (const Word column : one_to(moved_characters(count, length)))
    text[column - 1] = column_of(words, column);
}

void RTO_STR2I4(const char* text, Word* words, const Word& count, std::size_t length) {
  const std::string_view moved{text, moved_characters(count, length)};
  pack(moved, span_of(words, words_for(std::ssize(moved))));
}

void RTO_R82STR(char* text, const Real* words, const Word& count, std::size_t length) {
  // Copies raw bytes, so count is in characters, not in reals.
  std::copy_n(reinterpret_cast<const char*>(words), moved_characters(count, length), text);
}

void RTO_STR2R8(const char* text, Real* words, const Word& count, std::size_t length) {
  std::copy_n(text, moved_characters(count, length), reinterpret_cast<char*>(words));
}

Word DMS_KIDVEC(const Name& key, const Word* entries, const Word& width, const Word& key_position,
                const Word& key_words, const Word& first, const Word& last) {
  const Word* wanted = key.words.data();
  for (Word entry = first; entry <= last; ++entry) {
    // Entries lie end to end, width words each. With width 3 and key_position 2, entry 2 is
    // compared from index (2 - 1) * 3 + 2 - 1 = 4. The first match wins.
    if (std::equal(wanted, wanted + key_words, entries + (entry - 1) * width + key_position - 1))
      return entry;
  }
  return 0;
}

Word PPUTL_KIVEC(const Word& value, const Word* list, const Word& first, const Word& last) {
  const Word found = position_in(span_of(list + first - 1, last - first + 1), value);
  // Turns a position within the searched part into one in the whole list: with first = 3, the
  // second value searched is number 4.
  return found != 0 ? found + first - 1 : 0;
}

// A missing value is no candidate.
Word DMS_IMAX(const Word* values, const Word& count) {
  std::optional<Word> largest;
  for (const Word value : span_of(values, count)) {
    // The first given value is compared with itself, not with 0, so -5 and -2 yield -2.
    if (given(value)) largest = std::max(value, largest.value_or(value));
  }
  return largest.value_or(0);
}

// A value belongs behind its equals, which keeps an insertion sort stable.
void DMS_GMSRCH(const Word* sorted, const Word& count, const Word& value, Word& found, Word& position,
                const Word&, const Word&, const Word&) {
  const std::span<const Word> values = span_of(sorted, count);
  // Needs ascending values. In 2, 4, 4, 7 the value 4 gives found 1 and position 4, while 9 gives
  // found 0 and position 5, one past the end.
  const auto [first, last] = std::equal_range(values.begin(), values.end(), value);
  found = first != last ? 1 : 0;
  position = last - values.begin() + 1;
}

void DMS_RSORT2(Real* values, const Word& count) { std::ranges::sort(span_of(values, count)); }

Word DMS_QKMCMPI(const Word* first, const Word* second, const Word* shape) {
  // shape[1] and shape[2] are the first and last key words, both included: 2 and 3 compare indexes
  // 1 and 2.
  for (Word word = shape[1] - 1; word < shape[2]; ++word) {
    if (first[word] != second[word]) return first[word] < second[word] ? -1 : 1;
  }
  return 0;
}

void DMS_QKSORT(const Word* entries, const Word& count, Word* order, decltype(DMS_QKMCMPI)* compare,
                const Word* shape) {
  const auto entry = [&](Word number) { return entries + (number - 1) * shape[0]; };
  const std::span<Word> numbers = span_of(order, count);
  std::iota(numbers.begin(), numbers.end(), 1);
  // Only the numbers are sorted and the entries stay put: keys 30, 10, 20 give the order 2, 3, 1.
  // Entries with equal keys keep their original sequence.
  std::ranges::stable_sort(numbers, [&](Word a, Word b) { return compare(entry(a), entry(b), shape) < 0; });
}

}  // namespace flowdeck
