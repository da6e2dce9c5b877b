// The ingredient trays: dispensers whose pick makes one piece (raw when the
// ingredient must be grilled), which the finger then carries.
#pragma once

#include "station/Dispenser.h"

namespace ss {

extern const DispenserDef kIngredientTray;

}  // namespace ss
