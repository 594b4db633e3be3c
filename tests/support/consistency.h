/// Whether the flowsheet's bookkeeping holds together, for tests that edit it:
///
///     EXPECT_TRUE(flowsheet_is_consistent());
///
/// Chains are whole: each runs from its head through live records to 0 without a loop, its last record is
/// the owner's tail, and where the owner keeps a count, the count is the chain's length. The chains are
/// the blocks and the streams of every flowsheet section (each member naming that section back), the
/// connection chain of every section, the objects chained at every level (linked both ways), the flat
/// chains of the problem directory, the substream classes of GLOB2, the reactions and the variable groups.
///
/// The connections agree: the streams that a block lists as its inlets and outlets have it, or no block yet,
/// for their destination and source, and a block of the directory that a stream names as its source or
/// destination lists it.
///
/// The counts match the directory: blocks, streams, cost blocks, utilities, cost sections, convergence,
/// transfer and calculator blocks, products, byproducts, raw materials, wastes, sensitivity blocks,
/// optimizations, sequences, constraints, regressions and data sets, each counted over all levels.
///
/// No entry in use names a freed record: sequence entries, the pair list, tear entries (whose slots must
/// also be in use), the record words of the spec and calculator tables, and the accessed and accessing
/// objects of the accessed-variable slots. A word names a record when it lies above the ID base, as the
/// engine reads such words; a released slot or entry names none.
#pragma once

#include <gtest/gtest.h>

namespace flowdeck {

testing::AssertionResult flowsheet_is_consistent();

}  // namespace flowdeck
