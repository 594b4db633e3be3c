/// The example host's paragraph of property option sets, whose sentence IU_PROPOP reads.
///
///     PROP-OPTIONS
///       OPTIONS SET=IDEAL TRUE-COMPS=1 / SET=ELEC CHEMISTRY=BRINE
///     KEY-OPTIONS
///       OPTIONS 3 SET=IDEAL             ; keyed: the first value says which of the model's sets it is
///
/// SET names a property option set and CHEMISTRY a chemistry; TRUE-COMPS and the words OPTION-2, OPTION-5
/// and OPTION-6 are integers. A value left out is missing.
#pragma once

#include "host/language.h"

namespace flowdeck::host {

void add_sample_property_options(Language& language);

}  // namespace flowdeck::host
