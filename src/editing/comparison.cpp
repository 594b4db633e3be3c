#include "editing/records.h"
#include "flowdeck/editing.h"

namespace flowdeck {
namespace {

/// An entry of a table and the entry of the earlier table that has its key.
struct Match {
  VariableInputs table;
  Word entry;
  VariableInputs earlier;
  Word earlier_entry;

  bool same_record(Word array) const {
    return is_true(IU_CMPIBD(table.at(array, entry), earlier.at(array, earlier_entry)));
  }

  void inherit_flag(const VariableInputs::Field& field) const {
    if (earlier.at(field.flags, earlier_entry) == 1) table.at(field.flags, entry) = 1;
  }

  void flag_unchanged_fields() const {
    if (std::ranges::all_of(VariableInputs::kUnitRecords,
                            [this](Word array) { return same_record(array); })) {
      for (const auto& field : VariableInputs::kRealFields) {
        if (table.real_of(field.values, entry) == earlier.real_of(field.values, earlier_entry))
          inherit_flag(field);
      }
    }
    for (const auto& field : VariableInputs::kIntegerFields) {
      if (table.at(field.values, entry) == earlier.at(field.values, earlier_entry)) inherit_flag(field);
    }
    if (same_record(VariableInputs::kRecordField.values))
      table.at(VariableInputs::kRecordField.flags, entry) = 1;
  }
};

}  // namespace

Word IU_CMPIBD(const Word& first, const Word& second) noexcept {
  if (!names_record(first) || !names_record(second)) return logical(first == second);
  return logical(std::ranges::equal(words_of(first), words_of(second)));
}

Word IU_CPYIBD(const Word& record) noexcept {
  const auto words = words_of(record);
  return words.empty() ? 0 : store(words).id();
}

void IU_CMPINVAT(const Word& table, const Word& earlier, const Word& flags,
                 const Word& earlier_flags) noexcept {
  if (table == 0 || earlier == 0) return;
  const VariableInputs now{table};
  const VariableInputs before{earlier};
  for (const Word entry : one_to(now.count())) {
    for (const Word earlier_entry : one_to(before.count())) {
      const Match match{now, entry, before, earlier_entry};
      if (!match.same_record(VariableInputs::kKeys)) continue;
      if (Record{earlier_flags}.word(earlier_entry - 1) == 0 || now.at(VariableInputs::kActive, entry) == 0)
        break;
      Record{flags}.word(entry - 1) = 1;
      match.flag_unchanged_fields();
    }
  }
}

void IU_PROPRT(const Word& names, Word& table) noexcept {
  constexpr Word kWidth = 3;
  const PortInputs ports{names};
  const auto numbers = ports.numbers();
  Word distinct = 0;
  Word number = 0;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (const Name& name = ports.names()[k]; name != kMissingName) {
      const Word earlier = position_in(ports.names().first(k), name);
      number = earlier != 0 ? numbers[earlier - 1] : ++distinct;
    }
    numbers[k] = number;
  }
  const auto header = allocate<TableHeader>(TableHeader::kSize + kWidth * distinct);
  header.width() = kWidth;
  header.count() = distinct;
  table = header.id();
}

void IU_GETIWSEM(const Word& first, const Word& last, Word* words) noexcept {
  if (first >= 1)
    std::ranges::copy(span_of(IU_WSEM + first - 1, std::min<Word>(last, std::ssize(IU_WSEM)) - first + 1),
                      words);
}

}  // namespace flowdeck
