/// A small flowsheet for CONVERGENCE paragraphs: the sample stream class, and the streams, design specs and
/// controller variables that a test asks for.
#pragma once

#include <string>

#include "convergence/work_area.h"
#include "flowdeck/convergence.h"
#include "host/convergence_language.h"
#include "shared/hierarchy.h"
#include "shared/records/components.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"
#include "standin/flowsheet.h"
#include "support/input_test.h"
#include "support/sample_stream_class.h"

namespace flowdeck {

// Tests first add the objects they need, which go into the shared access tables and the object
// directory. Then they either translate a whole paragraph with converge, or call make_record and
// fill_work_area in that order to reach the two engine routines directly.
struct ConvergenceTest : InputTest {
  static constexpr Word kStreamValues = SampleStreamClass::kValues;
  static constexpr Word kClass1 = SampleStreamClass::kClass1;
  static constexpr Word kClass2 = SampleStreamClass::kClass2;

  ConvergenceTest() {
    host::add_sample_paragraphs(language);
    // Its content does not matter. It only has to be a record, so that both ends of a default
    // stream are nonzero and the stream is neither feed nor product.
    unit = allocate(4).id();
  }

  /// A stream between two blocks, or a feed or product when one is 0.
  Word add_stream(const std::string& name, Word source = -1, Word destination = -1) {
    const auto stream = allocate<STRREC>(STRREC::kSize, kStreamValues);
    stream.name() = Name{name};
    // -1 means not given, because 0 already has a meaning for a stream's ends.
    stream.source() = source == -1 ? unit : source;
    stream.destination() = destination == -1 ? unit : destination;
    stream.stream_class() = stream_class.id();
    ++problem().stream_count();
    return standin::add_object(name, HDKIND::stream, stream.id());
  }

  /// A design spec that samples one variable and varies another, each with a slot of its own.
  struct DesignSpec {
    // The ID of the spec's record. The others are row numbers: `slot` in the spec table, `sampled`
    // and `varied` in the variable table, with `varied` 0 for a constraint.
    Word object;
    Word slot;
    Word sampled;
    Word varied;
  };
  /// A constraint varies nothing.
  DesignSpec add_design_spec(const std::string& name, bool varies = true) {
    const auto object = allocate<SpecObject>(20);
    // A braced list is evaluated from left to right, so the sampled variable gets its row before
    // the varied one. Both name the spec's record as their accessor.
    DesignSpec spec{object.id(), 0, new_variable(-2, 10010, object.id()),
                    varies ? new_variable(-1, 10123, object.id()) : 0};
    const SpecTable table{AccessMode::add};
    spec.slot = table.new_row();
    const SPCTAB entry = table[spec.slot];
    const AccessVector slots{VectorKind::slots, 1};
    // The entry does not hold the sampled slot itself but the position and length of a list in
    // this vector, here of one slot.
    slots.at(slots.new_position()) = spec.sampled;
    entry.slot_count() = 1;
    entry.slots_position() = slots.new_position();
    entry.varied_slot() = spec.varied;
    const AccessVector value{VectorKind::reals, 1};
    entry.value_position() = value.new_position();
    table.details()[spec.slot].name() = Name{name};
    object.slot() = spec.slot;
    // The name becomes known only now, when the record and its table row are complete.
    standin::add_object(name, HDKIND::design_spec, object.id());
    return spec;
  }

  /// An accessed variable of one element.
  static Word new_variable(Word type, Word code, Word accessor) {
    const VariableTable table{AccessMode::add};
    const ACCTAB entry = table[table.new_row()];
    const AccessVector codes{VectorKind::codes, 1};
    codes.at(codes.new_position()) = code;
    const AccessVector defaults{VectorKind::defaults, 1};
    // The variable belongs to the very object that accesses it, so no second record is needed.
    entry.object() = accessor;
    entry.element_count() = 1;
    entry.type() = type;
    entry.codes_position() = codes.new_position();
    entry.defaults_position() = defaults.new_position();
    // Decides which block takes the variable over. Tests that call the engine routines directly
    // pass a marker instead of a record ID, and find the block's ID here once the work area is
    // filled.
    entry.accessor() = accessor;
    entry.variable_count() = 1;
    // The row filled above. The code counts on new_row() giving the same answer for the life of
    // one table object, as new_position() does for a vector.
    return table.new_row();
  }

  /// An optimization that varies one variable and keeps one sampled variable at or above a bound.
  struct Optimum {
    // A record ID. `varied` is a row of the variable table; `vary_spec` and `constraint` are rows
    // of the spec table.
    Word object;
    Word varied;
    Word vary_spec;
    Word constraint;
  };
  Optimum add_optimization(const std::string& name) {
    // Where the three lists begin in the record. Each has room for one slot, since the next list
    // follows directly; a second varied variable would overwrite the vary spec.
    enum ListWord : Word { kVaried = 34, kVarySpecs, kConstraints };
    const auto optimization = allocate<Optimization>(40);
    optimization.name() = Name{name};
    Optimum made{optimization.id(), new_variable(-7, 20123, optimization.id()), 0, 0};
    const SpecTable table{AccessMode::add};
    made.vary_spec = table.new_row();
    table[made.vary_spec].slot_count() = -1;
    table[made.vary_spec].optimization() = optimization.id();
    // An optimization "O1" gets a constraint named "O1-C". It is a design spec that varies
    // nothing, and its row follows the vary spec's.
    made.constraint = add_design_spec(name + "-C", false).slot;
    SpecTable{}.details()[made.constraint].constraint_kind() = 2;

    // Pairs of a word's number and its value. Words 7, 9, 10 and 22 point to the lists at 34, 34,
    // 35 and 36, which are filled after the loop.
    const std::array<std::pair<Word, Word>, 11> words{{{6, 0},
                                                       {7, kVaried},
                                                       {8, 1},
                                                       {9, kVaried},
                                                       {10, kVarySpecs},
                                                       {14, 41},
                                                       {15, 42},
                                                       {21, 1},
                                                       {22, kConstraints},
                                                       {24, 43},
                                                       {25, 44}}};
    for (const auto& [number, value] : words) optimization.word(number) = value;
    optimization.word(kVaried) = made.varied;
    optimization.word(kVarySpecs) = made.vary_spec;
    optimization.word(kConstraints) = made.constraint;
    standin::add_object(name, HDKIND::optimization, optimization.id());
    return made;
  }

  /// A controller whose output variables can be torn.
  Word add_controller(const std::string& name, const std::vector<std::string>& outputs) {
    // The slots of the outputs follow the first 22 words, numbered 0 to 21. Two outputs give a
    // record of 24 words with slots in words 22 and 23; word 19 holds their number and word 20
    // where they begin.
    const auto controller = allocate<CTLREC>(22 + std::ssize(outputs));
    controller.kind() = node_kinds().controller();
    controller.word(19) = std::ssize(outputs);
    controller.word(20) = 22;
    for (std::size_t k = 0; k < outputs.size(); ++k) {
      const Word slot = new_variable(-6, 10232, controller.id());
      VariableTable{}.details()[slot].name() = Name{outputs[k]};
      controller.word(22 + static_cast<Word>(k)) = slot;
    }
    return standin::add_object(name, HDKIND::controller, controller.id());
  }

  /// Reads and translates one CONVERGENCE paragraph.
  Word converge(const std::string& text, Word kind = 2) {
    return host::translate_convergence(read(text), kind);
  }

  static Counts counts_of(Word id) { return BlockRecord{id}.counts(); }

  /// What the engine's other libraries hand over when they make a block of what `marker` owns.
  struct BlockRequest {
    Name name;
    Word kind;
    // Must be set beforehand as the accessor of the variables, and as the convergence block of the
    // specs, that the new block is to take over.
    Word marker;
    // The default is for a convergence block. Calculator and transfer blocks have fewer options
    // and counts and give their own.
    std::array<Word, 5> layout{17, 26, 10, 50, 6};
    Word method = 0;
    Word method_class = 0;
    // Neither list is copied here, so the caller's arrays must last until the call returns.
    std::span<const Word> integers = {};
    std::span<Real> reals = {};
  };

  /// Makes the record; returns its ID and the status.
  static std::pair<Word, Word> make_record(const BlockRequest& request) {
    // The engine gets plain addresses and row counts, so the views are made anew in each call and
    // match the tables as they are now, with all rows added so far.
    const VariableTable variables;
    const SpecTable specs;
    const AccessVector codes{VectorKind::codes};
    Word block = 0;
    Word location = 0;
    Word status = 0;
    // Receives three results of the call that no test looks at.
    Word counts = 0;
    IU_ADFBLK(request.name, Name{"MODEL"}, Name{"ROUTINE"}, 2, &word_at(variables.layout.first),
              variables.layout.width, variables.layout.count, &word_at(specs.layout.first),
              specs.layout.width, specs.layout.count, &codes.at(0), codes.length(), block, location, 0,
              status, request.method, request.method_class, request.marker, request.kind,
              request.layout.data(), request.integers.data(), std::ssize(request.integers),
              request.reals.data(), std::ssize(request.reals), counts, counts, counts,
              Record{tables().convergence_methods()}.location(), &word_at(specs.layout.second),
              specs.layout.second_width, 0);
    // Status 1 means that the record was made. A variable of unknown entry type gives status 3 and
    // leaves the block 0.
    return {block, status};
  }

  /// Fills the record's work area from the tables and releases the attribute list; returns the status.
  static Word fill_work_area(Word block, const BlockRequest& request, Word attribute_list) {
    // Expects a block from make_record and a request with the same kind and marker.
    const VariableTable variables;
    const SpecTable specs;
    const AccessVector reals{VectorKind::reals};
    const AccessVector codes{VectorKind::codes};
    const AccessVector defaults{VectorKind::defaults};
    Word status = 0;
    IU_ABINTL(&word_at(variables.layout.first), variables.layout.width, variables.layout.count,
              &word_at(specs.layout.first), specs.layout.width, specs.layout.count, block, request.marker,
              request.kind, status, &real_at(reals.location()), reals.length(), &codes.at(0), codes.length(),
              &real_at(defaults.location()), defaults.length(), request.method_class, attribute_list);
    // The list has to be released even when the status reports a failure. The parameter is a copy,
    // so the caller's own ID does not become 0 and must not be used again.
    EXPECT_EQ(attribute_list, 0);
    return status;
  }

  // A member initializer, so the class exists before the constructor's body runs and before
  // add_stream stores its ID.
  SCLREC stream_class = make_sample_stream_class();
  /// The source and destination of every stream unless a test says otherwise.
  Word unit = 0;
};

}  // namespace flowdeck
