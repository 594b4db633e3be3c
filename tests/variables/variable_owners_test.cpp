/*
 * Asks which object owns an accessed variable, through IU_ADVARB, and which end of a connection
 * owns a stream, through IU_ADSVAR. Tests append rows with add and connect, change single fields
 * through variable and detail, and compare the outcome with an expected Result. The two variable
 * tables grow together and number their rows from 1, so one row number addresses the same variable
 * in both. Answers can depend on other rows and on marks set earlier, so the order of steps in a
 * test matters.
 */
#include "flowdeck/variables.h"
#include "shared/records/accessed_variables.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

constexpr Word kWidth = 24;
constexpr Word kConnectionWidth = 6;

/// Two small accessed-variable tables and a block-connection table, held outside the store.
class VariableOwners : public EngineTest {
 protected:
  // The output words of a lookup. stream_owner fills just the owner and kind, leaving the other
  // two at 0.
  struct Result {
    Word owner = 0;
    Word kind = 0;
    Word ignored = 0;
    Word status = 0;
    bool operator==(const Result&) const = default;
  };

  Word add(Word object_kind, Word type, Word object, Word units_type = 0) {
    // Raised first, since the new sizes and the row accessors both use it. The resizes may move
    // the storage, so an accessor obtained before an add must not be used after it.
    const Word row = ++count;
    variables.resize(kWidth * count);
    details.resize(kWidth * count);
    variable(row).object() = object;
    variable(row).units_type() = units_type;
    detail(row).object_kind() = object_kind;
    detail(row).variable_type() = type;
    return row;
  }

  // The first end is the source and the second the destination; 0, 0 stands for an end without a
  // block.
  void connect(Word stream, Word first, Word first_kind, Word second, Word second_kind) {
    connections.insert(connections.end(), {stream, 300 + node_kinds().stream_connection(), first, first_kind,
                                           second, second_kind});
  }

  ACCTAB variable(Word row) { return Entries<ACCTAB>{variables.data(), kWidth, count}[row]; }
  ACCTB2 detail(Word row) { return Entries<ACCTB2>{details.data(), kWidth, count}[row]; }

  Result owner_of(Word row, Word code = 1) {
    Result result;
    connections.resize(connections.size() + kConnectionWidth);  // A stray entry must not be found.
    // Leaves the padding entry out of the count. The padding also keeps connections[0] a valid
    // element when a test has connected nothing; variables[0] still needs at least one added row.
    const Word connection_count = std::ssize(connections) / kConnectionWidth - 1;
    IU_ADVARB(variables[0], kWidth, count, details[0], kWidth, 0, connections[0], kConnectionWidth,
              connection_count, row, code, result.owner, result.kind, result.ignored, result.status);
    // Dropped again so that the next connect appends right after the real entries.
    connections.resize(connections.size() - kConnectionWidth);
    return result;
  }

  Result stream_owner(Word role, Word stream) {
    Result result;
    connections.resize(connections.size() + kConnectionWidth);
    IU_ADSVAR(connections[0], kConnectionWidth, std::ssize(connections) / kConnectionWidth - 1, role, stream,
              result.owner, result.kind);
    connections.resize(connections.size() - kConnectionWidth);
    return result;
  }

  Word count = 0;
  std::vector<Word> variables;
  std::vector<Word> details;
  std::vector<Word> connections;
};

TEST_F(VariableOwners, AStreamIsOwnedByTheEndsOfItsConnection) {
  const Word stream_kind = node_kinds().stream();
  const Word source = 501;
  const Word destination = 502;
  connect(101, source, 1, destination, 1);
  connect(102, 0, 0, destination, 1);
  connect(103, 103, stream_kind, 0, 0);
  // With both ends present, roles 1 and 3 give the source, 2 and 4 the destination. Stream 102 has
  // no source: role 3 falls back to block 502, the other roles give the stream itself. Stream 103
  // names itself as its source and is its own owner. Stream 104 has no connection, so owner and
  // kind stay 0.
  const struct {
    Word role;
    Word stream;
    Result owner;
  } cases[] = {
      {1, 101, {source, 1}},        {2, 101, {destination, 1}},   {3, 101, {source, 1}},
      {4, 101, {destination, 1}},   {1, 102, {102, stream_kind}}, {2, 102, {102, stream_kind}},
      {3, 102, {destination, 1}},   {4, 102, {102, stream_kind}}, {2, 103, {103, stream_kind}},
      {4, 103, {103, stream_kind}}, {3, 103, {103, stream_kind}}, {1, 104, {0, 0}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(stream_owner(each.role, each.stream), each.owner) << each.role << " " << each.stream;
  }
}

TEST_F(VariableOwners, AVaryOnAStreamTakesItsSourceBlock) {
  connect(101, 501, 1, 502, 1);
  connect(102, 0, 0, 502, 1);
  EXPECT_EQ(owner_of(add(1, 3, 101), 13), (Result{501, 1, 0, 0}));
  EXPECT_EQ(owner_of(add(1, 3, 102), 13), (Result{102, node_kinds().stream(), 0, 0}));
  EXPECT_EQ(owner_of(add(1, 3, 105), 13), (Result{0, 0, 0, 0}));
  // The same row gets status 3 under code 4, with the stream as owner, but belongs to the
  // destination block under code 14.
  const Word fraction = add(1, 30, 101);
  EXPECT_EQ(owner_of(fraction, 4), (Result{101, 0, 0, 3}));
  EXPECT_EQ(owner_of(fraction, 14), (Result{502, 1, 0, 0}));
}

TEST_F(VariableOwners, AUserParameterIsOwnedByItsNumber) {
  const Word first = add(2, 45, 0);
  detail(first).parameter_number() = 7;
  EXPECT_EQ(owner_of(first),
            (Result{node_kinds().user_parameter_base() + 7, node_kinds().user_parameter(), 0, 2}));

  // A second row for parameter 7, of type -1. Its presence turns the first row's status under code
  // 1 from 2 to 0, while this row itself gives 2 under code 1 and 0 under code 2.
  const Word varied = add(2, 45, 0);
  detail(varied).parameter_number() = 7;
  variable(varied).type() = -1;
  EXPECT_EQ(owner_of(first).status, 0);
  EXPECT_EQ(owner_of(first, 2).status, 2);
  EXPECT_EQ(owner_of(varied).status, 2);
  EXPECT_EQ(owner_of(varied, 2).status, 0);
  EXPECT_EQ(owner_of(first, 12).status, 0);
}

TEST_F(VariableOwners, BlockVariablesAreReportedByTheBlocksKind) {
  const Record utility = allocate(20);
  utility.word(3) = code_of(node_kinds().utility());
  const Record block = allocate(20);
  // Stored negated, yet the block is still reported as kind 1.
  block.word(3) = -code_of(OBJKND::block);
  // Half of id_base is added to the owner only when a utility meets units type 12. Type 11 on the
  // utility, or type 12 on the block, gives the plain id.
  EXPECT_EQ(owner_of(add(2, 17, utility.id(), 12)),
            (Result{utility.id() + id_base() / 2, node_kinds().utility_usage(), 0, 0}));
  EXPECT_EQ(owner_of(add(2, 17, utility.id(), 11)), (Result{utility.id(), code_of(OBJKND::utility), 0, 0}));
  EXPECT_EQ(owner_of(add(2, 17, block.id(), 12)), (Result{block.id(), 1, 0, 0}));
  EXPECT_EQ(owner_of(add(2, 14, block.id())), (Result{block.id(), 1, 0, 0}));
  EXPECT_EQ(owner_of(add(2, 63, block.id())), (Result{0, 0, 0, 0}));

  // The next two variables name the block but belong to the flowsheet record, so its number must
  // be set first.
  problem().flowsheet_record() = 900;
  EXPECT_EQ(owner_of(add(2, 18, block.id(), 8)), (Result{900, code_of(node_kinds().economic_block()), 0, 0}));
  EXPECT_EQ(owner_of(add(3, 22, block.id())), (Result{900, code_of(node_kinds().economic_block()), 0, 0}));
  release_all(std::array{utility.id(), block.id()});
}

TEST_F(VariableOwners, OtherObjectKindsAndTheIgnoredMark) {
  EXPECT_EQ(owner_of(add(5, 51, 0), 1), (Result{0, 0, 0, 0}));
  EXPECT_EQ(owner_of(add(6, 51, 0), 2), (Result{node_kinds().global_object(), node_kinds().global(), 0, 0}));
  EXPECT_EQ(owner_of(add(4, 3, 101), 2), (Result{101, 0, 0, 1}));

  const Word named = add(7, 3, 0);
  // The id sits in the first name, as object is 0. A second word of 1 gives status 4; with 0, the
  // first word is taken as stream 101.
  detail(named).first_name().words = {101, 1};
  EXPECT_EQ(owner_of(named, 2).status, 4);
  detail(named).first_name().words = {101, 0};
  connect(101, 0, 0, 502, 1);
  EXPECT_EQ(owner_of(named, 2), (Result{101, node_kinds().stream(), 0, 0}));
  EXPECT_EQ(owner_of(named, 5), (Result{502, 1, 0, 0}));

  // The mark follows the owner found, not the stream asked about: code 5 leads from 101 to 502.
  standin::set_ignored(502);
  EXPECT_EQ(owner_of(named, 5).ignored, 1);
  EXPECT_EQ(owner_of(add(9, 3, 502)), (Result{502, 0, 1, 0}));
}

}  // namespace
}  // namespace flowdeck
