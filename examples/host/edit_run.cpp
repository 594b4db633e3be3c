/*
 * Builds a flowsheet of blocks and streams from one text, then carries out the deletions that a
 * second text asks for. The first pass copies names out of the paragraphs, makes the stream
 * records, sorts their ids into inlets and outlets by block name, and then makes the block
 * records, whose size depends on those counts. Last, it links the streams to their blocks and
 * chains both kinds into the section. The constructor stores the paragraph numbers by which both
 * passes tell paragraphs apart.
 */
#include "host/edit_run.h"

#include <map>

#include "flowdeck/flowdeck.h"
#include "host/delete_paragraph.h"
#include "host/engine.h"
#include "host/reader.h"
#include "shared/hierarchy.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "shared/text.h"
#include "standin/flowsheet.h"
#include "standin/io_units.h"

namespace flowdeck::host {
namespace {

// Rows of the ENDS sentence, counted from 1; they must keep the order in which add_flow_paragraph
// lists the keywords.
enum FlowRow : Word { kFrom = 1, kTo };

// Where the words of a block record begin that are not the library's.
constexpr Word kBlockWords = 60;
// Names begin at offset 60, options at 80 and the port lists at 110.
constexpr Word kNamesOffset = kBlockWords;
constexpr Word kNameAreaWords = 20;
constexpr Word kOptionsOffset = kNamesOffset + kNameAreaWords;
constexpr Word kOptionWords = 30;
constexpr Word kPortsOffset = kOptionsOffset + kOptionWords;

// Held by value, as the paragraph is released before the streams are made. An end that was not
// given is no_id().
struct Flow {
  Name name;
  Name from;
  Name to;
};

// Stream ids in the order of the FLOW paragraphs; their counts set the size of the block record.
struct Ports {
  std::vector<Word> inlets;
  std::vector<Word> outlets;
};

Word add_flow_paragraph(Language& language) {
  const auto end = [](const char* keyword) {
    return standin::KeywordDefinition{.keyword = keyword, .type = DataType::name};
  };
  return language.add_paragraph(
      {.keyword = "FLOW", .heading = Heading::id, .sentences = {{"ENDS", 0, {end("FROM"), end("TO")}}}});
}

// Call it only once the keyword is defined, since the row found is used as it is.
Word paragraph_number(const Keyword& keyword) {
  const PKWTable paragraphs{tables().paragraphs()};
  return paragraphs[paragraphs.find(keyword)].paragraph_number();
}

Name value_or_none(const Sentence& sentence, Word row) {
  return sentence.has(row) ? sentence.value<Name>(row) : no_id();
}

/// A block as the engine makes it, without the data of its model.
BLKREC make_block(const Name& name, const Ports& ports, Word section) {
  // One inlet and one outlet make 112 words, with the inlet at offset 110 and the outlet at 111.
  const Word size = kPortsOffset + std::ssize(ports.inlets) + std::ssize(ports.outlets);
  const auto block = allocate<BLKREC>(size);
  block.kind() = OBJKND::block;
  block.names_offset() = kNamesOffset;
  block.options_offset() = kOptionsOffset;
  block.name() = name;
  block.section() = section;
  block.inlet_count() = std::ssize(ports.inlets);
  block.inlets_offset() = kPortsOffset;
  block.outlet_count() = std::ssize(ports.outlets);
  // Reads back the inlet count, which must therefore be set first.
  block.outlets_offset() = kPortsOffset + block.inlet_count();
  std::ranges::copy(ports.inlets, block.inlets().begin());
  std::ranges::copy(ports.outlets, block.outlets().begin());
  standin::add_object(unpack(name), HDKIND::block, block.id());
  ++problem().block_count();
  return block;
}

// The library makes the record and hands back its id. Source and destination wait for
// read_flowsheet, as no block exists yet.
Word make_stream(const Flow& flow, Word section) {
  Word id = 0;
  Word location = 0;
  IU_CHSTR2(0, 0, id, location);
  STRREC{id}.name() = flow.name;
  STRREC{id}.section() = section;
  standin::add_object(unpack(flow.name), HDKIND::stream, id);
  return id;
}

/// Chains the records in their order through word 1 into a section's first and last words.
void chain(const std::vector<Word>& members, Word& first, Word& last) {
  // Ids 5, 9, 12 put 9 in word 1 of record 5 and 12 in that of record 9; the last record's word is
  // not written. Comparing k + 1 keeps an empty list out of the loop, where size() - 1 would wrap
  // round.
  for (std::size_t k = 0; k + 1 < members.size(); ++k) Record{members[k]}.word(1) = members[k + 1];
  first = members.empty() ? 0 : members.front();
  last = members.empty() ? 0 : members.back();
}

}  // namespace

EditRun::EditRun() {
  // Comes first because it clears the library's areas, which the definitions below then fill.
  start_engine();
  standin::capture_all_units();
  add_sample_paragraphs(language_);
  delete_paragraph_ = add_delete_paragraph(language_);
  flow_paragraph_ = add_flow_paragraph(language_);
  block_paragraph_ = paragraph_number(Keyword{"BLOCK"});
}

void EditRun::read_flowsheet(std::string_view text) {
  const auto section = allocate<Section>(16);
  section_ = section.id();
  standin::add_object("FLOWSHEET", HDKIND::section, section_);
  problem().flowsheet_record() = section_;

  std::vector<Name> blocks;
  std::vector<Flow> flows;
  Reader reader{text};
  while (const std::optional<Paragraph> paragraph = reader.next_as_entered()) {
    if (paragraph->number() == block_paragraph_) blocks.push_back(paragraph->object());
    if (paragraph->number() == flow_paragraph_) {
      // A FLOW without a sentence still makes a stream, with neither end linked.
      const auto ends = paragraph->sentences().fetch();
      flows.push_back({paragraph->object(), ends ? value_or_none(*ends, kFrom) : no_id(),
                       ends ? value_or_none(*ends, kTo) : no_id()});
    }
    // Released only after the names that are needed have been copied.
    Word id = paragraph->id();
    IU_FCFI(id);
  }

  std::vector<Word> streams;
  streams.reserve(flows.size());
  // From here on streams[k] belongs to flows[k]; the loops below rely on the shared index.
  for (const Flow& flow : flows) streams.push_back(make_stream(flow, section_));
  std::map<std::string, Ports> ports;
  for (std::size_t k = 0; k < flows.size(); ++k) {
    if (given(flows[k].from)) ports[unpack(flows[k].from)].outlets.push_back(streams[k]);
    if (given(flows[k].to)) ports[unpack(flows[k].to)].inlets.push_back(streams[k]);
  }
  std::vector<Word> made;
  made.reserve(blocks.size());
  // For a block that no flow names, the lookup adds empty Ports, and its record ends where the
  // port lists would begin.
  for (const Name& name : blocks) made.push_back(make_block(name, ports[unpack(name)], section_).id());
  for (std::size_t k = 0; k < flows.size(); ++k) {
    // Looks blocks up by name, so all of them must have been made. An open end, or a name that is
    // not found, gives 0.
    STRREC{streams[k]}.source() = given(flows[k].from) ? block(unpack(flows[k].from)) : 0;
    STRREC{streams[k]}.destination() = given(flows[k].to) ? block(unpack(flows[k].to)) : 0;
  }
  chain(made, section.first_block(), section.last_block());
  chain(streams, section.first_stream(), section.last_stream());
}

Word EditRun::read_edit(std::string_view text, Word section) {
  begin_edit_run();
  Word left_to_apply = 0;
  Reader reader{text};
  while (const std::optional<Paragraph> paragraph = reader.next_as_entered()) {
    if (paragraph->number() == delete_paragraph_) {
      carry_out_deletions(*paragraph, section);
      // Counted after the deletions and before the release: the sentences still in the paragraph
      // are those left to apply. The sum runs over all DELETE paragraphs of the text.
      left_to_apply += paragraph->sentence_count();
    }
    Word id = paragraph->id();
    IU_FCFI(id);
  }
  return left_to_apply;
}

std::vector<std::string> EditRun::readback() {
  IU_MMDOUT(imiss(), 0, nullptr, 0.0);
  return standin::captured_lines(kReadbackUnit);
}

// A negative search result becomes 0, the value that read_flowsheet also stores for an open end.
Word EditRun::block(std::string_view name) { return std::max<Word>(find_block(Name{name}), 0); }
Word EditRun::stream(std::string_view name) { return std::max<Word>(find_stream(Name{name}), 0); }

}  // namespace flowdeck::host
