/// The whole interface of the library.
#pragma once

#include "flowdeck/areas.h"
#include "flowdeck/convergence.h"
#include "flowdeck/editing.h"
#include "flowdeck/hierarchy.h"
#include "flowdeck/input.h"
#include "flowdeck/streams.h"
#include "flowdeck/types.h"
#include "flowdeck/util.h"
#include "flowdeck/variables.h"
