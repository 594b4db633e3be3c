/// Stream classes, substreams and attributes from the host's sample tables, read from text.
#pragma once

#include <string_view>
#include <vector>

#include "flowdeck/streams.h"
#include "host/sample_classes.h"
#include "shared/records/globals.h"
#include "shared/records/streams.h"
#include "standin/flowsheet.h"
#include "support/input_test.h"

namespace flowdeck {

class ClassTest : public InputTest {
 protected:
  ClassTest() {
    host::add_sample_classes(language);
    standin::declare_components({"WATER", "ETHANOL"});
  }

  /// Translates the first paragraph of the text with IU_SCSMPR or IU_PCSMPR.
  static void translate(void (*translator)(const Word&, const Word&, const Word&, Word&, const Word&, Word&),
                        const Paragraph& paragraph) {
    Word id = paragraph.id();
    Word status = 0;
    translator(0, 2, 0, id, 0, status);
  }
  void define_class(std::string_view text) { translate(IU_SCSMPR, read(text)); }
  void define_substream_class(std::string_view text) { translate(IU_PCSMPR, read(text)); }

  static Word find_class(const Name& name) {
    Word id = 0;
    IU_FISTC(name, id);
    return id;
  }
  static SCLREC stream_class(const Name& name) {
    const Word id = find_class(name);
    if (id == 0) throw std::runtime_error("There is no such class.");
    return SCLREC{id};
  }
  static PSCREC substream_class(const Name& name) {
    Word id = 0;
    SHS_FIPHC(name, id);
    if (id == 0) throw std::runtime_error("There is no such substream class.");
    return PSCREC{id};
  }

  template <class Entries>
  static std::vector<Name> names_of(const Entries& entries) {
    std::vector<Name> names;
    for (const auto& entry : entries) names.push_back(entry.name());
    return names;
  }

  /// A substream of a class that the input defined, as the engine would enter it.
  static void add_substream(const Name& name, const Name& class_name) {
    const auto record = allocate<SUBREC>(SUBREC::kSize);
    record.name() = name;
    record.class_name() = class_name;
    record.substream_class() = substream_class(class_name).id();
    problem().substreams().append(record);
  }

  /// A substream attribute of type PSD with these size limits.
  static void define_size_distribution(const Name& name, const std::vector<Real>& limits) {
    const Record intervals = store(std::vector<Word>{std::ssize(limits) - 1});
    const RealRecord values = allocate_reals(std::ssize(limits));
    std::ranges::copy(limits, values.reals().begin());
    IU_BATTR(1, name, 1, intervals.id(), values.id());
    release(intervals.id());
    release(values.id());
  }
};

}  // namespace flowdeck
