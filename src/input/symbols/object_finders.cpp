// The finders that ask the hierarchy's directory.
#include <array>
#include <string>

#include "flowdeck/input.h"
#include "shared/hierarchy.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "shared/text.h"

namespace flowdeck {
namespace {

using Path = std::span<const Word>;

constexpr Word kNameWords = 2;
constexpr Word kNoSection = -3;
constexpr Word kEveryKind = 0;
constexpr Word kSourceEnd = 1;
constexpr Word kWithinOwner = 1;
constexpr Word kConstraint = 2;

Word find_with_status(Path path, HDKIND kind, Word& status) {
  Word id = 0;
  DMS_FHRDIR(path.data(), std::ssize(path), code_of(kind), id, status);
  return id;
}

Word find_block_by_path(Path path) {
  Word id = 0;
  Word status = 0;
  DMS_FHBLK(path.data(), std::ssize(path), id, status);
  return id;
}

Word find_in_flat_directory(Path path) {
  const Word first = problem().flowsheet_record();
  Word id = 0;
  if (first != 0) DMS_FIANY(first, FlowsheetObject{first}.names_offset(), leading<2>(path), id);
  return id;
}

Word find_utility(Path path) {
  const InLevel at_top{top_level()};
  return find_object(leading<2>(path), HDKIND::utility);
}

template <HDKIND Kind>
Word find_of_kind(Path path) {
  return find_object(path, Kind);
}

/// In the order of the `search` codes.
constexpr std::array kBlockSearches{
    find_block_by_path,
    find_of_kind<HDKIND::cost_block>,
    find_in_flat_directory,
    find_of_kind<HDKIND::calculator_block>,
    find_of_kind<HDKIND::transfer_block>,
    find_of_kind<HDKIND::convergence_block>,
    find_utility,
    find_of_kind<HDKIND::sensitivity_block>,
    find_of_kind<HDKIND::balance_block>,
    find_of_kind<HDKIND::regression>,
    find_of_kind<HDKIND::relief_block>,
    find_of_kind<HDKIND::measurement>,
    find_of_kind<HDKIND::controller>,
};

Word find_block_like(Word search, Path path) {
  if (const Word code = reserved_code(leading<2>(path))) return code;

  std::span<Word (*const)(Path)> searches = kBlockSearches;
  if (search != kEveryKind)
    searches = searches.subspan(one_to(std::ssize(searches)).has(search) ? search - 1 : 0, 1);
  for (const auto find : searches) {
    if (const Word id = find(path); id > 0) return id;
  }
  return 0;
}

Word find_end_of_stream(Path path, Word end) {
  Word id = 0;
  Word status = 0;
  DMS_FHSTRM(path.data(), std::ssize(path), id, status);
  if (id <= 0) return 0;

  const STRREC stream{id};
  if (end == kSourceEnd) return stream.source() != 0 ? stream.source() : stream.destination();
  return stream.destination() != 0 ? stream.destination() : stream.source();
}

Word find_owner(Word search, std::string_view name, Word ends) {
  name = name.substr(0, name.find(".BLK."));
  while (!name.empty()) {
    const std::vector<Word> path = pack(name);
    Word id = find_block_like(search, path);
    if (id == 0 && ends > 0) id = find_end_of_stream(path, ends);
    if (id != 0) return id;

    const std::size_t dot = name.rfind('.');
    name = name.substr(0, dot == std::string_view::npos ? 0 : dot);
  }
  return 0;
}

void deliver(Word found, Word& id, Word& kind) {
  id = found;
  kind = found > 0 ? code_of(FlowsheetObject{found}.kind()) : 0;
}

Word position_of_spec(const SpecObject& spec, Word mode, Word owner) {
  if (mode != kWithinOwner || owner == 0) return spec.slot();
  const BlockCounts counts = FDBREC{owner}.counts();
  return position_in(counts.words(counts.specs_offset(), counts.spec_count()), spec.slot());
}

}  // namespace

void IU_FHABL2(const Word& search, const Word* name, const Word& word_count, Word& id, Word& kind) noexcept {
  deliver(find_block_like(search, span_of(name, word_count)), id, kind);
}

void IU_FIABL2(const Word& search, const Name& name, Word& id, Word& kind) noexcept {
  IU_FHABL2(search, name.words.data(), kNameWords, id, kind);
}

void IU_FHABLK(const Word* name, const Word& word_count, Word& id, Word& kind) noexcept {
  IU_FHABL2(kEveryKind, name, word_count, id, kind);
}

void IU_FIABLK(const Name& name, Word& id, Word& kind) noexcept { IU_FIABL2(kEveryKind, name, id, kind); }

void IU_FHVBL2(const Word& search, const char* text, const Word& ends, Word& id, Word& kind,
               std::size_t length) noexcept {
  constexpr std::size_t kLongestName = 80;
  deliver(find_owner(search, trimmed({text, std::min(length, kLongestName)}), ends), id, kind);
}

void IU_FIBYPR(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::byproduct); }
void IU_FICBLK(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::cost_block); }
void IU_FICONV(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::convergence_block); }
void IU_FICSEC(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::cost_section); }
void IU_FIIPB(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::calculator_block); }
void IU_FIITB(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::transfer_block); }
void IU_FIOPT(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::optimization); }
void IU_FIPROD(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::product); }
void IU_FIRAWM(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::raw_material); }
void IU_FIWAST(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::waste); }
void IU_FISENV(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::sensitivity_block); }
void IU_FISEQ(const Name& name, Word& id) noexcept { id = find_object(name, HDKIND::sequence); }
void IU_FIUT(const Name& name, Word& id) noexcept { id = find_utility(name.words); }

void IU_FHCBLK(const Word* name, const Word& word_count, Word& id, Word& status) noexcept {
  id = find_with_status(span_of(name, word_count), HDKIND::cost_block, status);
}

void IU_FHCONV(const Word* name, const Word& word_count, Word& id) noexcept {
  id = find_object(span_of(name, word_count), HDKIND::convergence_block);
}

void IU_FHOPT(const Word* name, const Word& word_count, Word& id, Word& status) noexcept {
  id = find_with_status(span_of(name, word_count), HDKIND::optimization, status);
}

void IU_FHSEQ(const Word* name, const Word& word_count, Word& id, Word& status) noexcept {
  id = find_with_status(span_of(name, word_count), HDKIND::sequence, status);
}

void IU_FHRGR(const Word* name, const Word& word_count, Word& id, const Word& which, Word& status) noexcept {
  constexpr std::array kKinds{HDKIND::data_set, HDKIND::regression, HDKIND::second_data_set};
  const bool known = which >= 0 && which < std::ssize(kKinds);
  id = known ? find_with_status(span_of(name, word_count), kKinds[which], status) : 0;
}

void IU_FIRGR(const Name& name, Word& id, const Word& which) noexcept {
  Word status = 0;
  IU_FHRGR(name.words.data(), kNameWords, id, which, status);
}

void IU_FHSPEC(const Word* name, const Word& word_count, Word& position, const Word& mode, const Word& owner,
               const Word& selector, Word& id, Word& error) noexcept {
  const HDKIND kind = selector == kConstraint ? HDKIND::constraint : HDKIND::design_spec;
  const Word spec = std::max<Word>(find_object(span_of(name, word_count), kind), 0);
  position = spec != 0 ? position_of_spec(SpecObject{spec}, mode, owner) : 0;
  id = spec;
  error = spec != 0 ? 0 : 1;
}

void IU_FISPEC(const Name& name, Word& position, const Word& mode, const Word& owner,
               const Word& selector) noexcept {
  Word id = 0;
  Word error = 0;
  IU_FHSPEC(name.words.data(), kNameWords, position, mode, owner, selector, id, error);
}

void IU_FISEC(const Name& name, Word& id) noexcept {
  const Word code = given(name) ? reserved_code(name) : kNoSection;
  id = code != 0 ? code : find_object(name, HDKIND::section);
}

}  // namespace flowdeck
