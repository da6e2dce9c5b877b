// The drinks corner's stations as definitions of the shared station classes:
// the drink stations and the drink cup they make, the coffee maker, and the
// candy jar with its candy.
#pragma once

#include "station/CarriedItem.h"
#include "station/Dispenser.h"
#include "station/ProcessingStation.h"

namespace ss {

// The drink stations: dispensers whose tap makes one drink (raw for the
// coffee, which the coffee maker brews), resting a second after each.
extern const DispenserDef kDrinkStation;

// A drink cup: a cold drink goes straight to the most impatient customer who
// wants it; a coffee is dragged into the coffee maker, brews, and is carried
// to a customer. Also sits, switched off, on the drink templates and pictures.
extern const CarriedItemDef kDrinkCup;

// The coffee maker: a processing station that brews a coffee in 5 s, its
// light and pouring stream on while it brews; a brewed coffee never spoils.
extern const ProcessingDef kCoffeeStation;

// The candy jar: a dispenser with a stock, the match's own candy and the ones
// bought in the shop (free play and career), its count shown on the jar.
extern const DispenserDef kCandyJar;

// A candy: goes by itself to the most impatient customer, on its first frame.
extern const CarriedItemDef kCandy;

}  // namespace ss
