// A dispenser: a pick on it makes one item (raw when it must be processed
// first), which is then in the player's hand, and the dispenser rests a moment.
// One class for the ingredient trays, the drink stations and the candy jar,
// configured by a definition: the tags, the new item's turn and size, the
// rest, what the item's own component is told, and a limited stock's own part.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/InputRouter.h"
#include "engine/render/Renderer.h"

namespace ss {

class Dispenser;

struct DispenserDef {
  // The name the automation dump knows the dispenser by.
  const char* dumpName = "";
  // The dispenser's own tag, which a pick must hit.
  const char* tag = "";
  // A new item's tag: ready, or raw (to be processed first).
  const char* readyTag = "";
  const char* rawTag = "";
  Vec3 rotation{};  // a new item's turn, Euler degrees
  Vec3 readyScale{1, 1, 1}, rawScale{1, 1, 1};
  float restSeconds = 0;  // disarmed after making an item
  // The ingredient trays take the hand back whenever the pointer is let go
  // (they follow the pointer for it).
  bool freesHandOnRelease = false;
  // It makes items before the start countdown has opened the kitchen too.
  bool worksBeforeStart = false;
  // The kind's own part: at the dispenser's creation, at its first frame,
  // whether it has anything left to give, on a new item (its own component,
  // which the pointer may carry from here), once the item is made, each
  // frame, and the fields the dump shows.
  void (*woke)(Dispenser&) = nullptr;
  void (*started)(Dispenser&) = nullptr;
  bool (*hasStock)(const Dispenser&) = nullptr;
  void (*prepare)(Dispenser&, GameObject& item, bool raw) = nullptr;
  void (*made)(Dispenser&, bool raw) = nullptr;
  void (*stepped)(Dispenser&) = nullptr;
  void (*dump)(const Dispenser&, nlohmann::json&) = nullptr;
};

class Dispenser : public ComponentT<Dispenser> {
 public:
  static constexpr const char* kTypeName = "Dispenser";

  const DispenserDef* def = nullptr;
  struct Settings {
    std::vector<Ref<GameObject>> templates;  // item templates, id - 1
    int itemId = 0;                          // 1-based
    bool needsProcess = false;
    float zOffset = -1;  // a new item stands this far in front of the dispenser
    audio::ClipPtr pickSfx;
    Ref<GameObject> highlighter;  // lit by the order inspection (ingredient trays)
    std::vector<Material> looks;  // a drink station's unprocessed and processed looks
    // A dispenser with a stock shows it: its picture and its count (the candy jar).
    Ref<GameObject> stockIcon, stockCount;
  };
  Settings settings;

  const char* typeName() const override { return def ? def->dumpName : kTypeName; }
  void awake() override;
  void start() override;
  void update() override;
  // A pick on the dispenser makes an item, unless something is in the hand
  // (or its stock is out).
  void onPick(const PointerEvent& p) override;
  // The pointer let go (for a dispenser that takes the hand back on release).
  void onPointerFree(const PointerEvent& p) override;
  void dump(nlohmann::json& out) const override;

  // Makes one item, if the dispenser is armed and the match is on; null otherwise
  // (and when its template is missing: a broken scene shows as a silent station).
  GameObject* make();
  // Armed: not resting after the last item it made.
  bool armed() const { return armed_; }
  // The order inspection lights the tray (and puts its light out again).
  void highlight(bool on);
  bool highlighted() const;

 private:
  Task rest();

  bool armed_ = true;
};

}  // namespace ss
