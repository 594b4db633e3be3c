/// The functions that in-line Fortran may call.
#include "flowdeck/areas.h"
#include "input/set_up/steps.h"
#include "platform/engine_areas.h"

namespace flowdeck {
namespace {

constexpr Word kInteger = 1;
constexpr Word kReal = 2;
constexpr Word kTwoOrMore = -2;

struct BuiltInFunction {
  Name name;
  Word argument_count = 1;
  Word argument_type = kReal;
  Word result_type = kReal;
};

constexpr BuiltInFunction kFunctions[] = {
    {"EXP"},
    {"DEXP"},
    {"ALOG"},
    {"DLOG"},
    {"ALOG10"},
    {"DLOG10"},
    {"SQRT"},
    {"DSQRT"},
    {"ABS"},
    {"DABS"},
    {"AMAX1", kTwoOrMore},
    {"DMAX1", kTwoOrMore},
    {"AMIN1", kTwoOrMore},
    {"DMIN1", kTwoOrMore},
    {"COTAN"},
    {"DCOTAN"},
    {"SIN"},
    {"DSIN"},
    {"TAN"},
    {"DTAN"},
    {"COSH"},
    {"DCOSH"},
    {"SINH"},
    {"DSINH"},
    {"TANH"},
    {"DTANH"},
    {"ERF"},
    {"DERF"},
    {"ACOS"},
    {"DACOS"},
    {"ASIN"},
    {"DASIN"},
    {"ATAN"},
    {"DATAN"},
    {"ATAN2", 2},
    {"DATAN2", 2},
    {"COS"},
    {"DCOS"},
    {"GAMMA"},
    {"DGAMMA"},
    {"ALGAMA"},
    {"DLGAMA"},
    {"IABS", 1, kInteger, kInteger},
    {"MAX0", kTwoOrMore, kInteger, kInteger},
    {"MIN0", kTwoOrMore, kInteger, kInteger},
    {"MOD", 2, kInteger, kInteger},
    {"INT", 1, kReal, kInteger},
    {"IDINT", 1, kReal, kInteger},
    {"REAL", 1, kInteger, kReal},
    {"DFLOAT", 1, kInteger, kReal},
    {"AMOD", 2},
    {"DMOD", 2},
    {"LOG"},
    {"LOG10"},
};

/// The functions whose rows IU_VAXBIF lists.
constexpr Name kListedFunctions[] = {"COTAN", "DCOTAN", "ERF", "DERF", "GAMMA", "DGAMMA", "ALGAMA", "DLGAMA"};

Word row_of(const Name& name) {
  return std::ranges::find(kFunctions, name, &BuiltInFunction::name) - kFunctions + 1;
}

}  // namespace

void fill_built_in_functions() {
  Filler table{DMS_BIFS};
  table << std::ssize(kFunctions);
  for (const auto& function : kFunctions) {
    table << function.name << function.argument_count << function.argument_type << function.result_type;
  }

  Filler listed{IU_VAXBIF};
  listed << std::ssize(kListedFunctions);
  for (const Name& name : kListedFunctions) listed << row_of(name);
}

}  // namespace flowdeck
