/// How a value of each data type is held in a stored sentence.
#include "flowdeck/areas.h"
#include "input/set_up/steps.h"

namespace flowdeck {
namespace {

/// By data type. 0: cannot be stored, 1: integer, 2: text word, 3: name, 4: owned record, 5: real,
/// 6 and 7: reference.
constexpr auto kStorageClasses = std::to_array<Word>({
    1, 5, 3, 4, 6, 6, 6, 6, 0, 2,  // 1 to 10
    3, 6, 6, 6, 6, 1, 1, 6, 6, 6,  // 11 to 20
    3, 6, 6, 6, 6, 6, 6, 6, 6, 6,  // 21 to 30
    6, 6, 3, 6, 6, 3, 3, 6, 6, 6,  // 31 to 40
    6, 6, 6, 6, 6, 6, 6, 6, 6, 7,  // 41 to 50
    7, 7, 7, 7, 7, 6, 6, 6, 7, 7,  // 51 to 60
    7, 7, 7, 7, 6, 6, 6, 7, 7, 7,  // 61 to 70
    6, 7, 6, 7, 6,                 // 71 to 75
});
static_assert(kStorageClasses.size() + 1 == std::size(IU_ISTORN));

}  // namespace

void fill_storage_classes() { Filler{IU_ISTORN} << std::ssize(kStorageClasses) << kStorageClasses; }

}  // namespace flowdeck
