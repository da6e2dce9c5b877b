// The ingredient trays' definition.
#include "kitchen/IngredientsController.h"

#include <nlohmann/json.hpp>

#include "kitchen/ProductMover.h"
#include "state/MatchEvents.h"
#include "state/MatchState.h"

namespace ss {

namespace {

// Gathers the settings and hooks that make a Dispenser an ingredient tray into one constant table,
// kIngredientTray. The hooks hold no state: they read the dispenser they are given and change the
// match, the new piece or the JSON output.
void trayWoke(Dispenser& d) { match(d).itemInHand = false; }

void preparePiece(Dispenser& d, GameObject& piece, bool raw) {
  // A piece without a ProductMover is left unmarked and untracked.
  if (auto* mover = piece.getComponent<ProductMover>()) {
    mover->factoryID = d.itemId;
    mover->needsProcess = raw;
    // Tracking comes last, so the mover already knows its ingredient and whether it is raw when
    // the pointer takes hold.
    d.engine().router().track(*mover);  // the pointer carries the new piece
  }
}

void pieceTaken(Dispenser& d, bool raw) { tellMatch(d.scene(), events::PieceTaken{.ingredient = d.itemId, .raw = raw}); }

void dumpTray(const Dispenser& d, nlohmann::json& out) {
  out["factoryID"] = d.itemId;
  out["needsProcess"] = d.needsProcess;
  out["canCreate"] = d.canCreate;
  out["highlighted"] = d.highlighter && d.highlighter->activeSelf();
}

}  // namespace

// Designated initialisers must follow the order in which DispenserDef declares its fields, so a
// new entry cannot go just anywhere.
const DispenserDef kIngredientTray{.dumpName = "IngredientsController",
                                   .tag = "ingredient",
                                   .readyTag = "deliveryQueueItem",
                                   .rawTag = "rawIngredient",
                                   .rotation = {90, 180, 0},
                                   .readyScale = {0.085f, 0.01f, 0.05f},
                                   .rawScale = {0.085f, 0.01f, 0.06f},
                                   .restSeconds = 0.25f,
                                   .freesHandOnRelease = true,
                                   .woke = trayWoke,
                                   .prepare = preparePiece,
                                   .made = pieceTaken,
                                   .dump = dumpTray};

}  // namespace ss
