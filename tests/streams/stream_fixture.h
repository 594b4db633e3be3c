/// STREAM paragraphs from input text to stream vectors, over real component constants.
#pragma once

#include "flowdeck/streams.h"
#include "host/stream_language.h"
#include "host/streams.h"
#include "platform/directories.h"
#include "shared/hierarchy.h"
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
  }

  static SCLREC make_class(const Name& name, const std::vector<SubstreamForm>& substreams) {
    return host::make_class(name, substreams);
  }
  static STRREC make_stream(const Name& name, const SCLREC& stream_class) {
    return host::make_stream(name, stream_class);
  }

  /// Made when first asked for, over the components declared by then. A class is found by its name, so a
  /// test that makes its own class gives it another.
  SCLREC mixed_class() {
    if (!mixed_) mixed_ = make_class("CONVEN", {{"MIXED"}});
    return *mixed_;
  }

  /// Reads the first paragraph of the text and translates it. A stream that does not exist yet is made by
  /// the paragraph, of the level's default class, which is the class given here.
  STRREC translate(std::string_view text, std::optional<SCLREC> stream_class = std::nullopt) {
    const SCLREC given_class = stream_class ? *stream_class : mixed_class();
    Word paragraph = read(text).id();
    const Name name = Paragraph{paragraph}.object();
    Word& default_class = HIERDT{current_level()}.default_stream_class();
    const Word earlier = std::exchange(default_class, given_class.id());
    IU_SDSMPR(0, 1, 0, paragraph);
    default_class = earlier;
    Word stream = 0;
    DMS_FISTRM(name, stream);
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
