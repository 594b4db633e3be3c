/// The messages of the STREAM paragraph.
#pragma once

#include "flowdeck/types.h"

namespace flowdeck {

void report_feed_without_flow(const Name& stream);
void report_no_inlets();
void report_no_outlets();
void report_stream_not_found();
void report_foreign_substream(const Name& substream, const Name& stream);
/// `used` is the total that wins: 0 MOLE-FLOW, 1 VOLUME-FLOW, 2 STDVOL-FLOW.
void report_several_totals(const Name& substream, Word used);
/// For a flow (7), component-attribute (14) or attribute-value (15) sentence.
void report_without_substream(Word number, const Keyword& sentence);
void report_second_flow(const Name& substream);
/// For concentrations (9) and standard volumes (18).
void report_not_allowed(Word number, const Keyword& sentence, const Name& substream);
void report_no_total(const Keyword& sentence, const Name& substream);
/// For mole (11) or mass (12) fractions; no substream is named for the first of the class.
void report_fractions_normalised(Word number, const Name& substream, bool first);
void report_missing_molecular_weight(const Name& component);
void report_missing_standard_volume(const Name& component);
void report_standard_volume_total(const Name& substream);
void report_unknown_assay(const Name& assay);

}  // namespace flowdeck
