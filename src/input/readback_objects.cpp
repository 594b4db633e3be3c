/*
 * Echoes the removal of an object as items on the readback line. MMDOBJ takes the sentence's
 * keyword from the table of the DELETE paragraph, has the object looked up by name, and lets
 * `describe` choose the texts for its kind. These go one by one to IU_MMDOUT, between marks.
 * Nothing is appended unless the paragraph, the sentence and the object are all found, and the
 * line is not written out from here.
 */
#include "input/readback_objects.h"

#include <string>
#include <vector>

#include "flowdeck/input.h"
#include "shared/hierarchy.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/objects.h"
#include "shared/records/streams.h"
#include "shared/text.h"

namespace flowdeck {
namespace {

/// Each text has the full length of its field, by which the writer decides on quotes.
using Items = std::vector<std::string>;

enum class SpecKind : Word { design_spec = 1, constraint = 2 };

/// The area that begins with an object's name.
struct NameArea : Words {
  using Words::Words;
  Name& qualifier() const { return field<Name>(2); }
  Keyword& model_keyword() const { return field<Keyword>(16); }
};

/// Another name for a convergence method.
struct SynonymRow : TableRow {
  using TableRow::TableRow;
  Keyword& keyword() const { return cell<Keyword>(2); }
};

// The finder reports through its second argument. The ID starts at 0, so a finder that leaves it
// alone counts as having found nothing.
Word found_by(void (*finder)(const Name&, Word&) noexcept, const Name& name) {
  Word id = 0;
  finder(name, id);
  return id;
}

Word spec_number(const Name& name, SpecKind kind) {
  Word number = 0;
  IU_FISPEC(name, number, 0, 0, code_of(kind));
  return number;
}

/// Above 0 when the object exists; its ID for the rows that describe it further.
Word look_up(DeleteRow row, const Name& name) {
  // The case study and the report scale are single objects, whose IDs come from the global area
  // whatever the name. A row without a case gives 0, so nothing is echoed for it.
  switch (row) {
    case DeleteRow::sequence: return found_by(IU_FISEQ, name);
    case DeleteRow::block: return find_block(name);
    case DeleteRow::stream:
    case DeleteRow::stream_by_name: return find_stream(name);
    case DeleteRow::design_spec: return spec_number(name, SpecKind::design_spec);
    case DeleteRow::calculator_block: return found_by(IU_FIIPB, name);
    case DeleteRow::sensitivity_block: return found_by(IU_FISENV, name);
    case DeleteRow::case_study: return glob2().case_study();
    case DeleteRow::convergence_block: return found_by(IU_FICONV, name);
    case DeleteRow::transfer_block: return found_by(IU_FIITB, name);
    case DeleteRow::report_scale: return glob2().report_scale();
    // Any number above 0 would do: `describe` does not use the ID for this row.
    case DeleteRow::any_name: return 1;
    case DeleteRow::readback_object: return find_object(name, HDKIND::readback_object);
    case DeleteRow::optimization: return found_by(IU_FIOPT, name);
    case DeleteRow::constraint: return spec_number(name, SpecKind::constraint);
    case DeleteRow::measurement: return find_object(name, HDKIND::measurement);
  }
  return 0;
}

Keyword block_model(Word block) { return NameArea{&word_at(name_location(block))}.model_keyword(); }

Name stream_kind(Word stream) {
  constexpr Name kMaterial = "MATERIAL";
  // A stream without a class, or with a class that has no attributes, counts as material.
  // Otherwise its first attribute names the kind.
  if (!STRREC{stream}.has_class()) return kMaterial;
  const StreamLayout layout = StreamLayout::of_stream(stream);
  return layout.attribute_count() == 0 ? kMaterial : layout.attribute_name(0, 1);
}

/// The method's first synonym, if it has one.
Keyword method_keyword(const FDBREC& block) {
  const Table<MethodRow> methods{tables().convergence_methods()};
  const Word row = methods.find(block.model_keyword());
  // A method that is not in the table is echoed by the keyword that the block itself holds.
  if (row <= 0) return block.model_keyword();

  if (const Word code = methods[row].cell(methods.column_count()); code != 0) {
    const Borrowed<Table<SynonymRow>> synonyms{code};
    const Keyword synonym = synonyms[1].keyword();
    // A first word of filler means that the synonym was left empty; the method's keyword from the
    // table then serves.
    if (synonym.words.front() != readback_settings().filler()) return synonym;
  }
  return methods[row].keyword();
}

/// What stands between the marks; nothing for an object that is not echoed.
Items describe(DeleteRow row, const std::string& keyword, const std::string& name, Word id) {
  switch (row) {
    case DeleteRow::block: return {keyword, unpack(block_model(id)), name};
    case DeleteRow::stream: return {keyword, unpack(stream_kind(id)), name};
    case DeleteRow::case_study: return {keyword};
    case DeleteRow::convergence_block:
      // An empty list makes `append_marked` leave out the marks too.
      if (FDBREC{id}.counts().written_by_user() == 1) return {};
      return {keyword, unpack(method_keyword(FDBREC{id})), name};
    // One item of 19 characters: being longer than a name's 8, it is not put in quotes for its
    // inner blank.
    case DeleteRow::report_scale: return {"REPORT REPORT-SCALE"};
    case DeleteRow::readback_object:
      return {keyword, unpack(NameArea{FlowsheetObject{id}.names().address()}.qualifier()), name};
    default: return {keyword, name};
  }
}

void append(const Word* text, Word length) {
  constexpr Word kPlainItem = 0;
  // A plain item has no real value to write.
  constexpr Real kNoValue = 0;
  // With a length above 0 the writer takes the text and does not look at the real.
  IU_MMDOUT(kPlainItem, length, text, kNoValue);
}

void append_marked(const Items& items) {
  if (items.empty()) return;
  append(&readback_settings().mark(), 1);
  append(&readback_settings().delete_mark(), 2);
  // The size passed on includes trailing blanks. The writer drops them from the text, but needs
  // the full length to decide on quotes.
  for (const std::string& item : items) append(pack(item).data(), std::ssize(item));
  append(&readback_settings().mark(), 1);
}

}  // namespace

void MMDOBJ(DeleteRow row, Name name) {
  const PKWTable paragraphs{tables().paragraphs()};
  const Word paragraph = paragraphs.find(Keyword{"DELETE"});
  if (paragraph <= 0) return;
  const Owned<SKWTable> sentences{read_table<SKWTable>(paragraphs[paragraph].sentence_table())};
  // Declared after `sentences`, so it is destroyed before that table on each way out below.
  const Restored current{tables().sentences(), sentences.id()};
  // The enumerators are row numbers of this table, and the keyword is read from that row below, so
  // the row must exist.
  if (!sentences.has(code_of(row))) return;

  if (const Word id = look_up(row, name); id > 0) {
    append_marked(describe(row, unpack(sentences[code_of(row)].keyword()), unpack(name), id));
  }
}

}  // namespace flowdeck
