#include <vector>

#include "flowdeck/editing.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/sentences.h"

namespace flowdeck {
namespace {

constexpr Word kModulus = 100'000'000;

constexpr auto kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320U : 0);
    table[byte] = crc;
  }
  return table;
}();

/// Unlike the standard CRC-32, the shift copies the sign in and nothing is inverted at the end.
Word CRC32W(std::span<const Word> words) {
  std::int32_t crc = -1;
  for (const std::byte byte : std::as_bytes(words)) {
    crc =
        (crc >> 8) ^ static_cast<std::int32_t>(kCrcTable[(std::to_integer<std::int32_t>(byte) ^ crc) & 0xFF]);
  }
  return crc;
}

bool is_name(DataType type) { return type == DataType::name || type == DataType::quoted_name; }

/// The words that one value takes: a real takes as many as the store gives it.
Word value_width(DataType type) {
  if (is_name(type)) return 2;
  return type == DataType::real ? std::max<Word>(words_per_real(), 1) : 1;
}

class Checksum {
 public:
  static constexpr std::size_t kCapacity = 100;

  /// Adds up to `count` values from the start of `words`.
  void add_values(DataType type, std::span<const Word> words, Word count, bool skip_missing) {
    const auto width = static_cast<std::size_t>(value_width(type));
    for (; count > 0 && words.size() >= width; --count, words = words.subspan(width)) {
      const auto value = words.first(width);
      if (!skip_missing || !is_missing(type, value)) add_value(type, value);
    }
  }

  Word finish() {
    CKSFLS();
    return sum_;
  }

 private:
  static bool is_missing(DataType type, std::span<const Word> value) {
    if (type == DataType::real) return !given(as<Real>(value.front()));
    // A real may take two words too, so a name is told by its type.
    if (is_name(type)) return as<Name>(value.front()) == kMissingName;
    return !given(value.front());
  }

  void add_value(DataType type, std::span<const Word> value) {
    if (type == DataType::none) {
      CKSFLS();
    } else if (type == DataType::text_record && DMS_ISBDNO(value.front()) == 1) {
      const auto text = words_of(value.front());
      CKSADD(text.first(std::min(text.size(), kCapacity)));
    } else {
      CKSADD(value);
    }
  }

  void CKSADD(std::span<const Word> words) {
    if (buffer_.size() + words.size() > kCapacity) CKSFLS();
    buffer_.insert(buffer_.end(), words.begin(), words.end());
  }

  void CKSFLS() {
    if (!buffer_.empty()) sum_ = (sum_ + CRC32W(buffer_) % kModulus) % kModulus;
    buffer_.clear();
  }

  std::vector<Word> buffer_;
  Word sum_ = 0;
};

/// The words of a record of values of that type.
std::span<const Word> value_words(Word id, DataType type) {
  if (type != DataType::real || id == 0) return words_of(id);
  const RealRecord reals{id};
  // Only the words that the record surely has, whatever a real takes.
  return span_of(&word_at(reals.location()), reals.size());
}

void add_entered_row(Checksum& checksum, const Sentence& sentence, const TKWRow& row) {
  if (!sentence.has(row.number())) return;
  const DataType type = row.data_type();
  const auto words = value_words(type == DataType::real ? sentence.reals_id() : sentence.integers_id(), type);
  // A real's position counts reals, a name's counts words.
  const Word scale = type == DataType::real ? value_width(type) : 1;
  const Word first = std::min<Word>(std::abs(sentence.position(row.number())) * scale, std::ssize(words));
  checksum.add_values(type, words.subspan(first),
                      sentence.count(row.number()) * (row.pairs_flag() == 1 ? 2 : 1), true);
}

void add_packed_row(Checksum& checksum, const Sentence& sentence, const TKWRow& row) {
  const Word vector = std::abs(sentence.vector_id(row.number()));
  const DataType type = row.data_type();
  if (vector == 0) return;
  if (row.list_flag() != 1) {
    checksum.add_values(type, value_words(vector, type), sentence.entry_count(), true);
    return;
  }
  for (const ValueList& list : Record{vector}.fields<ValueList>(0, sentence.entry_count())) {
    if (list.count > 0) checksum.add_values(type, value_words(list.record, type), list.count, false);
  }
}

Word BLKCKS(const Sentence& sentence, const TKWTable& table) {
  Checksum checksum;
  for (const TKWRow row : table)
    (sentence.is_packed() ? add_packed_row : add_entered_row)(checksum, sentence, row);
  return checksum.finish();
}

/// The group to which a sentence belongs in a family of paragraphs.
std::optional<Word> group_of(Word sentence, Word family) {
  constexpr Word kBlockFamily = 1;
  constexpr Word kMeasurementFamily = 14;
  if (family == kMeasurementFamily) return sentence == 10 || sentence == 11 ? 1 : 0;
  if (family != kBlockFamily) return std::nullopt;
  if (sentence == 5) return 2;
  return contains(std::array<Word, 5>{6, 7, 8, 9, 12}, sentence) ? 1 : 0;
}

}  // namespace

Word IU_BLKSUM(const Word& group, const Word& paragraph, const Word& family) noexcept {
  const Paragraph input{paragraph};
  Word sum = 0;
  Word place = 0;
  Word weight = 0;
  for (const Sentence sentence : input.sentences()) {
    ++place;
    if (group_of(sentence.number(), family) != group) continue;
    sum = (sum + BLKCKS(sentence, TKWTable{input.keyword_table(place)}) * ++weight) % kModulus;
  }
  return sum;
}

}  // namespace flowdeck
