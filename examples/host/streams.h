/// Streams as the example host makes, connects and shows them.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/language.h"
#include "shared/records/sentences.h"
#include "shared/records/streams.h"

namespace flowdeck::host {

struct SubstreamForm {
  Name name;
  ComponentKind kind = ComponentKind::conventional;
  std::vector<Word> attributes;  ///< The IDs of their ATTRECs.
};

/// Enters a substream of the substream class `descriptor` (a PSCREC) named `class_name`, unless a substream
/// of that name exists.
void enter_substream(const Name& name, const Name& class_name, Word descriptor);

/// A stream class whose substreams lie one after the other, for the components declared so far. The first
/// substream is of the type MIXED. Each substream that does not exist yet is made too.
SCLREC make_class(const Name& name, const std::vector<SubstreamForm>& substreams);

/// A new stream of the class in the current level, made as the engine makes one.
STRREC make_stream(const Name& name, const SCLREC& stream_class);

/// Makes a block with its inlets and outlets, in a flowsheet section of the current level. Streams that do
/// not exist yet are made, of the class.
void connect(const Name& block, const std::vector<Name>& inlets, const std::vector<Name>& outlets,
             const SCLREC& stream_class);

/// Gives the block that a BLOCK paragraph names its model and the values of the paragraph's sentences, so
/// that variables of the block can be found in it. In an edit they take the place of those of an earlier
/// paragraph; in the input a second paragraph of a block is refused. A paragraph whose sentences the library
/// refuses leaves the block as it was.
void enter_block_input(const Paragraph& paragraph);

/// FLOWSHEET, whose sentences connect a block and its streams: "BLOCK HEATER IN=FEED OUT=HOT COLD".
void add_flowsheet_paragraph(Language& language);
/// Connects the blocks of a FLOWSHEET paragraph.
void connect_blocks(const Paragraph& paragraph, const SCLREC& stream_class);
/// Gives each block of the CONNECT sentences that a DELETE paragraph has kept the streams that its sentence
/// names, in place of those that the library took from it; streams that do not exist yet are made. A
/// sentence that would give a stream a second source or destination is refused, and its block keeps its
/// streams; one about a block that the flowsheet lacks is refused.
void reconnect_blocks(const Paragraph& paragraph, const SCLREC& stream_class);

/// Each block of the flowsheet with its model and its streams, a line to each.
std::vector<std::string> describe_blocks();

/// Shows each stream of the flowsheet as a small table: a column for each substream, and a row for each
/// component and for the state.
void print_streams(std::ostream& out);

}  // namespace flowdeck::host
