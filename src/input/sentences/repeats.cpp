#include "input/sentences/repeats.h"

#include <map>
#include <tuple>

#include "input/sentences/sentence_values.h"

namespace flowdeck {
namespace {

auto key_of(const Sentence& sentence) {
  const LeadingIds ids = entered_ids(sentence);
  return std::tuple{sentence.number(), ids[0].words, ids[1].words};
}

}  // namespace

LeadingIds entered_ids(const Sentence& sentence) {
  return sentence.integers_id() != 0 ? sentence.leading_ids() : no_leading_ids();
}

Regrouping::Regrouping(const Paragraph& paragraph) : paragraph_(paragraph) {
  const Record tables{paragraph.table_list()};
  chain_.reserve(tables.size());
  for (const Sentence sentence : paragraph.sentences()) {
    chain_.push_back({sentence.id(), tables.word(std::ssize(chain_))});
    beyond_count_ = sentence.next();
  }
}

Regrouping::~Regrouping() {
  Record tables{paragraph_.table_list()};
  Word* link = &paragraph_.first_sentence();
  Word count = 0;
  paragraph_.last_sentence() = 0;
  for (const Place& place : chain_) {
    if (place.sentence == 0) continue;
    *link = paragraph_.last_sentence() = place.sentence;
    link = &Sentence{place.sentence}.next();
    tables.word(count++) = place.table;
  }
  if (count > 0) *link = beyond_count_;
  paragraph_.sentence_count() = count;
  tables.resize(count);
}

std::vector<Repeats> Regrouping::groups(bool (*takes_part)(const Sentence&)) const {
  std::vector<Repeats> groups;
  std::map<std::invoke_result_t<decltype(key_of), Sentence>, std::size_t> group_numbers;
  for (std::size_t place = 0; place < chain_.size(); ++place) {
    const Sentence sentence{chain_[place].sentence};
    if (!takes_part(sentence)) continue;
    const auto [found, is_new] = group_numbers.try_emplace(key_of(sentence), groups.size());
    if (is_new) groups.push_back({chain_[place].table});
    groups[found->second].sentences.push_back(sentence);
    groups[found->second].places.push_back(place);
  }
  return groups;
}

std::vector<Sentence> Regrouping::chain() const {
  std::vector<Sentence> sentences;
  sentences.reserve(chain_.size());
  for (const Place& place : chain_) sentences.emplace_back(place.sentence);
  return sentences;
}

void Regrouping::replace(const Repeats& group, const Sentence& joined) {
  for (const std::size_t place : group.places) chain_[place].sentence = 0;
  chain_[group.places.front()].sentence = joined.id();
}

}  // namespace flowdeck
