// The kitchen's stations as definitions of the shared station classes: the
// ingredient trays, the grill, and the ingredient piece the finger carries
// from a tray to a plate or onto the grill.
#pragma once

#include "station/CarriedItem.h"
#include "station/Dispenser.h"
#include "station/ProcessingStation.h"

namespace ss {

// The ingredient trays: dispensers whose pick makes one piece (raw when the
// ingredient must be grilled), which the finger then carries.
extern const DispenserDef kIngredientTray;

// The grill: a processing station that cooks a raw patty in 3 s, keeps it
// warm for 5 s of time in which the player holds nothing, and then burns it.
extern const ProcessingDef kGrillStation;

// An ingredient piece: carried from its tray onto the nearest plate, or (raw)
// onto the grill, where it cooks; the cooked piece is dragged off the grill
// onto a plate, and a burnt patty goes to the bin by itself. Also sits,
// switched off, on the pictures in the order bubbles.
extern const CarriedItemDef kIngredientPiece;

}  // namespace ss
