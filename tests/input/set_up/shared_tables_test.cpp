// The starting contents of the shared tables, word by word, and the words that start-up leaves alone.

#include <sstream>

#include "support/engine_test.h"

namespace flowdeck {
namespace {

using testing::ElementsAreArray;

// Written over the tables before start-up, so that the check does not rest on what an earlier
// start-up left there.
constexpr Word kUntouched = 77;

/// Words `first` onward of an area hold `values` after start-up.
struct Stored {
  const char* area_name;
  Word* area;
  // Counted from 0. One area may have several entries, with words between them that no entry
  // covers.
  Word first;
  std::vector<Word> values;
};

std::vector<Word> zeros(std::size_t count) { return std::vector<Word>(count, 0); }

/// "a b c" as words.
std::vector<Word> numbers(std::string_view text) {
  // Splits at white space, so the wider gaps in the long tables below are only for the eye.
  std::istringstream stream{std::string(text)};
  std::vector<Word> values;
  for (Word value = 0; stream >> value;) values.push_back(value);
  return values;
}

/// `value` `count` times.
std::vector<Word> times(Word count, Word value) {
  return std::vector<Word>(static_cast<std::size_t>(count), value);
}

// Joins the lists end to end instead of adding them: {1} + {2, 3} is {1, 2, 3}.
std::vector<Word> operator+(std::vector<Word> left, const std::vector<Word>& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

/// One-word texts, two to a name of up to eight characters.
std::vector<Word> names(std::string_view list) {
  std::istringstream stream{std::string(list)};
  std::vector<Word> words;
  // DFLOAT becomes DFLO and AT. A name of four characters or fewer still takes two words, the
  // second blank, so name n always starts at word 2n - 2 of the result.
  for (std::string name; stream >> name;) {
    words.push_back(text_word(name.substr(0, 4)));
    words.push_back(text_word(name.size() > 4 ? name.substr(4) : ""));
  }
  return words;
}

/// Words a to b counting up from c.
std::vector<Word> counting(Word a, Word b, Word c) {
  // Both ends are included, so the result has b - a + 1 words: counting(89, 92, 2) gives 2, 3, 4,
  // 5 for words 89 to 92.
  std::vector<Word> values;
  for (Word word = a; word <= b; ++word) values.push_back(c + word - a);
  return values;
}

// The order fixes the row numbers used in built_in_functions and in the IU_VAXBIF entry, counted
// from 1: MAX0 is row 44. A name put in the middle would shift the rows after it.
constexpr std::string_view kFunctions =
    "EXP DEXP ALOG DLOG ALOG10 DLOG10 SQRT DSQRT ABS DABS AMAX1 DMAX1 AMIN1 DMIN1 COTAN DCOTAN SIN DSIN TAN "
    "DTAN COSH DCOSH SINH DSINH TANH DTANH ERF DERF ACOS DACOS ASIN DASIN ATAN DATAN ATAN2 DATAN2 COS DCOS "
    "GAMMA DGAMMA ALGAMA DLGAMA IABS MAX0 MIN0 MOD INT IDINT REAL DFLOAT AMOD DMOD LOG LOG10";

/// Rows of five words: the name, then the argument count, argument type and result type by row number.
std::vector<Word> built_in_functions() {
  const std::vector<Word> words = names(kFunctions);
  const auto in = [](Word row, std::initializer_list<Word> rows) {
    return std::ranges::count(rows, row) > 0;
  };
  // The row count comes first, so row r starts at word 5r - 4 and MAX0, row 44, at word 216.
  std::vector<Word> table{54};
  for (Word row = 1; row <= 54; ++row) {
    table.push_back(words[static_cast<std::size_t>(2 * row - 2)]);
    table.push_back(words[static_cast<std::size_t>(2 * row - 1)]);
    // The maximum and minimum functions have -2 in place of a plain count. ATAN2, DATAN2, MOD,
    // AMOD and DMOD take two arguments, the others one.
    table.push_back(in(row, {11, 12, 13, 14, 44, 45}) ? -2 : in(row, {35, 36, 46, 51, 52}) ? 2 : 1);
    // Type 1 is integer and 2 is real. The two columns differ for the conversions: INT and IDINT
    // have 2 then 1, REAL and DFLOAT 1 then 2.
    table.push_back(in(row, {43, 44, 45, 46, 49, 50}) ? 1 : 2);
    table.push_back(in(row, {43, 44, 45, 46, 47, 48}) ? 1 : 2);
  }
  return table;
}

// A property's number is its place in this list, from 1 to 67, and dprop7 picks properties by that
// number.
constexpr std::string_view kProperties =
    "PL PS HV HL HS HVMX HLMX HSMX DHVL DHLS DHVS HLXS GLXS CPV CPL CPS CPVMX CPLMX CPSMX VV VL VS VVMX VLMX "
    "VSMX RHOV RHOL RHOS RHOVMX RHOLMX RHOSMX KVL KLL GAMMA GAMMAS HNRYMX MUV MUL MUVMX MULMX KV KL KS KVMX "
    "KLMX KSMX DV DL DVMX DLMX SIGL SIGLMX OSMOT GAMMAM PH WATSOL Y USER USERI USERMX ALPHA CPV-M CPL-M "
    "CPS-M "
    "CPVMX-M CPLMX-M CPSMX-M";

std::vector<Word> dprop7() {
  std::vector<Word> values = zeros(67);
  // Numbers count from 1, so the flag of GAMMA, number 34, is at word 33. The others flagged are
  // PL, PS, GAMMAS, HNRYMX, GAMMAM and WATSOL.
  for (const Word property : {1, 2, 34, 35, 36, 54, 56}) values[static_cast<std::size_t>(property - 1)] = 1;
  return values;
}

/// Rows of 7 words, the variable codes of each data-set type.
std::vector<Word> dstsp4() {
  // The rows keep the order of the type names in the DRS_DSTSP1 entry, and the codes spell the
  // name out: T is 1, P 2, the first X 3, a second X 4, Y 5, Z 6 and F 7. TXXY is therefore 1 3 4
  // 5.
  const char* rows[] = {"1",       "1 2",   "1 3",     "1 2 3",   "1 5",       "1 2 5", "1 3 5",
                        "1 2 3 5", "1 3 4", "1 2 3 4", "1 3 4 5", "1 2 3 4 5", "1 2 6", "1 2 7"};
  std::vector<Word> table{7};
  for (const char* row : rows) {
    std::vector<Word> codes = numbers(row);
    // Zeros fill each row up to the width of 7 stored in front, so type n starts at word 7n - 6:
    // TXXY, the 11th, at word 71.
    codes.resize(7, 0);
    table = table + codes;
  }
  return table;
}

std::vector<Word> dstsp5() {
  std::vector<Word> table{2};
  for (const char* type :
       {"T", "TP", "TX", "TPX", "TY", "TPY", "TXY", "TPXY", "TXX", "TPXX", "TXXY", "TPXXY", "TPZ", "TPF"}) {
    table.push_back(22);
    // A type with no P in its name has -1 in the second column: T gives 22, -1 and TP gives 22,
    // 20.
    table.push_back(std::string_view{type}.find('P') == std::string_view::npos ? -1 : 20);
  }
  return table;
}

std::vector<Word> heat_exchanger_table() {
  // The first two arguments of counting are word positions, and the plain numbers fill the gaps
  // between the runs: words 0 to 13 at the start, then 63 64 84 85 for words 53 to 56. The closing
  // 210 is word 186. Adding or dropping a number would put the later runs at the wrong words.
  return numbers("1 1 2 3 4 5 6 7 8 9 15 16 36 37") + counting(14, 32, 17) + counting(33, 52, 38) +
         numbers("63 64 84 85") + counting(57, 75, 65) + counting(76, 86, 86) + numbers("1 97") +
         counting(89, 92, 2) + counting(93, 96, 98) + counting(97, 100, 6) + counting(101, 103, 102) +
         counting(104, 109, 10) + counting(110, 138, 105) + numbers("135 155 156") + counting(142, 185, 165) +
         numbers("210");
}

std::vector<Stored> expected() {
  const Word blank = kBlankWord;
  // An area has more than one entry where separate parts of it are checked: IU_NODCNS covers words
  // 0 to 53 and 62 to 100. A leading count must agree with what follows, such as the eight row
  // numbers after the 8 in IU_VAXBIF. DRS_DSTSP2 holds the number of codes in each row of dstsp4,
  // and DRS_DSTSP3 how many of those are above 2: for TXXY they are 4 and 3.
  return {
      {"IU_ITWORK", IU_ITWORK, 0, {0}},
      {"DMS_TINTRN", DMS_TINTRN, 0, {0}},
      {"DMS_TABLES", DMS_TABLES, 1, {0}},
      {"DMS_GLOBAL", DMS_GLOBAL, 40, {0}},
      {"DMS_BIFS", DMS_BIFS, 0, built_in_functions()},
      {"IU_VAXBIF", IU_VAXBIF, 0, numbers("8 15 16 27 28 39 40 41 42")},
      {"DMS_ERRTWO", DMS_ERRTWO, 9, {0, 0}},
      {"DMS_ERRTWO", DMS_ERRTWO, 43, {0, 0}},
      {"DMS_ERRTWO", DMS_ERRTWO, 49, {0}},
      {"IU_TINTLN", IU_TINTLN, 0, {10240}},
      {"IU_SKWSAV", IU_SKWSAV, 0, {0}},
      {"DMS_INTRPT", DMS_INTRPT, 7, {1}},
      {"DMS_INTRPT", DMS_INTRPT, 11, {0}},
      {"DMS_INTRPT", DMS_INTRPT, 22, {5, 13}},
      {"IU_NODCNS", IU_NODCNS, 0,
       counting(0, 10, 0) + numbers("10 32 2 3 8 1 2 3 4 6 7 10 100 11 9 5 9999") + counting(28, 53, 12)},
      {"IU_NODCNS", IU_NODCNS, 62,
       numbers("0 1 2 3 4 9 100 200 5 8") + counting(72, 80, 10) +
           numbers("0 16 16 18 18 30 0 0 2 20 10 8 6 14 14 12 14 14 12 38")},
      {"DMS_INSRT", DMS_INSRT, 5, {blank}},
      {"IU_TRDBUF", IU_TRDBUF, 0, {4}},
      {"ZREP_CMPERR", ZREP_CMPERR, 25, {0}},
      {"IU_SMNTIC", IU_SMNTIC, 3, {240}},
      {"IU_SMFLAG", IU_SMFLAG, 0, zeros(74)},
      {"ZREP_RPT", ZREP_RPT, 0, {0, 0, 75}},
      {"ZREP_RPT", ZREP_RPT, 4, {0, 0}},
      {"ZREP_RPT", ZREP_RPT, 30, {0}},
      {"ZREP_RPT", ZREP_RPT, 42, {blank, 0}},
      {"DMS_ERRKNT", DMS_ERRKNT, 0, zeros(13)},
      {"IU_ECHO", IU_ECHO, 0,
       numbers("0 0 1 1 0") + std::vector{text_word("*CT*"), text_word("INST"), text_word("ENIN"),
                                          text_word("NOHS"), text_word("HIST"), text_word("SORT"),
                                          text_word("NOSR")}},
      {"DMS_TABLIN", DMS_TABLIN, 0, {2000}},
      {"IU_PCCBDS", IU_PCCBDS, 0, zeros(12)},
      {"IU_ADABDS", IU_ADABDS, 0, zeros(12)},
      {"IU_ADABDS", IU_ADABDS, 13, zeros(3)},
      {"IU_ADABDS", IU_ADABDS, 17, {0}},
      {"IU_ADABDS", IU_ADABDS, 19, zeros(3)},
      {"IU_ADABDS", IU_ADABDS, 23, {0}},
      {"IU_ADABDS", IU_ADABDS, 26, {0}},
      {"IU_ADABDS", IU_ADABDS, 29, {0}},
      {"IU_ADABDS", IU_ADABDS, 32, {0}},
      {"IU_ADABDS", IU_ADABDS, 35, {0}},
      {"PPSTUB_MDLPRO", PPSTUB_MDLPRO, 0, {0}},
      {"DMS_EXIST", DMS_EXIST, 0, std::vector<Word>{-1} + zeros(47)},
      {"DMS_DATABD", DMS_DATABD, 0, zeros(48)},
      {"DMS_IDATAF", DMS_IDATAF, 0, zeros(48)},
      {"DMS_PPRIV", DMS_PPRIV, 17, {0}},
      {"DMS_PPRIV", DMS_PPRIV, 20, {0}},
      {"DMS_PPRIV", DMS_PPRIV, 2026, {0}},
      {"DMS_PPRIV", DMS_PPRIV, 2028, numbers("0 10000 20000 25000")},
      {"DMS_PPRIV", DMS_PPRIV, 2034, {0}},
      {"DMS_DFMS", DMS_DFMS, 0, numbers("39 5 4 0 0 0 0")},
      {"IU_PPINTR", IU_PPINTR, 20, {0}},
      {"DRS_DPROP1", DRS_DPROP1, 0, std::vector<Word>{67} + names(kProperties)},
      {"DRS_DPROP2", DRS_DPROP2, 0,
       numbers("0 0 0 0 0 1 1 1 0 0  0 1 1 0 0 0 1 1 1 0  0 0 1 1 1 0 0 0 1 1  1 2 2 2 2 2 0 0 1 1 "
               "0 0 0 1 1 1 1 1 2 2  0 1 1 1 1 0 0 0 2 1  3 0 0 0 1 1 1")},
      {"IU_DPROP3", IU_DPROP3, 0,
       numbers("20 20") + times(11, 39) + times(6, 15) + times(6, 43) + times(6, 38) + times(4, 0) +
           numbers("20") + times(4, 26) + times(6, 23) + times(4, 4) + times(2, 21) + times(9, 44) +
           times(6, 49)},
      {"DRS_DPROP7", DRS_DPROP7, 0, dprop7()},
      {"DRS_DPROP8", DRS_DPROP8, 0,
       numbers("2 3 1 2 3 1 2 3 2 2  1 2 2 1 2 3 1 2 3 1  2 3 1 2 3 1 2 3 1 2  3 5 5 2 3 2 1 2 1 2 "
               "1 2 3 1 2 3 1 2 1 2  2 2 2 2 2 2 1 5 5 5  5 1 2 3 1 2 3")},
      {"DRS_DSTSP1", DRS_DSTSP1, 0,
       std::vector<Word>{14} + names("T TP TX TPX TY TPY TXY TPXY TXX TPXX TXXY TPXXY TPZ TPF")},
      {"DRS_DSTSP2", DRS_DSTSP2, 0, numbers("1 2 2 3 2 3 3 4 3 4 4 5 3 3")},
      {"DRS_DSTSP3", DRS_DSTSP3, 0, numbers("0 0 1 1 1 1 2 2 2 2 3 3 1 1")},
      {"DRS_DSTSP4", DRS_DSTSP4, 0, dstsp4()},
      {"IU_DSTSP5", IU_DSTSP5, 0, dstsp5()},
      {"DRS_DPEQ1", DRS_DPEQ1, 0, std::vector<Word>{9} + names("VL VS LL SALT VL1 VL2 L1S L2S STOIC")},
      {"DRS_DPEQ2", DRS_DPEQ2, 0, numbers("1 3 1 1 1 2 1 2 1")},
      {"IU_LGLSPC", IU_LGLSPC, 0,
       numbers("0 0 0 0 0 0 0 0 0  2 2 0 2 0 0 0 0 2  0 0 0 1 0 0 1 1 1  0 0 0 1 0 0 1 1 1 "
               "0 1 0 0 0 0 0 0 0  0 1 0 0 0 0 0 0 0  1 1 0 1 0 0 0 0 1  1 1 0 1 0 0 0 0 1 "
               "0 0 1 0 0 0 1 1 0  0 0 1 0 0 0 1 1 0  0 1 1 0 1 1 1 1 0  0 1 1 0 1 1 1 1 0") +
           zeros(18)},
      {"IU_SBTIM1", IU_SBTIM1, 0, {10, 0}},
      {"DMS_TIMSAV", DMS_TIMSAV, 4, {1}},
      {"DMS_SYN", DMS_SYN, 270, {0, 0}},
      {"IU_LCINTG", IU_LCINTG, 4, {76, 56}},
      {"DMS_MMRDBK", DMS_MMRDBK, 0,
       std::vector<Word>{0, 0, -2, blank, text_word("?"), text_word("\\"), text_word("/"), text_word("="),
                         text_word(";"), text_word("SI"), text_word("ENG"), text_word("MET"),
                         text_word("SET")} +
           zeros(11)},
      {"DMS_MMRDBK", DMS_MMRDBK, 25, {0, text_word("%M"), text_word("%D"), 0}},
      {"DMS_MMRDBK", DMS_MMRDBK, 30, {0, 0, blank, blank}},
      {"IU_CMBMX", IU_CMBMX, 0, heat_exchanger_table()},
  };
}

/// Words that start-up must not write.
const std::pair<Word*, Word> kLeftAlone[] = {
    {IU_NODCNS, 54}, {IU_NODCNS, 61}, {IU_CMBMX, 187}, {DMS_MMRDBK, 24}, {DMS_MMRDBK, 29},  {IU_ADABDS, 12},
    {IU_ADABDS, 36}, {ZREP_RPT, 3},   {DMS_INTRPT, 8}, {IU_SMFLAG, 74},  {DMS_PPRIV, 2027},
};

using SharedTables = EngineTest;

TEST_F(SharedTables, StartWithTheirFixedContents) {
  // With this set, a host in a session would keep its readback settings, and DMS_MMRDBK would not
  // get all its starting contents.
  settings().keeps_readback_settings() = 0;
  const std::vector<Stored> tables = expected();
  for (const Stored& stored : tables)
    std::fill_n(stored.area + stored.first, stored.values.size(), kUntouched);
  // Each of these words lies right beside a stored range, such as word 54 after IU_NODCNS 0 to 53,
  // so a copy that runs one word too far shows up.
  for (const auto& [area, word] : kLeftAlone) area[word] = kUntouched;
  IU_ITSIZE();

  for (const Stored& stored : tables) {
    const std::vector<Word> held(stored.area + stored.first,
                                 stored.area + stored.first + std::ssize(stored.values));
    // The first word is printed because the area name alone may fit several entries.
    EXPECT_THAT(held, ElementsAreArray(stored.values)) << stored.area_name << " from word " << stored.first;
  }
  for (const auto& [area, word] : kLeftAlone) EXPECT_EQ(area[word], kUntouched) << word;
}

}  // namespace
}  // namespace flowdeck
