/*
 * Builds the record of a convergence, transfer or calculator block and puts it in the directory.
 * IU_ADFBLK packs its arguments into a Request, take_census counts the table rows that carry the
 * request's marker, sizes_of turns the counts into lengths, and allocate_block, write_counts and
 * finish_convergence_block make and fill the record. The same Census and Sizes serve for both the
 * allocation and the filling, so a term changed in one place must fit the other. Counting also
 * writes: it sets accessors, class 2 counts and real parameters in the caller's arrays. The last
 * step, install, either enters the new ID or moves the contents under the ID of an existing block.
 */
#include "convergence/plots.h"
#include "convergence/work_area.h"
#include "flowdeck/convergence.h"
#include "flowdeck/editing.h"
#include "platform/message_service.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/streams.h"
#include "shared/variable_access.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"ADFBLK"};

// The tables and spans are views of the caller's arrays. The marker is the value that a row's
// accessor or convergence_block field holds when the row belongs to this block, and reals is
// writable because steps from the specs may replace parameters in place.
struct Request {
  Name name;
  OBJKND kind;
  Word method;
  Word method_class;
  Word marker;
  RecordShape shape;
  Entries<ACCTAB> variables;
  Entries<SPCTAB> specs;
  Entries<SpecDetail> spec_details;
  const Word* codes;
  std::span<const Word> integers;
  std::span<Real> reals;

  bool converges() const { return kind == OBJKND::convergence_block; }
};

/// What the block owns in the tables.
struct Census {
  Word entries = 0;
  Word variables = 0;
  Word tears = 0;
  // Variables of torn entries that are not streams; they are counted in class2 too.
  Word torn_elements = 0;
  Word class1 = 0;
  Word class2 = 0;
  Word attributes = 0;
  Word substreams = 0;
  Word sections = 0;
  Word manipulated = 0;
  Word sampled = 0;
  Word sources = 0;
  Word targets = 0;
  // Specs that vary a variable of their own. A calculator block has no such specs, but take_census
  // starts it at 1.
  Word tied_specs = 0;
  Word list_entries = 0;
  Word constraints = 0;
  Word constraint_elements = 0;
  Word optimization = 0;
};

// Sorts the block's specs into three groups: entries of an optimization's list, specs tied to a
// varied variable, and constraints. Rows with another marker are passed over.
void count_specs(const Request& request, Census& census) {
  for (const SPCTAB spec : request.specs) {
    if (spec.convergence_block() != request.marker) continue;
    if (spec.is_list_entry()) {
      // The increment comes after the test, so just the first list entry names the optimization.
      if (census.list_entries++ == 0) census.optimization = spec.optimization();
    } else if (spec.varied_slot() > 0) {
      ++census.tied_specs;
      // The varied variable gets the block's marker here, which is why the specs must be counted
      // before take_census walks the variables: otherwise the variable could be left out of the
      // counts.
      request.variables[spec.varied_slot()].accessor() = request.marker;
    } else {
      ++census.constraints;
      census.constraint_elements += spec.element_count();
    }
  }
}

/// When a real parameter yields to the value that a spec has for it.
enum class Yield { when_missing, from_one_up, always };

// The number counts from 1. A spec without a record, or a number outside the parameters that the
// caller passed, leaves the parameters as they are.
void take_parameter(const Request& request, Word number, Word record, Yield yield) {
  if (record <= 0 || number < 1 || number > std::ssize(request.reals)) return;
  Real& parameter = request.reals[number - 1];
  // With from_one_up, a parameter of 0.5 stays and one of 1.0 is replaced by the first real of the
  // record.
  if (yield == Yield::always || (yield == Yield::when_missing ? !is_set(parameter) : parameter >= 1.0))
    parameter = RealRecord{record}.reals().front();
}

void take_optimization_steps(const Request& request, const Census& census) {
  if (!names_record(census.optimization)) return;
  const auto slots = Optimization{census.optimization}.vary_specs();
  // The smaller of the two counts is the limit, so that j - 1 stays inside the optimization's
  // slots.
  for (const Word j : one_to(std::min<Word>(census.list_entries, std::ssize(slots)))) {
    const SpecDetail spec = request.spec_details[slots[j - 1]];
    if (request.method == 10) {
      // With 3 list entries, the steps go to parameters 13 to 15 and the maximum steps to 19 to
      // 21; 16 to 18 are not touched.
      take_parameter(request, j + 12, spec.step_record(), Yield::when_missing);
      take_parameter(request, j + 2 * census.list_entries + 12, spec.max_step_record(), Yield::from_one_up);
    } else if (request.method == 11) {
      take_parameter(request, j + 8, spec.step_record(), Yield::from_one_up);
    }
  }
}

// Needs the finished count of tied specs, since for methods 5 and 8 it decides where the maximum
// steps begin.
void take_spec_steps(const Request& request, const Census& census) {
  // Only method 4 uses this choice: for a block whose name starts with $, the spec's values
  // replace even parameters that are set.
  const Yield generated = unpack(request.name).starts_with('$') ? Yield::always : Yield::when_missing;
  for (const SPCTAB spec : request.specs) {
    if (spec.convergence_block() != request.marker || spec.is_list_entry() || spec.varied_slot() <= 0)
      continue;
    const SpecDetail detail = request.spec_details[spec.row()];
    const Word number = spec.number_in_block();
    if (request.method == 3) {
      take_parameter(request, number, detail.step_record(), Yield::when_missing);
    } else if (request.method == 4) {
      // Each tied spec writes to the same two parameters. When the values always yield, the last
      // spec with a record wins.
      take_parameter(request, 1, detail.step_record(), generated);
      take_parameter(request, 2, detail.max_step_record(), generated);
    } else if (request.method == 5 || request.method == 8) {
      // With 2 tied specs, the steps go to parameters 15 and 16 and the maximum steps to 17 and
      // 18.
      take_parameter(request, number + 14, detail.step_record(), Yield::when_missing);
      take_parameter(request, number + census.tied_specs + 14, detail.max_step_record(), Yield::when_missing);
    }
  }
}

void count_stream(const Request& request, const ACCTAB& entry, Census& census) {
  ++census.tears;
  census.substreams += StreamLayout::of_stream(entry.object()).substream_count();
  // The count lives in the table row and is raised below, so it must restart at 0 or a second
  // build would add to the first one's result.
  entry.class2_count() = 0;
  for (const Word code : span_of(request.codes + entry.codes_position(), entry.element_count())) {
    // A code can be negative; its sign is dropped before decoding.
    const DecodedVariable variable{std::abs(code)};
    if (variable.convergence_class == 1) ++census.class1;
    if (variable.convergence_class == 2) ++entry.class2_count();
    if (is_attribute(variable.type)) ++census.attributes;
  }
  census.class2 += entry.class2_count();
}

// Returns a reference into the census for the caller to add to. A type that is none of the four
// named ones counts as sampled.
Word& sum_for(Word type, Census& census) {
  if (type == kVaried || type == kOptimized) return census.manipulated;
  if (type == kSource) return census.sources;
  return type == kTarget ? census.targets : census.sampled;
}

/// False, after a message, for an entry of an unknown type.
bool count_entry(const Request& request, const ACCTAB& entry, Census& census) {
  // Sections add to their own count and to nothing else, and they leave before the type check, so
  // the check does not apply to them.
  if (entry.type() == kSection) {
    ++census.sections;
    return true;
  }
  if (entry.type() < kSampledByOptimization) {
    kReporter.report(1, Severity::fatal,
                     line("SUBSCRIPT (ICNVR ROW 4) IS ", marked(integer(-entry.type(), 12))),
                     line("FOR BLOCK ", marked(request.name)));
    return false;
  }
  // This comes before the return for sampled entries: their elements add to the sums, but they do
  // not count as entries or variables. The elements of a tear stream are left to count_stream.
  if (!entry.is_tear_stream()) sum_for(entry.type(), census) += entry.element_count();
  if (is_only_sampled(entry, request.kind)) return true;

  ++census.entries;
  census.variables += entry.variable_count();
  if (entry.is_tear_stream()) {
    count_stream(request, entry, census);
  } else if (request.converges() && entry.negated_reals_position() < 0) {
    // The position is negative once store_settings in members.cpp has given the variable its tear
    // settings. Such an entry is one tear, and its variables are all of class 2.
    ++census.tears;
    census.class2 += entry.variable_count();
    census.torn_elements += entry.variable_count();
  }
  return true;
}

// The state sizes become part of the block's record. The scratch sizes are only noted in the
// counts and in the size of the run's work space.
struct MethodSizes {
  Word integer_state = 0;
  Word real_state = 0;
  Word integer_scratch = 0;
  Word real_scratch = 0;
};

Word unknowns_of(Word method_class, const Census& census) {
  switch (method_class) {
    case kTears: return census.class2;
    case kOneSpec: return census.tied_specs;
    case kTearsAndSpecs: return census.tied_specs + census.class1 + census.class2;
    case kOptimization: return census.list_entries;
    case kOptimizationAndTears: return census.class2 + census.list_entries;
    default: return 0;
  }
}

/// Each size is quadratic in the numbers of unknowns and of equations.
MethodSizes ADFSIZ(const SizedMethodRow& method, Word method_class, const Census& census) {
  // Here n is the number of unknowns and p the number of equations. The two differ only for the
  // classes with an optimization, where the constraint elements take part in p.
  const auto n = static_cast<Real>(unknowns_of(method_class, census));
  const Real p = method_class == kOptimization ? static_cast<Real>(census.constraint_elements)
                 : method_class == kOptimizationAndTears
                     ? static_cast<Real>(census.class2 + census.constraint_elements)
                     : n;
  const auto size = [&](Word k) {
    // Coefficients 0, 1 and 2 belong to n squared, n and the constant: with 1, 2 and 3 and n = 4,
    // the size is 16 + 8 + 3 = 27. The 0.1 keeps a result such as 26.9999 from being cut to 26.
    auto words = static_cast<Word>(method.coefficient(k, 2) + 0.1 +
                                   (method.coefficient(k, 0) * n + method.coefficient(k, 1)) * n);
    if (method.cross_terms() != 0) {
      const Borrowed terms{method.cross_terms()};
      // Each size has three words here: the first goes with p squared, the second with p and the
      // third with n times p.
      const auto term = [&](Word power) { return static_cast<Real>(terms.word(3 * k + power)); };
      words += static_cast<Word>((term(2) * n + term(0) * p + term(1)) * p + 0.1);
    }
    // The sizes count words of the record and of the run's work space; below 0 the areas would overlap.
    return std::max<Word>(words, 0);
  };
  // The order is that of the fields in MethodSizes, so the index k ties a row of coefficients to
  // its field.
  return {size(0), size(1), size(2), size(3)};
}

struct Sizes {
  Word work = 0;  ///< Up to the trailer.
  Word trailer = 0;
  // Already contained in reals; kept apart because finish_convergence_block adds it to the leading
  // reals.
  Word history = 0;
  Word reals = 0;  ///< Up to the trailer.
  Word real_trailer = 0;
};

// Gives 0 when the method's parameter lies past the end of the list, is not given or is negative.
Word history_depth(const Request& request) {
  const Word place = history_parameter(request.method);
  return place < std::ssize(request.integers) && given(request.integers[place])
             ? std::max<Word>(request.integers[place], 0)
             : 0;
}

Sizes sizes_of(const Request& request, const Census& c, const MethodSizes& method) {
  Word members = 0;
  for (const VARGRP group : variable_groups()) members += std::ssize(group.slots());

  // This part is common to the three kinds of block: prefix, counts, integer parameters, entries,
  // tied specs and the method's integer state.
  Sizes sizes{.work = request.shape.prefix + request.shape.counts + std::ssize(request.integers) + c.entries +
                      c.tied_specs + method.integer_state};
  // Transfer and calculator blocks end here with no reals and no trailers.
  if (!request.converges()) {
    sizes.work += 2 * (request.kind == OBJKND::transfer_block ? c.variables : members);
    return sizes;
  }

  const Word functions = c.constraint_elements + c.tied_specs;
  // The last term is a product: 2 tears, 3 manipulated elements and 5 class 2 variables take 2 *
  // (3 + 5) = 16 words.
  sizes.work += c.list_entries + c.constraints + c.tears + c.manipulated + c.variables + functions +
                4 * c.class2 + c.class1 + c.tears * (c.manipulated + c.class2);
  if (has_links(request.method_class)) sizes.work += WorkArea::kSlotSize * c.attributes + 3 * c.variables + 1;
  // The extra 1 is the first word of the trailer, where finish_convergence_block stores the
  // position of the real trailer.
  sizes.trailer = c.sections + 2 * members + 1;

  const Word depth = history_depth(request);
  // With 2 tied specs and a depth of 5, this is (3 * 2 + 2) * 6 = 48 reals. A depth of 0 still
  // leaves room for one set of 8.
  if (request.method_class <= kTearsAndSpecs) sizes.history = (3 * c.tied_specs + 2) * (depth + 1);
  if (request.method_class == kOptimizationAndTears)
    sizes.history = (c.constraint_elements - c.constraints) * (depth + 2);
  sizes.reals = 5 * c.variables + method.real_state + std::ssize(request.reals) + c.substreams +
                sizes.history + 4 + 2 * (functions + c.class1 + c.class2);
  sizes.real_trailer = depth * (members + c.sections);
  return sizes;
}

BlockRecord allocate_block(const Request& request, const Sizes& sizes) {
  const RecordShape& shape = request.shape;
  // The record holds the header, the options, the names at two words each, and then the work area,
  // which starts with the prefix. A header of 20 words, 5 options and 3 names put the work area at
  // offset 31.
  const Word work_offset = shape.header + shape.options + 2 * shape.names;
  const auto block =
      allocate<BlockRecord>(work_offset + sizes.work + sizes.trailer, sizes.reals + sizes.real_trailer);
  block.kind() = request.kind;
  block.option_count() = shape.options;
  block.options_offset() = shape.header;
  block.name_count() = shape.names;
  block.names_offset() = shape.header + shape.options;
  block.prefix_size() = shape.prefix;
  block.work_offset() = work_offset;
  block.data_offset() = work_offset + shape.prefix;
  block.note_size();
  block.name() = request.name;
  return block;
}

void write_counts(const Counts& counts, const Request& request, const Census& census,
                  const MethodSizes& method) {
  const bool transfers = request.kind == OBJKND::transfer_block;
  counts.entry_count() = census.entries;
  counts.spec_count() = census.tied_specs;
  // A transfer block keeps its sources and targets in the fields where the other kinds keep tears
  // and manipulated elements.
  counts.tear_count() = transfers ? census.sources : census.tears;
  counts.manipulated_count() = transfers ? census.targets : census.manipulated;
  counts.sampled_count() = census.sampled;
  counts.active_count() = counts.variable_count() = census.variables;
  counts.class1_count() = census.class1;
  counts.class2_count() = census.class2;
  counts.integer_scratch() = method.integer_scratch;
  counts.real_scratch() = method.real_scratch;
  counts.integer_parameter_count() = std::ssize(request.integers);
  // The kind is tested as well because a calculator block also has a tied spec count of 1, yet
  // gets -1.
  counts.iteration() = request.converges() && census.tied_specs > 0 ? -2 : -1;
  counts.method() = request.method;
  counts.method_class() = request.method_class;
  counts.integer_state() = method.integer_state;
  counts.real_state() = method.real_state;
  counts.leading_reals() = std::ssize(request.reals);
  counts.length() = request.shape.counts;
  // The integer parameters follow directly after the counts, so the length must be stored before
  // it is read here.
  std::ranges::copy(request.integers, counts.address(counts.length()));
}

// Must run after write_counts, because it adds to the leading reals and reads the real and integer
// scratch sizes stored there.
void finish_convergence_block(const BlockRecord& block, const Request& request, const Census& census,
                              const Sizes& sizes) {
  const Counts counts = block.counts();
  counts.leading_reals() += sizes.history;
  counts.substream_count() = census.substreams;
  counts.section_count() = census.sections;
  // Counts from 1, starting behind the prefix. With 100 work words and a prefix of 10 the position
  // is 91, the first word after the work area.
  counts.trailer_position() = sizes.work - request.shape.prefix + 1;
  // The first trailer word tells where the real trailer starts, again counted from 1.
  counts.word(counts.trailer_position() - 1) = sizes.reals + 1;
  std::ranges::copy(request.reals, block.reals().begin());

  const Word scratch_reals = census.constraint_elements + census.tied_specs + census.sampled +
                             2 * census.class1 + census.class2 + counts.real_scratch();
  // One work space size is kept for the run, so a block can raise it but not lower it. Reals are
  // converted to words before they are added.
  Word& largest = settings().largest_work_size();
  largest = std::max(largest, census.entries + counts.integer_scratch() + words_per_real() * scratch_reals);
}

void report_duplicate(Word number, std::string_view what, const Name& name) {
  kReporter.report(number, Severity::warning, line("DUPLICATE ", what, " BLOCK ", marked(name), " SPECIFIED"),
                   line("PREVIOUS ", what, " BLOCK IGNORED"));
}

/// Afterwards the old block's ID names the new block.
void replace(const FDBREC& old, const BlockRecord& block) {
  const OBJKND kind = block.kind();
  const bool converges = kind == OBJKND::convergence_block;
  if (settings().edit_run()) {
    // For a convergence block the buffer moves and the old record is left with 0, so that only one
    // of the two records names it.
    block.message_buffer() = converges ? std::exchange(old.message_buffer(), 0) : old.message_buffer();
  } else if (converges) {
    report_duplicate(2, "CONVERGENCE", block.name());
  } else if (kind == OBJKND::transfer_block) {
    report_duplicate(3, "TRANSFER", block.name());
  } else {
    report_duplicate(4, "CALCULATOR", block.name());
  }

  AFFNOD_CRTNOD(block.id(), old.id());
  if (converges) {
    IU_DELCVG(-old.id(), 0);
    Word work = 0;
    HADIR_REMOVENB(kept_convergence_blocks(), old.id(), work);
  } else if (kind == OBJKND::transfer_block) {
    IU_DELTRF(-old.id());
  } else {
    IU_DELFOR(-old.id(), 2);
  }
  // From here on block.id() stands for the old contents and old.id() for the new ones. The
  // releases below therefore use the ID of the new record.
  DMS_BDSWAP(block.id(), old.id());
  if (!converges) return release(block.id());
  // The old block's plots and description would have no owner once its record goes.
  release_plots_and_description(BlockRecord{block.id()});
  IU_ZAPCVG(block.id());
}

/// Returns the ID under which the block lives.
Word install(const BlockRecord& block) {
  // The directory knows these three kinds by the codes of their records.
  if (const Word old = find_object(block.name(), HDKIND{code_of(block.kind())}); old > 0) {
    replace(FDBREC{old}, block);
    // The caller must go on with this ID, since replace has given up the one that was allocated.
    return old;
  }
  // Only a block that is new to the directory gets here; a replaced one has returned above.
  if (block.kind() == OBJKND::convergence_block && settings().edit_run()) edit_marks().input_changed() = 1;
  DMS_MBUFI(block.id(), code_of(block.kind()), block.message_buffer());
  DMS_MSTAA(block.id(), code_of(block.kind()));
  AFFNOD_CRTNOD(block.id(), 0);
  return block.id();
}

// Gives nothing when an entry has an unknown type. That happens before a record is allocated, so
// there is no record to release.
std::optional<Census> take_census(const Request& request) {
  Census census{.tied_specs = request.kind == OBJKND::calculator_block ? 1 : 0};
  if (request.converges() && request.method_class > kTears) {
    // The counting comes first: the two steps after it read the optimization, the list entries and
    // the tied specs from the census.
    count_specs(request, census);
    take_optimization_steps(request, census);
    take_spec_steps(request, census);
  }
  for (const ACCTAB entry : request.variables) {
    if (entry.accessor() == request.marker && !count_entry(request, entry, census)) return std::nullopt;
  }
  return census;
}

}  // namespace

// On an unknown entry type the three counts are set to 0 and status tells the failure, while block
// and location keep their former values.
void IU_ADFBLK(const Name& name, const Name& model_name, const Name& routine_name, const Word& /*name_words*/,
               Word* variables, const Word& variable_width, const Word& variable_count, Word* specs,
               const Word& spec_width, const Word& spec_count, const Word* codes, const Word& /*code_count*/,
               Word& block, Word& location, const Word&, Word& status, const Word& method,
               const Word& method_class, const Word& marker, const Word& kind, const Word* layout,
               const Word* integer_parameters, const Word& integer_count, Real* real_parameters,
               const Word& real_count, Word& class1_count, Word& class2_count, Word& torn_element_count,
               const Word& method_table_location, Word* spec_details, const Word& spec_detail_width,
               const Word&) noexcept {
  // The values follow the order of the fields in Request. The spec details use the count of the
  // specs, because a spec and its details share a row number.
  const Request request{name,
                        OBJKND{kind},
                        method,
                        method_class,
                        marker,
                        as<RecordShape>(*layout),
                        {variables, variable_width, variable_count},
                        {specs, spec_width, spec_count},
                        {spec_details, spec_detail_width, spec_count},
                        codes,
                        span_of(integer_parameters, integer_count),
                        span_of(real_parameters, real_count)};
  const auto census = take_census(request);
  class1_count = census ? census->class1 : 0;
  class2_count = census ? census->class2 : 0;
  torn_element_count = census ? census->torn_elements : 0;
  if (!census) {
    status = kBadEntryType;
    return;
  }

  const MethodSizes method_sizes =
      request.method > 0 ? ADFSIZ({method_table_location, request.method}, request.method_class, *census)
                         : MethodSizes{};
  const Sizes sizes = sizes_of(request, *census, method_sizes);
  const BlockRecord record = allocate_block(request, sizes);
  record.model_name() = model_name;
  record.routine_name() = routine_name;
  write_counts(record.counts(), request, *census, method_sizes);
  if (request.converges()) finish_convergence_block(record, request, *census, sizes);

  // After this call the record must be reached through the returned ID, which differs from the
  // allocated one when an older block was replaced.
  const Word id = install(record);
  block = id;
  location = Record{id}.location();
  status = kDone;
}

}  // namespace flowdeck
