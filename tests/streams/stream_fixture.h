/// STREAM paragraphs from input text to stream vectors, over real component constants.
#pragma once

#include "flowdeck/streams.h"
#include "host/stream_language.h"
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

struct SubstreamForm {
  Name name;
  ComponentKind kind = ComponentKind::conventional;
  std::vector<Word> attributes;  ///< ATTREC IDs.
};

class StreamParagraphTest : public InputTest {
 protected:
  StreamParagraphTest() {
    host::add_stream_paragraph(language);
    settings().energy_balance() = 1;
    standin::declare_component_data(kAlcohols);
    mixed_class();
  }

  /// A class whose substreams lie one after the other; the first is MIXED.
  static SCLREC make_class(const Name& name, const std::vector<SubstreamForm>& substreams) {
    const auto made = allocate<SCLREC>(SCLREC::size_for(std::ssize(substreams), 0));
    made.name() = name;
    made.substream_count() = std::ssize(substreams);
    for (const Word position : one_to(std::ssize(substreams))) {
      const SubstreamForm& form = substreams[position - 1];
      const auto descriptor = allocate<PSCREC>(PSCREC::size_for(std::ssize(form.attributes)));
      descriptor.name() = form.name;
      descriptor.component_kind() = form.kind;
      descriptor.component_value_count() =
          component_counts().plain_values(form.kind) + component_counts().attribute_values(form.kind);
      for (const Word attribute : form.attributes) {
        const ATTREC record{attribute};
        const AttributeEntry entry = descriptor.attributes()[++descriptor.attribute_count()];
        entry.name() = record.name();
        entry.record() = record.id();
        entry.value_count() = record.value_count();
        entry.offset() = descriptor.attribute_value_count();
        descriptor.attribute_value_count() += record.value_count();
      }
      Word known = 0;
      SHS_FIPH(form.name, known);
      if (known == 0) {
        const auto substream = allocate<SUBREC>(SUBREC::kSize);
        substream.name() = form.name;
        substream.substream_class() = descriptor.id();
        problem().substreams().append(substream);
      }
      const SubstreamEntry entry = made.substreams()[position];
      entry.name() = form.name;
      entry.substream_class() = descriptor.id();
      entry.type_row() = position == 1 ? 1 : 2;
      entry.component_kind() = form.kind;
      entry.value_count() = descriptor.component_value_count() + descriptor.attribute_value_count();
      entry.offset() = made.value_count();
      made.value_count() += entry.value_count();
    }
    problem().stream_classes().append(made);
    return made;
  }

  /// A stream of the class, in the current level, with the records that a class assignment gives it.
  static STRREC make_stream(const Name& name, const SCLREC& stream_class) {
    auto stream = allocate<STRREC>(STRREC::kBareSize);
    stream.name() = name;
    const Word n = stream_class.substream_count();
    stream.resize(STRREC::kSize, stream_class.value_count());
    stream.stream_class() = stream_class.id();
    stream.flag_record() = allocate(2 * n + 7, 1).id();
    const Record specifications = allocate(3 * n + 3, 2);
    specifications.real(0) = specifications.real(1) = rmiss();
    stream.specification_record() = specifications.id();
    if (n > 0) stream.option_record() = allocate(3 * n).id();
    SHS_SMISS(stream_class.location(), stream.real_location());
    ++problem().stream_count();
    standin::add_object(trimmed(name), HDKIND::stream, stream.id());
    return STRREC{stream.id()};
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
