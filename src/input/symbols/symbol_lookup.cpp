// From the text of a symbol to the word that a sentence stores for it.
#include <array>
#include <string_view>

#include "flowdeck/input.h"
#include "flowdeck/streams.h"
#include "input/symbols/keyword_symbols.h"
#include "platform/message_service.h"
#include "platform/models.h"
#include "platform/stream_structure.h"
#include "shared/hierarchy.h"
#include "shared/messages.h"
#include "shared/records/components.h"
#include "shared/records/keyword_tables.h"
#include "shared/records/objects.h"

namespace flowdeck {
namespace {

constexpr Reporter kReporter{"RDSYM"};
constexpr Reporter kComponentReporter{"RDSYMB"};

// Qualifiers of component symbols. Those up to the last one are set aside for RDSYMB.
constexpr Word kWithBuiltInNames = 10;
constexpr Word kNonconventionalOnly = 11;
constexpr Word kLastComponentQualifier = 19;
/// The qualifier that asks for a substream's position in place of its record.
constexpr Word kAsPosition = 1;

struct Symbol {
  static constexpr Word kMostWords = 16;

  const Word* words;
  Word data_type;
  Word qualifier;

  const Name& name() const { return as<Name>(*words); }
  const Keyword& keyword() const { return as<Keyword>(*words); }

  /// The words before the first blank one or the no-ID value.
  std::span<const Word> path() const {
    const auto ends_at = [&](Word k) {
      return words[k] == kBlankWord || (k + 1 < kMostWords && !given(as<Name>(words[k])));
    };
    Word count = 0;
    while (count < kMostWords && !ends_at(count)) ++count;
    return span_of(words, count);
  }
};

void add_text(Packed<20>& label, Word& length, std::string_view text) {
  DMS_ADDMES(label.words.data(), length, 1, text.data(), "", text.size(), 0);
}

/// Returns whether the message was wanted.
bool report_undefined(const Reporter& reporter, const Symbol& symbol, Word words_shown) {
  if (!reporter.wants(1, Severity::severe)) return false;
  Packed<20> label;
  Word length = 0;
  IU_SYMLAB(symbol.data_type, label, length);
  add_text(label, length, ".  PROBABLE SPELLING ERROR.");
  const bool in_paragraph = message_context().ignoring() == Ignoring::paragraph;
  Message{line(in_quotes(span_of(symbol.words, words_shown)), " HAS NOT BEEN DEFINED AS A VALID"),
          joined(label), line(in_paragraph ? "PARAGRAPH IGNORED." : "VARIABLE DEFINITION IGNORED.")}
      .print();
  return true;
}

void report_illegal_type(const Reporter& reporter, Word data_type) {
  reporter.always_printing().report(2, Severity::table_fault,
                                    line("ILLEGAL DATA TYPE USED FOR SYMBOL LOOKUP INDEX. "),
                                    line("DATATYPE INDEX= (", integer(data_type, 12), ")"));
}

// The lookups. Each gives 0 for a symbol that is undefined, unless its table row says otherwise.

template <HDKIND Kind>
Word object(const Symbol& symbol) {
  return find_object(symbol.path(), Kind);
}

template <auto Finder>
Word by_name(const Symbol& symbol) {
  Word id = 0;
  Finder(symbol.name(), id);
  return id;
}

template <auto Finder>
Word by_path(const Symbol& symbol) {
  const std::span<const Word> path = symbol.path();
  Word id = 0;
  Word work = 0;
  Finder(path.data(), std::ssize(path), id, work);
  return id;
}

template <auto Finder>
Word by_keyword(const Symbol& symbol) {
  return Finder(symbol.keyword());
}

Word block(const Symbol& symbol) {
  return symbol.qualifier < 0 ? by_path<IU_FHABLK>(symbol) : by_path<DMS_FHBLK>(symbol);
}

Word design_spec(const Symbol& symbol) {
  const std::span<const Word> path = symbol.path();
  Word slot = 0;
  Word work = 0;
  IU_FHSPEC(path.data(), std::ssize(path), slot, 0, 0, 1, work, work);
  return slot;
}

Word utility(const Symbol& symbol) {
  const Word id = by_name<IU_FIUT>(symbol);
  return id != 0 && symbol.qualifier != 0 && symbol.qualifier != Utility{id}.model_number() ? 0 : id;
}

Word substream(const Symbol& symbol) {
  const Word id = by_name<SHS_FIPHID>(symbol);
  if (symbol.qualifier != kAsPosition) return id;
  Word position = 0;
  IU_FIPOS(problem().substreams().first, id, position);
  return position != 0 && position <= problem().substreams().count ? position : imiss();
}

Word conventional(const Symbol& symbol) {
  return component_position(symbol.name(), ComponentKind::conventional);
}

Word functional_group(const Symbol& symbol) { return group_position(symbol.name()); }

/// Counted on from the conventional components.
Word after_conventional(const Symbol& symbol) {
  const Word position = component_position(symbol.name(), ComponentKind::nonconventional);
  return position > 0 ? position + component_counts().conventional() : position;
}

Word any_component(const Symbol& symbol) {
  const Word position = conventional(symbol);
  return position != 0 ? position : after_conventional(symbol);
}

Word component_or_built_in(const Symbol& symbol) {
  static constexpr std::array<Name, 7> kBuiltIn{"BIOMASS", "SUBSTRAT", "WATER",   "CDIOXIDE",
                                                "OXYGEN",  "HYDROGEN", "N-SOURCE"};
  if (const Word position = conventional(symbol)) return position;
  const Word position = after_conventional(symbol);
  if (position > 0) return position;
  if (const Word built_in = position_in(kBuiltIn, symbol.name()))
    return component_counts().total() + built_in;
  report_illegal_type(kComponentReporter, symbol.data_type);
  return position;
}

Word RDSYMB(const Symbol& symbol) {
  if (symbol.qualifier == kWithBuiltInNames) return component_or_built_in(symbol);
  if (symbol.qualifier == kNonconventionalOnly) {
    if (conventional(symbol) != 0) {
      kComponentReporter.report(2, Severity::severe,
                                line("CHEM COMPONENTS ARE NOT ALLOWED AS VALUES FOR THIS TKW. PARAGRAPH"),
                                line("IGNORED."));
      return imiss();
    }
    if (const Word position = after_conventional(symbol); position > 0) return position;
  }
  return report_undefined(kComponentReporter, symbol, 4) ? imiss() : 0;
}

Word component(const Symbol& symbol) {
  const bool special = symbol.qualifier >= kWithBuiltInNames && symbol.qualifier <= kLastComponentQualifier;
  return special ? RDSYMB(symbol) : any_component(symbol);
}

/// A reserved name's code, a conventional component's position, or minus the ID of a component group.
Word FICMPO(const Symbol& symbol) {
  if (!given(symbol.name())) return 0;
  if (const Word code = reserved_code(symbol.name()); code < 0) return code;
  const Word position = conventional(symbol);
  if (position > 0) return position;
  const auto group = find_component_group(symbol.name());
  return group ? -group->id() : position;
}

/// Only the sentence as a whole says what a subobject's name means, so the name is kept until then.
Word kept_name(const Symbol& symbol) { return store(symbol.name().words).id(); }

/// Gives the missing marker for a symbol that is undefined.
Word listed_keyword(const Symbol& symbol) {
  return FISYMI(symbol.keyword(), symbol.data_type, symbol.qualifier);
}

Word never_defined(const Symbol&) { return 0; }

Word no_symbol(const Symbol& symbol) {
  report_illegal_type(kReporter, symbol.data_type);
  return imiss();
}

struct SymbolType {
  Word (*find)(const Symbol&) = no_symbol;
  std::string_view label = "SYMBOL";
};

constexpr Word kLastDataType = 75;

constexpr auto kSymbolTypes = [] {
  std::array<SymbolType, kLastDataType + 1> types{};
  types[0] = {never_defined};
  types[5] = {conventional, "CONVENTIONAL COMPONENT ID"};
  types[6] = {by_path<DMS_FHSTRM>, "STREAM ID"};
  types[7] = {block, "BLOCK ID"};
  types[8] = {by_name<PPUTL_FIOPST>, "PP OPTION SET ID"};
  types[12] = {object<HDKIND::convergence_block>, "CONVERGENCE BLOCK ID"};
  types[13] = {object<HDKIND::calculator_block>};
  types[14] = {object<HDKIND::transfer_block>};
  types[15] = {design_spec, "DESIGN SPEC ID"};
  types[18] = {by_name<DMS_NSQNCC>, "NONCONVENTIONAL COMPONENT ID"};
  types[19] = {by_name<IU_NSQACC>, "ATTRIBUTED COMPONENT ID"};
  types[20] = {component, "COMPONENT ID"};
  types[22] = {object<HDKIND::cost_block>, "COST BLOCK ID"};
  types[23] = {utility, "UTILITY ID"};
  types[24] = {object<HDKIND::section>, "FLOWSHEET SECTION ID"};
  types[25] = {by_name<IU_FISATR>, "STREAM ATTRIBUTE"};
  types[26] = {by_name<IU_FIPATR>, "SUBSTREAM ATTRIBUTE"};
  types[27] = {by_name<SHS_FIPHC>, "SUBSTREAM CLASS"};
  types[28] = {by_name<IU_FISTC>, "STREAM CLASS"};
  types[29] = {object<HDKIND::cost_section>, "COST SECTION ID"};
  types[30] = {substream, "SUBSTREAM ID"};
  types[31] = {by_name<PPUTL_FISCCL>, "SUPERCRITICAL COMPONENT LIST"};
  types[32] = {object<HDKIND::product>, "PRODUCT ID"};
  types[34] = {object<HDKIND::byproduct>, "BYPRODUCT ID"};
  types[35] = {object<HDKIND::raw_material>, "RAW MATERIAL ID"};
  types[38] = {by_name<PPUTL_FICHEM>, "CHEMISTRY ID"};
  types[39] = {by_keyword<find_spec_type>, "SPEC TYPE"};
  types[40] = {by_keyword<find_manipulated_type>, "MANIPULATED VARIABLE TYPE"};
  types[41] = {by_name<IU_FIDCVT>, "DISTILLATION CURVE TYPE"};
  types[42] = {by_name<IU_FIASSY>, "ASSAY ID"};
  types[43] = {by_name<IU_FIPCPR>, "PSEUDO-COMPONENT PROPERTY"};
  types[44] = {by_name<IU_FIPCOP>, "PSEUDO-COMPONENT OPTION SET"};
  types[45] = {by_name<IU_FIPROP>, "UPP PROPERTY NAME"};
  types[46] = {by_name<IU_FISUBS>, "UPP SUBSTREAM TYPE"};
  types[47] = {by_name<IU_FIPLID>, "PROPERTY LIST ID"};
  types[48] = {by_keyword<FIMVAR>, "TGS VARIABLE TYPE"};
  types[49] = {by_name<IU_NSQCCA>, "COMPONENT OR ASSAY ID"};
  types[56] = {object<HDKIND::waste>, "WASTE BLOCK ID"};
  types[57] = {functional_group, "GROUP ID"};
  types[58] = {by_name<IU_FIRXN>};
  types[64] = {object<HDKIND::balance_block>};
  types[65] = {kept_name};
  types[66] = {object<HDKIND::relief_block>};
  types[67] = {FICMPO};
  types[71] = {object<HDKIND::measurement>};
  types[73] = {object<HDKIND::controller>};
  types[75] = {object<HDKIND::sensor>};
  for (const int type : {50, 51, 52, 53, 54, 55, 59, 60, 61, 62, 63, 68, 69, 70, 72, 74}) {
    types[type] = {listed_keyword};
  }
  return types;
}();

/// Row 0 stands for every code that is no data type.
const SymbolType& symbol_type(Word data_type) {
  return kSymbolTypes[one_to(kLastDataType).has(data_type) ? data_type : 0];
}

}  // namespace

void IU_RDSYM(const Word& data_type, Word& qualifier, const Word* symbol, Word& id) noexcept {
  const Symbol sought{symbol, data_type, qualifier};
  if (DataType{sought.data_type} == DataType::design_spec) qualifier = 0;

  const SymbolType& type = symbol_type(sought.data_type);
  const Word undefined = type.find == listed_keyword ? imiss() : 0;
  const Word found = type.find(sought);
  id = found == undefined && report_undefined(kReporter, sought, 10) ? imiss() : found;
}

void IU_SYMLAB(const Word& data_type, Packed<20>& label, Word& length) noexcept {
  constexpr Word kIndent = 7;
  const std::string_view text = symbol_type(data_type).label;
  label = {};
  length = kIndent;
  add_text(label, length, text);
}

}  // namespace flowdeck
