// Completing one substream of a STREAM paragraph: the words it shares with every substream kind.
#include "streams/substream_spec.h"

#include "platform/models.h"
#include "shared/messages.h"
#include "shared/records/objects.h"
#include "shared/scopes.h"

namespace flowdeck {
namespace {

/// Among a block's options, the number of its inlets whose properties are to be calculated.
constexpr Word kInletsToCalculate = 7;

/// Frees what the substream was given, and what was made for it.
class GivenRecords : Scope {
 public:
  // Keeps a reference and no copy, so the input must outlive this object.
  explicit GivenRecords(const SubstreamInput& input) : input_(input) {}
  ~GivenRecords() {
    release(input_.integers);
    release(input_.reals);
    release(input_.flow_integers);
    release(input_.flow_reals);
  }

 private:
  const SubstreamInput& input_;
};

// Takes the shorter of the component count and the record: 5 components with a record of 3 values
// give a span of 3. The span looks into the record, so normalising changes the record's own
// values, and it must not be used once the record is released.
std::span<Real> given_values(const SubstreamInput& input, Word count) {
  if (input.kind == FlowKind::none || !names_record(input.flow_reals)) return {};
  const RealRecord record{input.flow_reals};
  return record.reals(0, std::min(count, record.size()));
}

// The flow kind and total code are stored under the substream's position `p`. The volume entries
// are instead addressed with the number of substreams `n`, so the two must not be interchanged.
void note_specification(const SubstreamSpec& spec, const RealRecord& reals) {
  const Word stored = spec.stream.specification_record();
  if (!names_record(stored)) return;
  const SubstreamSpecifications specs{stored};
  const Word p = spec.input.position;
  const Word n = spec.substream_count;
  if (spec.input.basis == Basis::volume) {
    specs.volume_or_concentrations(n) = 1;
    if (spec.is_first()) specs.volume_reference() = ConventionalReals{reals.id()}.volume_reference();
  }
  specs.flow_kind(p) = code_of(spec.input.kind);
  specs.total_code(p) = total_code(spec.input.basis);
  if (spec.is_first() && spec.input.basis == Basis::mole &&
      is_set(ConventionalReals{reals.id()}.standard_volume_flow())) {
    specs.from_standard_volume(n) = 3;
  }
}

/// What the paragraph keeps of its first substream.
struct SharedConditions : RealRecord {
  explicit SharedConditions(const RealRecord& record) : RealRecord(At{record.location()}, record.id()) {}
  Real& temperature() const { return real(0); }
  Real& pressure() const { return real(1); }
};

/// The first substream of the paragraph lends its temperature and pressure to the later ones.
void share_conditions(const SubstreamInput& input, const RealRecord& conditions) {
  // The same view serves both component kinds, which requires temperature and pressure to sit at
  // the same places in conventional and nonconventional records.
  const ConventionalReals reals{input.reals};
  const SharedConditions shared{conditions};
  // Storing happens once, when the first substream is completed. If that one had no temperature,
  // the missing marker is stored, and later substreams without their own stay missing too.
  if (input.completed == 1) {
    shared.temperature() = reals.temperature();
    shared.pressure() = reals.pressure();
    return;
  }
  // A substream's own value wins. If the first gave 300 and this one gave nothing, it gets 300; if
  // it gave 350, it keeps 350.
  if (!given(reals.temperature())) reals.temperature() = shared.temperature();
  if (!given(reals.pressure())) reals.pressure() = shared.pressure();
}

}  // namespace

Word total_code(Basis basis) {
  switch (basis) {
    case Basis::mole: return 1;
    case Basis::mass: return 2;
    case Basis::standard_volume: return 3;
    case Basis::volume: return 4;
    default: return 0;
  }
}

// Members are initialised in the order the struct declares them, not the order written here.
// `layout` must precede the count and name read from it, and `count` must precede `values`, which
// is cut to it.
SubstreamSpec::SubstreamSpec(const SubstreamInput& given, const STRREC& its_stream)
    : input(given),
      stream(its_stream),
      layout(SCLREC{its_stream.stream_class()}),
      substream_count(layout.substream_count()),
      substream(layout.substream_name(given.position)),
      stream_name(its_stream.name()),
      count(component_counts().of(given.type)),
      integers(given.integers),
      values(given_values(given, count)) {}

void SubstreamSpec::make_values(Real value) {
  // A negative count is raised to 0 first, as `assign` takes an unsigned size and would see a huge
  // number.
  made_values.assign(std::max<Word>(count, 0), value);
  // The span must be set again after each `assign`, which may move the storage. It points into
  // this very object, so pass a spec by reference: a copy's span would still look at the original.
  values = made_values;
}

Real SubstreamSpec::normalise(Real target, SubstreamNote note) const {
  // The method is const, yet the values change: a const span still gives write access to its
  // elements.
  const Real deviation = NORM(values, target, stream_name, substream);
  // Small rounding stays silent: a deviation of 0.0005 raises no note, 0.002 does. The caller gets
  // the deviation in both cases.
  if (deviation > 0.001) report(note, substream);
  return deviation;
}

// Replaces the code that `note_specification` derived from the basis, so it takes effect only when
// called after that.
void SubstreamSpec::note_total_code(Word code) const {
  if (names_record(stream.specification_record())) {
    SubstreamSpecifications{stream.specification_record()}.total_code(input.position) = code;
  }
}

void SubstreamSpec::count_at_destination() const {
  if (!settings().any_edit_mode() || stream.destination() <= 0) return;
  const BLKREC block{stream.destination()};
  // A block that stands for a hierarchy is left out of the count. Each call adds one, so a
  // substream should call this once.
  if (!block.stands_for_hierarchy()) ++block.options().word(kInletsToCalculate);
}

void STSTRM(const SubstreamInput& input, const STRREC& stream, const RealRecord& conditions) {
  // Declared before `spec` so that it is destroyed after it, on every way out: `spec` holds views
  // into the records released here.
  const GivenRecords released{input};
  SubstreamSpec spec{input, stream};
  note_specification(spec, RealRecord{input.reals});
  // Has to run before either specify step, since those read temperature and pressure from the same
  // record and would otherwise miss the shared ones.
  share_conditions(input, conditions);
  FLSH_STNPKP(spec.integers.phase_count(), spec.integers.phase(), 2, 1, 1);
  if (input.type == ComponentKind::nonconventional) {
    specify_nonconventional(spec);
  } else {
    specify_conventional(spec);
  }
}

}  // namespace flowdeck
