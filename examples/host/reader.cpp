#include "host/reader.h"

#include "flowdeck/input.h"
#include "host/items.h"
#include "host/language.h"
#include "host/reader_messages.h"
#include "host/sentence_reader.h"
#include "input/sentences/sentence_values.h"

namespace flowdeck::host {
namespace {

/// The codes of IU_GTKWTN below this look at a sentence's second ID.
constexpr Word kSecondIdCodes = -100;

void skip_line() {
  while (!at_end_of_line()) advance();
}

/// Moves to the next item that begins a sentence or a paragraph.
void skip_line_ends() {
  for (; at_end_of_line() && !at_paragraph_end(); advance()) {
    if (current_item().type() == ItemType::whole_line && !current_text().starts_with('C')) {
      report_fortran_line();
    }
  }
}

void skip_to_paragraph() {
  while (!at_paragraph_end()) advance();
}

/// The current item as a name, if it is a value that fits.
template <class Text>
std::optional<Text> current_name() {
  if (!at_value() || at_keyword()) return std::nullopt;
  const std::string text = current_text();
  return fits<Text>(text) ? std::optional{Text{text}} : std::nullopt;
}

template <class Text>
bool take_name(Text& name) {
  const std::optional<Text> found = current_name<Text>();
  if (!found) return false;
  name = *found;
  advance();
  return true;
}

std::optional<PKWRow> take_paragraph_keyword() {
  const std::string text = current_text();
  const Word table = tables().paragraphs();
  const Word row = table != 0 && fits<Keyword>(text) ? PKWTable{table}.find(Keyword{text}) : 0;
  if (row == 0) report_unknown_paragraph();
  parser().paragraph_line() = current_item().line_number();
  parser().paragraph_keyword() = Keyword{text};
  advance();
  return row != 0 ? std::optional{PKWTable{table}[row]} : std::nullopt;
}

/// Makes the paragraph's sentence table the current one and returns the paragraph, still empty.
std::optional<Paragraph> read_heading() {
  const std::optional<PKWRow> definition = take_paragraph_keyword();
  if (!definition) return std::nullopt;

  const Heading heading = definition->cell<Heading>(kHeadingColumn);
  Name id = no_id();
  Packed<4> model = leading<4>(no_id().words);
  if (heading != Heading::plain && !take_name(id)) {
    report_bad_heading("AN ID OF UP TO 8 CHARACTERS");
    return std::nullopt;
  }
  if (heading == Heading::id_and_model) take_name(model);
  parser().names_object() = heading != Heading::plain ? 1 : 0;
  parser().object() = id;
  parser().model() = leading<3>(model.words);

  Word error = 0;
  IU_GSKWTN(definition->sentence_table(), id, model, error);
  if (error != 0) return std::nullopt;

  const auto paragraph = allocate<Paragraph>(Paragraph::kSize);
  paragraph.number() = definition->paragraph_number();
  paragraph.identity().words = {id.words[0], id.words[1], model.words[0], model.words[1]};
  paragraph.table_list() = allocate(0).id();
  return paragraph;
}

/// The row of the sentence that the current item names, or 0.
Word named_sentence() {
  const std::optional<Keyword> keyword = current_name<Keyword>();
  return keyword && tables().sentences() != 0 ? find_sentence_row(*keyword) : 0;
}

/// Reads a sentence's leading IDs and returns its keyword table; 0 after a message.
Word read_leading_ids(const SKWRow& definition, LeadingIds& ids) {
  const Word code = definition.keyword_table();
  const Word selecting = code >= 0 ? 0 : (code < kSecondIdCodes ? 2 : 1);
  const Word count = std::clamp<Word>(definition.cell(kLeadingIdsColumn), selecting, std::ssize(ids));
  Word table = 0;
  for (const Word number : one_to(count)) {
    Name& id = ids[number - 1];
    if (number == selecting) {
      // The lookup decides whether the item is the ID or already the first value.
      const bool is_name = at_value() && !current_item().has_text_record();
      if (is_name) id = Name{current_text()};
      IU_GTKWTN(code, ids[0], ids[1], table, is_name ? 1 : 0);
      if (table == 0) break;
    } else if (!take_name(id)) {
      if (table != 0) DMS_TFREE(table);
      report_bad_leading_id();
      return 0;
    }
  }
  if (selecting == 0) IU_GTKWTN(code, ids[0], ids[1], table, 0);
  if (table == 0) report_sentence_without_table();
  return table;
}

/// Adds the sentences of a paragraph's lines to it.
class BodyReader {
 public:
  explicit BodyReader(const Paragraph& paragraph) : paragraph_(paragraph) {}

  /// False when the paragraph has to be ignored.
  bool read() {
    const bool has_sentences = tables().sentences() != 0 && current_sentences().count() > 0;
    if (!at_end_of_line()) read_line(has_sentences ? tables().first_sentence_row() : 0);
    for (skip_line_ends(); !at_paragraph_end(); skip_line_ends()) read_line(0);
    parser().sentences_to_pack() = to_pack_;
    return is_sound_;
  }

 private:
  void read_line(Word implied_sentence) {
    const Word named = named_sentence();
    if (named != 0) advance();
    const Word row = named != 0 ? named : implied_sentence;
    if (row != 0) {
      read_sentences(current_sentences()[row]);
    } else {
      report_unknown_sentence();
    }
    skip_line();
  }

  void read_sentences(const SKWRow& definition) {
    parser().sentence_keyword() = definition.keyword();
    LeadingIds ids = no_leading_ids();
    const Word table = read_leading_ids(definition, ids);
    if (table == 0) return;

    const Word count_before = paragraph_.sentence_count();
    do {
      read_sentence(definition, table, ids);
    } while (take('/') && !at_end_of_line());
    if (paragraph_.sentence_count() == count_before) DMS_TFREE(table);
  }

  void read_sentence(const SKWRow& definition, Word table, const LeadingIds& ids) {
    SentenceReader sentence{definition, table};
    if (sentence.read()) {
      paragraph_.add(sentence.store(ids), table);
      if (definition.mode() != 0) ++to_pack_;
      return;
    }
    if (sentence.met_undefined_symbol()) is_sound_ = false;
    while (!at_end_of_line() && !at('/')) advance();
  }

  Paragraph paragraph_;
  Word to_pack_ = 0;
  bool is_sound_ = true;
};

void discard(const Paragraph& paragraph) {
  Word id = paragraph.id();
  IU_FCFI(id);
}

}  // namespace

Reader::Reader(std::string_view text, Word level)
    : ignoring_(message_context().ignoring(), Ignoring::paragraph) {
  begin_input(text, level);
  skip_line_ends();
  if (!at_paragraph_end()) report_text_outside_paragraph();
}

Reader::~Reader() { end_input(); }

std::optional<Paragraph> Reader::next_as_entered() {
  for (skip_to_paragraph(); !at_end_of_input(); skip_to_paragraph()) {
    parser().item_line() = current_item().line_number();
    const std::optional<Paragraph> paragraph = read_heading();
    if (!paragraph) continue;
    if (BodyReader{*paragraph}.read()) {
      // What the translators have to say is about this paragraph, not the one that follows.
      parser().item_line() = parser().paragraph_line();
      return paragraph;
    }
    discard(*paragraph);
  }
  return std::nullopt;
}

std::optional<Paragraph> Reader::next() {
  while (const std::optional<Paragraph> paragraph = next_as_entered()) {
    IU_PAKSEN(paragraph->id());
    if (parser().sentences_to_pack() == 0) return paragraph;
    discard(*paragraph);
  }
  return std::nullopt;
}

}  // namespace flowdeck::host
