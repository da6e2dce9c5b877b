/*
 * Builds interface pieces for scenes: a canvas for cards, message cards and the round back button.
 * A message card nests as veil, panel, then title, body and buttons, with the ModalCard on the
 * veil object holding references to the two texts. It is returned inactive, so it has to be
 * activated before it shows.
 */
#include "screenkit/FrontendKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "savedata/StoreKeys.h"
#include "screenkit/BackButton.h"
#include "screenkit/ModalCard.h"
#include "screenkit/SceneKit.h"
#include "screenkit/ScreenAnchor.h"
#include "screenkit/Sounds.h"

namespace ss::kit {

GameObject& cardButton(Scene& s, GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                       std::function<void()> onClick) {
  GameObject& b = node(s, &parent, {.name = name, .pos = pos, .size = size});
  image(b, sprite);
  b.addComponent<UiButton>().onClick.push_back(std::move(onClick));
  return b;
}

// The dim veil over the whole screen; its button takes the taps the card's
// own buttons do not.
GameObject& cardRoot(Scene& s, GameObject& canvas, const std::string& name) {
  GameObject& root = node(s, &canvas, fill(name));
  image(root, "card/veil");
  // A scale of 1 keeps the veil at full size while pressed, so the screen's edges stay covered.
  root.addComponent<UiButton>().pressedScale = 1;
  return root;
}

GameObject& cardCanvas(Scene& s) {
  GameObject& c = s.create("CardCanvas");
  auto& canvas = c.addComponent<Canvas>();
  canvas.matchWidthOrHeight = 0;
  canvas.sortOrder = 10;
  c.addComponent<RectTransform>();
  return c;
}

ModalCard& messageCard(Scene& s, GameObject& canvas, const MessageCard& card) {
  GameObject& root = cardRoot(s, canvas, card.name);
  auto& modal = root.addComponent<ModalCard>();
  GameObject& panel = node(s, &root, {.name = card.name + "Panel", .pos = {0, 40}, .size = {900, 620}});
  image(panel, "card/panel");
  GameObject& title = node(s, &panel, {.name = card.name + "Title", .pos = {0, 170}, .size = {800, 110}});
  modal.settings.title = &text(title, {.text = card.title, .size = 76, .color = Color::hex(0xFFE7A8), .outline = 9, .outlineColor = kCardTitleInk});
  // Room for two lines between the title and the buttons: a longer sentence wraps.
  GameObject& body = node(s, &panel, {.name = card.name + "Body", .pos = {0, 30}, .size = {800, 180}});
  text(body, {.text = card.body, .size = 44, .color = kCardBodyText, .outline = 0}).fit = TextFit::Wrap;
  modal.settings.body = body.getComponent<UiText>();
  const float n = static_cast<float>(card.buttons.size());
  // The click handlers hold this Ref and look the card up at each tap, so a card that is gone by
  // then is simply not closed.
  Ref<ModalCard> self(modal);
  for (size_t i = 0; i < card.buttons.size(); ++i) {
    const CardButton& b = card.buttons[i];
    // Centres the row with 400 between buttons: one sits at 0, two at -200 and 200.
    const float x = (static_cast<float>(i) - (n - 1) / 2) * 400;
    // These sizes match the ones the pictures are painted at in FrontendArt.cpp; a mismatch would
    // stretch the lettering.
    const Vec2 size = b.sprite == "card/btn-keep" ? Vec2{400, 140} : Vec2{340, 140};
    cardButton(s, panel, b.name, b.sprite, {x, -170}, size, [self, closes = b.closesCard, fn = b.onClick] {
      if (closes)
        if (ModalCard* m = self.get()) m->close();
      // Runs after the close, and a button without an action is allowed.
      if (fn) fn();
    });
  }
  root.setActive(false);
  return modal;
}

GameObject& backButton(Scene& s, const std::string& backTo) {
  GameObject& b = sprite(s, nullptr, {.name = "BackButton", .sprite = "btn3d/back", .pos = {0, 0, -1}, .size = {0.9f, 0.9f}, .order = 5});
  // The collider repeats the sprite's 0.9 square, so the touch area matches the picture.
  b.addComponent<BoxCollider>().size = {0.9f, 0.9f, 0.2f};
  b.addComponent<ScreenAnchor>().settings = {.corner = {0, 0}, .offset = {100, 110}};
  b.addComponent<AudioSource>();
  b.addComponent<BackButton>().settings = {.backTo = backTo, .clickSound = sound("menuClick")};
  return b;
}

}  // namespace ss::kit
