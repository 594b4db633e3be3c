/// STREAM paragraphs from input text to stream vectors, over real component constants.
#pragma once

#include "flowdeck/streams.h"
#include "host/stream_language.h"
#include "host/streams.h"
#include "platform/directories.h"
#include "shared/records/components.h"
#include "shared/records/streams.h"
#include "standin/component_data.h"
#include "support/input_test.h"

namespace flowdeck {

/// Water, methanol and ethanol, with their molecular weights and standard liquid volumes in CUM/KMOL.
inline const std::vector<standin::ComponentData> kAlcohols = {
    {"WATER", 18.015, 0.018068},
    {"METHANOL", 32.042, 0.040476},
    {"ETHANOL", 46.069, 0.058679},
};

using host::SubstreamForm;

class StreamParagraphTest : public InputTest {
 protected:
  StreamParagraphTest() {
    host::add_stream_paragraph(language);
    settings().energy_balance() = 1;
    standin::declare_component_data(kAlcohols);
    mixed_class();
  }

  static SCLREC make_class(const Name& name, const std::vector<SubstreamForm>& substreams) {
    return host::make_class(name, substreams);
  }
  static STRREC make_stream(const Name& name, const SCLREC& stream_class) {
    return host::make_stream(name, stream_class);
  }

  SCLREC mixed_class() {
    if (!mixed_) mixed_ = make_class("CONVEN", {{"MIXED"}});
    return *mixed_;
  }

  /// Reads the first paragraph of the text and translates it. The stream is made first unless it exists.
  STRREC translate(std::string_view text, std::optional<SCLREC> stream_class = std::nullopt) {
    Word paragraph = read(text).id();
    const Name name = Paragraph{paragraph}.object();
    Word stream = 0;
    DMS_FISTRM(name, stream);
    if (stream < 1) stream = make_stream(name, stream_class.value_or(mixed_class())).id();
    IU_SDSMPR(0, 1, 0, paragraph);
    return STRREC{stream};
  }

  static SubstreamValues substream_of(const STRREC& stream, Word position = 1) {
    return StreamLayout{SCLREC{stream.stream_class()}}.values(stream, position);
  }

  static std::vector<Real> components_of(const STRREC& stream, Word position = 1) {
    const std::span<Real> values = substream_of(stream, position).components();
    return {values.begin(), values.end()};
  }

 private:
  std::optional<SCLREC> mixed_;
};

}  // namespace flowdeck
