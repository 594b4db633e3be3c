#include "shared/text.h"

#include "platform/conversion.h"
#include "shared/words.h"

namespace flowdeck {

std::string unpack(std::span<const Word> words) {
  std::string text;
  text.reserve(words.size() * kCharactersPerWord);
  for (const Word& word : words) text.append(reinterpret_cast<const char*>(&word), kCharactersPerWord);
  return text;
}

void pack(std::string_view text, std::span<Word> words) {
  for (Word& word : words) {
    word = text_word(text);
    text.remove_prefix(std::min<std::size_t>(kCharactersPerWord, text.size()));
  }
}

std::vector<Word> pack(std::string_view text) {
  std::vector<Word> words(words_for(std::ssize(text)));
  pack(text, words);
  return words;
}

std::string trimmed(std::string_view text) {
  constexpr std::string_view kFill{" \0", 2};
  return std::string{text.substr(0, text.find_last_not_of(kFill) + 1)};
}

std::string padded(std::string_view text, std::size_t width) {
  std::string result{text};
  result.resize(width, ' ');
  return result;
}

void assign(std::span<char> target, std::string_view text) {
  std::ranges::copy(padded(text, target.size()), target.begin());
}

std::span<Word> stored_text(Word text_record) {
  Word location = 0;
  Word count = 0;
  DMS_NB2INT(text_record, location, count);
  return span_of(&word_at(location), count);
}

}  // namespace flowdeck
