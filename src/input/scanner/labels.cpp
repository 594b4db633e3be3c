// The table of statement labels of one in-line Fortran text.

#include "flowdeck/input.h"
#include "input/scanner/fortran_text.h"
#include "shared/messages.h"

namespace flowdeck {
namespace {

/// A kind of 0 says that the label is not defined, or not referenced, yet.
struct LabelEntry : Entry {
  using Entry::Entry;
  Word& label() const { return word(1); }
  Word& definition_kind() const { return word(2); }
  Word& reference_kind() const { return word(3); }
  // Holds the flag of a flagged definition but the line of any other, so it has meaning only
  // together with the kind.
  Word& definition_data() const { return word(4); }
  // The flag of the latest flagged reference. Other references leave it alone, so it stays 0 in an
  // entry that has had none.
  Word& reference_data() const { return word(5); }
};

struct LabelTable : Record {
  using Record::Record;
  Word& header_size() const { return word(0); }
  Word& width() const { return word(1); }
  Word& capacity() const { return word(2); }
  Word& count() const { return word(3); }
  Entries<LabelEntry> entries() const { return {address(header_size()), width(), count()}; }
};

struct Mention {
  Word kind;
  Word flag;
  Word line;

  bool flagged() const { return kind == kFlaggedLabel; }
};

void note_definition(const LabelEntry& entry, const Mention& mention) {
  entry.definition_kind() = mention.kind;
  entry.definition_data() = mention.flagged() ? mention.flag : mention.line;
}

void note_reference(const LabelEntry& entry, const Mention& mention) {
  entry.reference_kind() = mention.kind;
  if (mention.flagged()) entry.reference_data() = mention.flag;
}

// A plain definition may be followed by one flagged definition, which replaces its line with the
// flag; any other second definition is an error. The entry is written only after the checks have
// passed, so a refused mention leaves it unchanged.
CompileError define(const LabelEntry& entry, const Mention& mention) {
  constexpr Word kTraceAbove = 5;
  if (settings().input_level() > kTraceAbove) trace(" LABEL ROW ", integer(entry.row(), 6));

  const bool refines = entry.definition_kind() == kPlainLabel && mention.flagged();
  if (entry.definition_kind() != 0 && !refines) return CompileError::label_defined_twice;
  // Only a flagged definition is held against earlier references; a plain one is accepted here
  // even where they were flagged.
  if (entry.reference_kind() != 0 && mention.flagged()) {
    if (entry.reference_kind() != kFlaggedLabel) return CompileError::definition_against_reference;
    // Flags clash in one direction only: reference 1 with definition 0 is refused, reference 0
    // with definition 1 passes.
    if (entry.reference_data() == 1 && mention.flag == 0) return CompileError::label_flags_differ;
  }
  note_definition(entry, mention);
  return CompileError::none;
}

CompileError refer_to(const LabelEntry& entry, const Mention& mention) {
  const Word defined = entry.definition_kind();
  if (mention.flagged() && defined == kPlainLabel) return CompileError::reference_against_definition;
  if (mention.kind == kPlainLabel && defined == kFlaggedLabel)
    return CompileError::definition_against_reference;
  if (entry.reference_kind() != 0 && entry.reference_kind() != mention.kind) {
    return CompileError::references_differ;
  }
  // The same one-way rule as in define(), for a definition that came before the reference.
  if (mention.flagged() && defined == kFlaggedLabel && mention.flag == 1 && entry.definition_data() == 0) {
    return CompileError::label_flags_differ;
  }
  note_reference(entry, mention);
  return CompileError::none;
}

LabelEntry add_entry(LabelTable table, Word label) {
  constexpr Word kGrowth = 20;
  // With capacity 20 and 20 rows in use, the record is resized for 40 and the new label gets row
  // 21. The location is stored again because the next lookup starts from it.
  if (table.count() >= table.capacity()) {
    table.resize(table.header_size() + (table.capacity() + kGrowth) * table.width());
    table.capacity() += kGrowth;
    compiler().label_table_location() = table.location();
  }
  const Word row = ++table.count();
  const LabelEntry entry = table.entries()[row];
  entry.label() = label;
  // The caller fills in only the definition or the reference; the other side must read as not
  // mentioned yet.
  entry.definition_kind() = entry.reference_kind() = entry.definition_data() = entry.reference_data() = 0;
  return entry;
}

}  // namespace

Word IU_IADSLB(const Word& label, const Word& use, const Word& kind, const Word& flag,
               const Word& line) noexcept {
  const Mention mention{kind, flag, line};
  const LabelTable table{At{compiler().label_table_location()}, compiler().label_table()};
  const auto known =
      first_of(table.entries(), [&](const LabelEntry& entry) { return entry.label() == label; });
  if (!known) {
    // A new label has nothing to clash with, so its first mention is noted without checks.
    const auto note = use == kLabelReference ? note_reference : note_definition;
    const LabelEntry entry = add_entry(table, label);
    note(entry, mention);
    return entry.row();
  }

  const CompileError error = use == kLabelDefinition ? define(*known, mention) : refer_to(*known, mention);
  if (error != CompileError::none) compile_progress().error() = error;
  return compile_progress().failed() ? kLabelClash : known->row();
}

}  // namespace flowdeck
