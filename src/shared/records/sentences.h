/// Paragraphs and sentences as the parser stores them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/tables.h"
#include "shared/record.h"

namespace flowdeck {

/// The two IDs that may lead a sentence; each is the no-ID value when absent.
using LeadingIds = std::array<Name, 2>;

/// A sentence as entered, or after mode 1 packing, when each keyword holds a vector with an entry for
/// every time the sentence was entered. A `row` is a row of the sentence's keyword table.
struct Sentence : Link {
  static constexpr Word size_for(Word rows) { return 2 * rows + 6; }
  static constexpr Word packed_size_for(Word rows) { return rows + 10; }
  /// The integer values follow the leading IDs.
  static constexpr Word kFirstValue = 4;

  using Link::Link;
  Word& integers_id() const { return word(1); }
  Word& reals_id() const { return word(2); }
  /// Its row in the paragraph's table of sentences.
  Word& number() const { return word(3); }
  Word& creator_word() const { return word(4); }
  bool is_packed() const { return integers_id() == 0 && reals_id() == 0; }
  LeadingIds& leading_ids() const {
    return is_packed() ? field<LeadingIds>(6) : integers().field<LeadingIds>(0);
  }

  // As entered.
  Record integers() const { return Record{integers_id()}; }
  RealRecord real_values() const { return RealRecord{reals_id()}; }
  Word& count(Word row) const { return word(2 * row + 4); }
  bool has(Word row) const { return count(row) > 0; }
  /// The word of the row's first value: above 0 in the integer record, else negated in the real record.
  Word& position(Word row) const { return word(2 * row + 5); }
  /// Which record holds the values is the row's type to say, so the sign of the position is not read here.
  template <class T = Word>
  T& value(Word row) const {
    return integers().field<T>(std::abs(position(row)));
  }
  template <class T = Word>
  std::span<T> values(Word row) const {
    return has(row) ? integers().fields<T>(std::abs(position(row)), count(row)) : std::span<T>{};
  }
  std::span<Real> real_values(Word row) const {
    return has(row) ? real_values().reals(std::abs(position(row)), count(row)) : std::span<Real>{};
  }

  // After mode 1 packing.
  Word& entry_count() const { return word(5); }
  Word& vector_id(Word row) const { return word(9 + row); }
  /// T is Word, Name, or ValueList for a row that takes a list.
  template <class T = Word>
  std::span<T> vector(Word row) const {
    return Record{vector_id(row)}.fields<T>(0, entry_count());
  }
  std::span<Real> real_vector(Word row) const { return RealRecord{vector_id(row)}.reals(0, entry_count()); }
};

/// One entry of a packed row that takes a list.
struct ValueList {
  Word count;
  Word record;

  template <class T = Word>
  std::span<T> values() const {
    return record != 0 ? Record{record}.fields<T>(0, count) : std::span<T>{};
  }
  std::span<Real> reals() const {
    return record != 0 ? RealRecord{record}.reals(0, count) : std::span<Real>{};
  }
};

struct FoundSentence : Sentence {
  FoundSentence(const Sentence& sentence, Word place_in_chain) : Sentence(sentence), place(place_in_chain) {}
  Word place;  ///< From 1.
};

/// A sentence of a paragraph, with the keyword table it was read against (0 for none).
struct TabledSentence {
  Sentence sentence;
  Word table;
};

struct Paragraph : Record {
  static constexpr Word kSize = 10;

  using Record::Record;
  Word& number() const { return word(0); }
  Word& creator_word() const { return word(1); }
  Word& sentence_count() const { return word(2); }
  Word& first_sentence() const { return word(3); }
  Word& last_sentence() const { return word(4); }
  Packed<4>& identity() const { return field<Packed<4>>(5); }
  Name& object() const { return field<Name>(5); }
  /// The row of the object's model or method in its table.
  Word& model_row() const { return word(7); }
  Word& table_list() const { return word(9); }

  Chain<Sentence> sentences() const { return Chain<Sentence>{first_sentence(), sentence_count()}; }
  /// The keyword table of the sentence at `place` in the chain, from 1.
  Word& keyword_table(Word place) const { return Record{table_list()}.word(place - 1); }

  /// The first sentence with that number.
  std::optional<FoundSentence> find(Word sentence_number) const {
    Word sentence = 0;
    Word sentence_location = 0;
    Word place = 0;
    DMS_FINSEN(location(), sentence_number, sentence, sentence_location, place);
    if (sentence == 0) return std::nullopt;
    return FoundSentence{Sentence{At{sentence_location}, sentence}, place};
  }

  /// Links a sentence in at the end.
  void add(const Sentence& sentence, Word table) const {
    (sentence_count() == 0 ? first_sentence() : Sentence{last_sentence()}.next()) = sentence.id();
    last_sentence() = sentence.id();
    Record{table_list()}.resize(++sentence_count());
    keyword_table(sentence_count()) = table;
  }

  /// Empties the paragraph and hands back its sentences, unlinked, each with its table, so that those
  /// that stay can be added again.
  std::vector<TabledSentence> take_sentences() const {
    const std::span<const Word> tables = words_of(table_list());
    std::vector<TabledSentence> taken;
    for (const Sentence sentence : sentences()) {
      const std::size_t place = taken.size();
      taken.push_back({sentence, place < tables.size() ? tables[place] : 0});
    }
    for (const TabledSentence& each : taken) each.sentence.next() = 0;
    sentence_count() = first_sentence() = last_sentence() = 0;
    if (table_list() == 0) table_list() = allocate(0).id();
    Record{table_list()}.resize(0);
    return taken;
  }
};

/// Releases, once each, those of `tables` that no sentence of the paragraph uses any more.
inline void release_tables_left(std::vector<Word> tables, const Paragraph& paragraph) {
  std::ranges::sort(tables);
  tables.erase(std::unique(tables.begin(), tables.end()), tables.end());
  for (const Word table : tables) {
    if (table != 0 && !contains(words_of(paragraph.table_list()), table)) DMS_TFREE(table);
  }
}

}  // namespace flowdeck
