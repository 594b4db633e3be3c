#include "host/reader.h"

#include <algorithm>

#include "flowdeck/input.h"
#include "host/items.h"
#include "host/language.h"
#include "host/reader_messages.h"
#include "host/sentence_reader.h"
#include "host/stored_fortran.h"
#include "input/sentences/sentence_values.h"
#include "standin/messages.h"

namespace flowdeck::host {
namespace {

constexpr Word kLeadingIds = std::tuple_size_v<LeadingIds>;
/// The codes of IU_GTKWTN below this look at a sentence's second ID.
constexpr Word kSecondIdCodes = -100;
/// The magnitude of a code of IU_GTKWTN, less 100 for the second ID, that chooses by variable type.
constexpr Word kByVariableType = 8;

void skip_line() {
  while (!at_end_of_line()) advance();
}

/// Moves to the next item that begins a sentence or a paragraph. Lines of in-line Fortran go to `fortran`,
/// or are reported without it; comment lines are dropped.
void skip_line_ends(std::vector<std::string>* fortran = nullptr) {
  for (; at_end_of_line() && !at_paragraph_end(); advance()) {
    if (current_item().type() != ItemType::whole_line || current_text().starts_with('C')) continue;
    if (fortran != nullptr) {
      fortran->push_back(current_text());
    } else {
      report_fortran_line();
    }
  }
}

/// The mark in column 1 gives way to the label field of the Fortran line.
Word store_fortran(std::vector<std::string> lines) {
  if (lines.empty()) return 0;
  constexpr std::size_t kLabelField = 5;
  std::string text;
  bool labelled = false;
  for (std::string& line : lines) {
    line.front() = ' ';
    labelled |= line.substr(0, kLabelField).find_first_not_of(' ') != std::string::npos;
    text += (text.empty() ? "" : "\n") + line;
  }
  return store_fortran_lines(text, labelled ? StoredLine::kLabelledTag : StoredLine::kUnlabelledTag);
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

struct Opened {
  Paragraph paragraph;
  bool takes_fortran;
};

/// Makes the paragraph's sentence table the current one and returns the paragraph, still empty.
std::optional<Opened> read_heading(const Admission& admits) {
  const std::optional<PKWRow> definition = take_paragraph_keyword();
  if (!definition) return std::nullopt;

  const Heading heading = definition->cell<Heading>(kHeadingColumn);
  Name id = no_id();
  Packed<4> model = leading<4>(no_id().words);
  if (heading != Heading::plain && !take_name(id)) {
    report_bad_heading("AN ID OF UP TO 8 CHARACTERS");
    return std::nullopt;
  }
  // Without a model, a block has no sentences.
  if (heading == Heading::id_and_model && !take_name(model) &&
      definition->sentence_table() == kByBlockModel) {
    report_bad_heading("A MODEL");
    return std::nullopt;
  }
  parser().names_object() = heading != Heading::plain ? 1 : 0;
  parser().object() = id;
  parser().model() = leading<3>(model.words);
  if (admits && !admits(definition->paragraph_number(), id)) return std::nullopt;

  Word error = 0;
  IU_GSKWTN(definition->sentence_table(), id, model, error);
  if (error != 0) return std::nullopt;

  const auto paragraph = allocate<Paragraph>(Paragraph::kSize);
  paragraph.number() = definition->paragraph_number();
  paragraph.identity().words = {id.words[0], id.words[1], model.words[0], model.words[1]};
  paragraph.table_list() = allocate(0).id();
  return Opened{paragraph, definition->cell(kFortranColumn) != 0};
}

/// The row of the sentence that the current item names, or 0.
Word named_sentence() {
  const std::optional<Keyword> keyword = current_name<Keyword>();
  return keyword && tables().sentences() != 0 ? find_sentence_row(*keyword) : 0;
}

/// Which leading ID chooses the sentence's keyword table, if one does.
Word selecting_id(const SKWRow& definition) {
  const Word code = definition.keyword_table();
  return code >= 0 ? 0 : (code < kSecondIdCodes ? 2 : 1);
}

/// How many leading IDs the sentence has, including the one that chooses its table.
Word leading_id_count(const SKWRow& definition) {
  return std::clamp<Word>(definition.cell(kLeadingIdsColumn), selecting_id(definition), kLeadingIds);
}

/// Whether the lookup of IU_GTKWTN by the code reports a name that chooses no table itself: those of
/// substreams, attributes and variable types do; that by physical type does not.
bool lookup_reports(Word code) {
  constexpr Word kReporting[] = {1, 5, 6, 8};
  return code < 0 && std::ranges::find(kReporting, -code % -kSecondIdCodes) != std::end(kReporting);
}

bool is_variable_description(const SKWRow& definition) {
  const Word code = definition.keyword_table();
  return code < 0 && -code % -kSecondIdCodes == kByVariableType;
}

/// Gives back what the IDs read so far had found, and says why the sentence goes. Returns no table.
Word refuse_leading_ids(Word table) {
  if (table != 0) DMS_TFREE(table);
  report_bad_leading_id();
  return 0;
}

/// The keyword table that the selecting ID, or the first value in its place, chooses.
void look_up_table(Word code, Name& id, LeadingIds& ids, Word& table) {
  // The lookup decides whether the item is the ID or already the first value.
  const bool is_name = at_value() && !current_item().has_text_record();
  if (is_name) id = Name{current_text()};
  IU_GTKWTN(code, ids[0], ids[1], table, is_name ? 1 : 0);
}

/// Reads a sentence's leading IDs and returns its keyword table; 0 after a message. The first ID may be
/// `inherited` instead.
Word read_leading_ids(const SKWRow& definition, LeadingIds& ids, const std::optional<Name>& inherited) {
  const Word code = definition.keyword_table();
  const Word selecting = selecting_id(definition);
  const Word count = leading_id_count(definition);
  const Word first_entered = inherited ? 2 : 1;
  if (inherited) ids[0] = *inherited;
  Word table = 0;
  for (Word number = first_entered; number <= count; ++number) {
    Name& id = ids[number - 1];
    if (number != selecting) {
      if (!take_name(id)) return refuse_leading_ids(table);
      continue;
    }
    // Without an item the lookup would be asked with the placeholder of a missing ID, and say so.
    if (at_end_of_line()) return refuse_leading_ids(table);
    look_up_table(code, id, ids, table);
    if (table == 0) break;
  }
  if (selecting < first_entered) IU_GTKWTN(code, ids[0], ids[1], table, 0);
  if (table == 0 && !lookup_reports(code)) report_sentence_without_table();
  return table;
}

/// Adds the sentences of a paragraph's lines to it.
class BodyReader {
 public:
  explicit BodyReader(const Opened& opened)
      : paragraph_(opened.paragraph), takes_fortran_(opened.takes_fortran) {}

  /// False when the paragraph has to be ignored.
  bool read() {
    const bool has_sentences = tables().sentences() != 0 && current_sentences().count() > 0;
    if (!at_end_of_line()) read_line(has_sentences ? tables().first_sentence_row() : 0);
    for (skip_fortran(); !at_paragraph_end(); skip_fortran()) read_line(0);
    parser().sentences_to_pack() = to_pack_;
    return is_sound_;
  }

  /// Of the whole paragraph, in order.
  std::vector<std::string>& fortran() { return fortran_; }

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

  void skip_fortran() { skip_line_ends(takes_fortran_ ? &fortran_ : nullptr); }

  void read_sentences(const SKWRow& definition) {
    parser().sentence_keyword() = definition.keyword();
    const bool inherits = definition.cell(kPreviousIdColumn) != 0;
    // They go with the sentence that they would take their ID from.
    if (inherits && !previous_id_) {
      if (!followers_told_) report_follower_of_ignored(naming_keyword_);
      return;
    }
    LeadingIds ids = no_leading_ids();
    const Word table = read_leading_ids(definition, ids, inherits ? previous_id_ : std::nullopt);
    // A variable type in the first place has become a row by now.
    const bool names_first = !inherits && leading_id_count(definition) > 0 &&
                             !(is_variable_description(definition) && selecting_id(definition) == 1);
    if (names_first) {
      previous_id_ = table != 0 ? std::optional{ids[0]} : std::nullopt;
      // The lookup of the table has said that the sentences below go too; a refusal here has not.
      followers_told_ = true;
      naming_keyword_ = definition.keyword();
    }
    if (table == 0) return;

    const Word count_before = paragraph_.sentence_count();
    do {
      read_sentence(definition, table, ids);
    } while (take('/') && !at_end_of_line());
    if (paragraph_.sentence_count() != count_before) return;
    DMS_TFREE(table);
    if (names_first) {
      previous_id_.reset();
      followers_told_ = false;
    }
  }

  void read_sentence(const SKWRow& definition, Word table, const LeadingIds& ids) {
    const Word line = current_item().line_number();
    SentenceReader sentence{definition, table};
    if (sentence.read()) {
      const Sentence stored = sentence.store(ids);
      // What a translator says of the sentence is reported at its line.
      standin::note_sentence_line(stored.id(), line);
      // Row 0 of a variable's description is its type, which the lookup left in place of the ID.
      if (is_variable_description(definition)) {
        stored.count(0) = 1;
        stored.position(0) = 2 * (selecting_id(definition) - 1);
      } else {
        stored.creator_word() = line;
      }
      paragraph_.add(stored, table);
      if (definition.mode() != 0) ++to_pack_;
      return;
    }
    if (sentence.met_undefined_symbol()) is_sound_ = false;
    while (!at_end_of_line() && !at('/')) advance();
  }

  Paragraph paragraph_;
  bool takes_fortran_;
  std::vector<std::string> fortran_;
  /// None after the sentence that named it was refused.
  std::optional<Name> previous_id_ = no_id();
  /// Whether the refusal said that the sentences taking their ID from it go with it.
  bool followers_told_ = true;
  Keyword naming_keyword_;
  Word to_pack_ = 0;
  bool is_sound_ = true;
};

void discard(const Paragraph& paragraph) {
  Word id = paragraph.id();
  IU_FCFI(id);
}

}  // namespace

Reader::Reader(std::string_view text, Word level, Admission admits)
    : ignoring_(message_context().ignoring(), Ignoring::paragraph), admits_(std::move(admits)) {
  begin_input(text, level);
  skip_line_ends();
  if (!at_paragraph_end()) report_text_outside_paragraph();
}

Reader::~Reader() {
  standin::end_translation();
  release_chain(fortran_);
  end_input();
}

std::optional<Paragraph> Reader::next_as_entered() {
  standin::end_translation();
  release_chain(std::exchange(fortran_, 0));
  for (skip_to_paragraph(); !at_end_of_input(); skip_to_paragraph()) {
    parser().item_line() = current_item().line_number();
    const std::optional<Opened> opened = read_heading(admits_);
    if (!opened) continue;
    BodyReader body{*opened};
    if (body.read()) {
      // What the translators have to say is about this paragraph, not the one that follows.
      parser().item_line() = parser().paragraph_line();
      fortran_ = store_fortran(std::move(body.fortran()));
      standin::begin_translation(opened->paragraph.id());
      return opened->paragraph;
    }
    discard(opened->paragraph);
  }
  return std::nullopt;
}

bool Reader::pack(const Paragraph& paragraph) const {
  IU_PAKSEN(paragraph.id());
  // Packing makes new sentences, which keep their lines.
  standin::begin_translation(paragraph.id());
  return parser().sentences_to_pack() == 0;
}

std::optional<Paragraph> Reader::next() {
  while (const std::optional<Paragraph> paragraph = next_as_entered()) {
    if (pack(*paragraph)) return paragraph;
    discard(*paragraph);
  }
  return std::nullopt;
}

}  // namespace flowdeck::host
