/// Water and ethanol in a stream class of one conventional substream, for flowsheets that tear streams:
///
///     const SCLREC stream_class = make_sample_stream_class();
///
/// Each stream has the two component flows and the nine state values. The flows converge in class 2, the
/// first four state values in class 1 and the rest not at all.
#pragma once

#include "convergence/records.h"
#include "shared/records/components.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"
#include "standin/flowsheet.h"

namespace flowdeck {

struct SampleStreamClass {
  static constexpr Word kValues = 11;
  static constexpr Word kClass1 = 4;
  static constexpr Word kClass2 = 2;
};

/// Declares the components and makes the class; the caller keeps the class.
inline SCLREC make_sample_stream_class() {
  standin::declare_components({"WATER", "ETHANOL"});
  // The directory of default variables lists the components' flows first.
  const DefaultVariables conventional{&AccessVector{VectorKind::directory}.at(1)};
  for (const Word k : one_to(component_counts().conventional())) conventional.code(k) += 1;

  const auto stream_class = allocate<SCLREC>(SCLREC::size_for(1, 0));
  stream_class.substream_count() = 1;
  const SubstreamEntry entry = stream_class.substreams()[1];
  entry.name() = Name{"MIXED"};
  entry.component_kind() = ComponentKind::conventional;
  entry.value_count() = SampleStreamClass::kValues;
  const auto descriptor = allocate<PSCREC>(PSCREC::size_for(0));
  descriptor.component_value_count() = SampleStreamClass::kValues;
  entry.substream_class() = descriptor.id();
  stream_class.value_count() = SampleStreamClass::kValues;
  return stream_class;
}

}  // namespace flowdeck
