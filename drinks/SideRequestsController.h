// The drink stations: dispensers whose tap makes one drink (raw for the
// coffee, which the coffee maker brews), resting a second after each; and the
// coffee maker's definition.
#pragma once

#include "station/Dispenser.h"
#include "station/ProcessingStation.h"

namespace ss {

extern const DispenserDef kDrinkStation;

// The coffee maker: a processing station that brews a coffee in 5 s, its
// light and pouring stream on while it brews; a brewed coffee never spoils.
extern const ProcessingDef kCoffeeStation;

}  // namespace ss
