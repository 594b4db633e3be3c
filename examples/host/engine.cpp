#include "flowdeck/flowdeck.h"
