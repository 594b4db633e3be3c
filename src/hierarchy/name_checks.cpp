// Whether the names of objects and components can serve as equation-oriented names.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "flowdeck/hierarchy.h"
#include "hierarchy/check_context.h"
#include "platform/conversion.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/components.h"
#include "shared/records/objects.h"

namespace flowdeck {
namespace {

// ---- Characters ----

/// How bad a character is in a name: 1 may cause problems, 2 and 3 are forbidden in object names, 3 also
/// in component names.
using CharacterClass = Word;

constexpr std::string_view kCommas = ",";
constexpr std::string_view kBrackets = "[]()<>{}  ";
constexpr std::string_view kMarks = "*. !\"#%&'?@\\^`|~_   ";

constexpr std::array<CharacterClass, 256> character_classes() {
  std::array<CharacterClass, 256> classes{};
  const auto set = [&classes](std::string_view characters, CharacterClass value) {
    for (const char character : characters) classes[static_cast<unsigned char>(character)] = value;
  };
  set(kCommas, 1);
  set(kBrackets, 2);
  set(kMarks, 3);
  set(" ", 0);
  return classes;
}

constexpr std::array<CharacterClass, 256> kClasses = character_classes();

bool has_embedded_blank(std::string_view text) {
  const std::size_t blank = text.find(' ');
  return blank != std::string_view::npos && text.find_first_not_of(' ', blank) != std::string_view::npos;
}

constexpr CharacterClass kProblematic = 1;
constexpr CharacterClass kInvalidForObjects = 2;
constexpr CharacterClass kInvalidForComponents = 3;

/// The character test. Mode 1: a comma or an embedded blank; mode m above 1: a character of class m or
/// worse, or an embedded blank.
bool DUPCHR(CharacterClass mode, std::string_view text) {
  if (has_embedded_blank(text)) return true;
  return std::ranges::any_of(text, [mode](char character) {
    const CharacterClass found = kClasses[static_cast<unsigned char>(character)];
    return mode == kProblematic ? found == kProblematic : found >= mode;
  });
}

/// The characters that a negative mode stands for, without the blanks that pad them: -1 the comma, -2 those
/// forbidden in object names, any other those forbidden in component names.
std::string DUPCHR(CharacterClass listed) {
  if (listed == -kProblematic) return std::string{kCommas};
  if (listed == -kInvalidForObjects) return trimmed(joined(trimmed(kMarks), kBrackets));
  return trimmed(kMarks);
}

/// The twin of the character test, under its second name; it shares the one table.
template <class... Arguments>
auto DUPCH2(const Arguments&... arguments) {
  return DUPCHR(arguments...);
}

// ---- Listings, on the terminal and the output unit alike ----

/// The output unit has each line whole, so the terminal's copy keeps to one line a line.
void list_lines(const Lines& lines) {
  show_cut_on_terminal(lines);
  for (const std::string& text : lines) trace(text);
}

void list_heading(std::string_view heading) { list_lines({"", line(heading)}); }

std::string level_or_top(std::string name) {
  name = trimmed(name);
  return name.empty() ? "TOP" : name;
}

/// Names in cells of 9 characters, six to a line, under a heading that comes before the first.
class NameList {
 public:
  explicit NameList(std::string_view heading) : heading_(heading) {}
  ~NameList() {
    if (!line_.empty()) list_lines({line_});
  }
  NameList(const NameList&) = delete;
  NameList& operator=(const NameList&) = delete;

  void add(const Name& name) {
    constexpr Word kPerLine = 6;
    if (count_ == 0) list_heading(heading_);
    if (count_ % kPerLine == 0) {
      if (!line_.empty()) list_lines({line_});
      line_ = blanks(9);
    }
    line_ += padded(unpack(name), 9);
    ++count_;
  }
  Word count() const { return count_; }

 private:
  std::string_view heading_;
  std::string line_;
  Word count_ = 0;
};

// ---- One level ----

struct CheckedKind {
  HDKIND kind;
  std::string_view shown_as;
};

constexpr std::array<CheckedKind, 7> kCheckedKinds{{
    {HDKIND::level, "HIERARCHY"},
    {HDKIND::stream, "STREAM"},
    {HDKIND::block, "BLOCK"},
    {HDKIND::measurement, "MEASUREMENT BLOCK"},
    {HDKIND::calculator_block, "CALCULATOR BLOCK"},
    {HDKIND::transfer_block, "TRANSFER BLOCK"},
    {HDKIND::design_spec, "DESIGN-SPEC"},
}};
constexpr Word kReactionNumber = -1;
constexpr std::string_view kReactionShownAs = "REACTION";

std::string_view shown_as(Word kind_number) {
  return kind_number == kReactionNumber ? kReactionShownAs : kCheckedKinds[kind_number - 1].shown_as;
}

/// A name to sort on, with the kind that bears it.
struct NameEntry {
  Name name;
  Word kind_number;
};
static_assert(sizeof(NameEntry) == 3 * sizeof(Word));

std::vector<Name> reactions_to_check() {
  constexpr std::array<Word, 4> kCheckedReactionKinds{2, 3, 300, 400};
  std::vector<Name> names;
  if (glob2().reaction_count() == 0) return names;
  for (const Reaction reaction : Chain<Reaction>{glob2().first_reaction()}) {
    if (contains(kCheckedReactionKinds, reaction.kind())) names.push_back(reaction.name());
  }
  return names;
}

class LevelCheck {
 public:
  explicit LevelCheck(Word level) : level_(level) {}

  Word invalid_count() const { return invalid_; }

  /// Returns the number of names that two or more objects share.
  Word check() {
    if (level_ == top_level()) {
      for (const Name& name : reactions_to_check()) {
        if (DUPCHR(kInvalidForObjects, unpack(name))) report_invalid("TOP", unpack(name), kReactionNumber);
        entries_.push_back({name, kReactionNumber});
      }
    }
    for (Word number = 1; number <= std::ssize(kCheckedKinds); ++number) {
      for (const Word id : objects_in(level_, kCheckedKinds[number - 1].kind)) {
        const std::string name = local_name(id, 12);
        if (DUPCHR(kInvalidForObjects, name)) report_invalid(this_level(), name, number);
        entries_.push_back({Name{name}, number});
      }
    }
    return list_duplicates();
  }

 private:
  std::string this_level() const { return level_or_top(level_name(level_, 80)); }

  void report_invalid(const std::string& level, std::string_view name, Word kind_number) {
    if (invalid_++ == 0) {
      list_heading(kind_number == kReactionNumber
                       ? joined("INVALID EO OBJECT NAME(S) IN ", level, " HIERARCHY")
                       : joined("Invalid EO object name(s) in ", level, " HIERARCHY"));
    }
    list_lines({blanks(9) + trimmed(joined(padded(name, 8), ": ", shown_as(kind_number)))});
  }

  Word list_duplicates() const {
    const Word count = std::ssize(entries_);
    if (count == 0) return 0;
    constexpr std::array<Word, 3> kShape{3, 1, 3};
    std::vector<Word> order(entries_.size());
    DMS_QKSORT(entries_.front().name.words.data(), count, order.data(), DMS_QKMCMPI, kShape.data());
    Word groups = 0;
    for (Word first = 0; first < count;) {
      Word end = first + 1;
      while (end < count && entry(order, end).name == entry(order, first).name) ++end;
      if (end - first > 1) {
        if (groups++ == 0) list_heading(joined("Duplicate object name(s) in ", this_level(), " HIERARCHY"));
        list_duplicate(order, first, end);
      }
      first = end;
    }
    return groups;
  }

  const NameEntry& entry(const std::vector<Word>& order, Word sorted) const {
    return entries_[order[sorted] - 1];
  }

  /// "A and B", or "A, B, and C".
  void list_duplicate(const std::vector<Word>& order, Word first, Word end) const {
    std::string text = blanks(9) + unpack(entry(order, first).name) + ":  ";
    for (Word at = first; at < end; ++at) {
      if (at > first) text += end - first > 2 ? (at + 1 == end ? ", and " : ", ") : " and ";
      text += shown_as(entry(order, at).kind_number);
    }
    list_lines({text});
  }

  Word level_;
  Word invalid_ = 0;
  std::vector<NameEntry> entries_;
};

struct LevelFaults {
  Word shared_names = 0;  ///< Groups of objects that share a name.
  Word invalid_names = 0;
};

/// Checks the names of one level.
LevelFaults DUPHIE(Word level) {
  LevelCheck check{level};
  const Word groups = check.check();
  return {groups, check.invalid_count()};
}

// ---- The whole flowsheet ----

/// The closing notes leave the engine's message context set for equation-oriented checks.
void prepare_closing_note() {
  constexpr Word kInteractive = 5;
  constexpr Word kBatch = 13;
  const CheckContext context = check_context();
  context.message_class() = context.interactive() != 0 ? kInteractive : kBatch;
  context.pending_note() = 0;
}

std::span<Name> conventional_component_names() {
  const Word holder = glob2().component_names_holder();
  if (!names_record(holder)) return {};
  return names_in(ComponentNamesHolder{holder}.names(), component_counts().conventional());
}

Word list_components(CharacterClass mode, std::string_view heading) {
  NameList list{heading};
  for (const Name& name : conventional_component_names()) {
    if (DUPCHR(mode, unpack(name))) list.add(name);
  }
  return list.count();
}

Word start_level(Word level) { return level != 0 ? level : top_level(); }

}  // namespace

Word IU_DUP_BLKS(const Word& level) noexcept {
  constexpr Reporter kReporter{"DUP_BLKS"};
  Word groups = 0;
  Word invalid_objects = 0;
  for (const Word checked : levels_from(start_level(level))) {
    const LevelFaults faults = DUPHIE(checked);
    groups += faults.shared_names;
    invalid_objects += faults.invalid_names;
  }

  const Word invalid_components = list_components(kInvalidForComponents, "Invalid EO component name(s)");
  if (invalid_components > 0 || invalid_objects > 0) {
    list_lines(
        {"", line("Object names cannot contain these", " characters: ", DUPCHR(-kInvalidForObjects)),
         line("Component names cannot contain these", " characters: ", DUPCHR(-kInvalidForComponents))});
  }
  if (groups > 0 || invalid_objects > 0 || invalid_components > 0) {
    prepare_closing_note();
    kReporter.report(1, Severity::error,
                     line("Due to bad object name(s) or potential object name", " conflict(s)"),
                     line("shown above, equation oriented features are disabled."));
  }

  const Word problematic = list_components(kProblematic, "Problematic character in EO component name(s)");
  if (problematic > 0) {
    list_lines({line("Component names may cause problems if they ", "contain: ", DUPCHR(-kProblematic))});
    prepare_closing_note();
    kReporter.report(3, Severity::note,
                     line("Problematic chararacter(s) in EO component name(s)", " shown above"));
  }
  return groups + invalid_objects + invalid_components;
}

Word IU_BAT_BLKS(const Word& level) noexcept {
  constexpr Reporter kReporter{"BAT_BLKS"};
  constexpr std::size_t kShownWhole = 70;
  constexpr std::size_t kShownEnd = 67;
  Word count = 0;
  for (const Word checked : levels_from(start_level(level))) {
    if (KVHIER_CNTRGETUSERPROCMODE_F(checked) != kBatchProcess) continue;
    if (count++ == 0) list_heading("Batch hierachy is encountered");
    const std::string name = level_or_top(path_of(checked, 89));
    trace(blanks(9), name);
    show_on_terminal({name.size() <= kShownWhole ? blanks(9) + name
                                                 : line("   ...", name.substr(name.size() - kShownEnd))});
  }
  if (count > 0) {
    prepare_closing_note();
    kReporter.report(1, Severity::error, line("Due to the presence of batch hierarchy(s) shown above,"),
                     line("equation oriented features are disabled."));
  }
  return count;
}

}  // namespace flowdeck
