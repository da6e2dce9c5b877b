/*
 * Builds the pause button, the panel and its cards, and ties them to the two components that run
 * them. buildPausePanel() gives KitchenPause its references and returns the labels and the sound
 * picture; wirePausePanel() must follow, as it passes these on to ScreenActions. Taps reach the 3D
 * buttons' actions by object name, so the names here have to match those in KitchenPause::onTap().
 */
#include "pause/PausePanel.h"

#include "engine/core/InputRouter.h"
#include "engine/physics/Collider.h"
#include "matchmodel/KitchenLayout.h"
#include "pause/KitchenPause.h"
#include "screenkit/FrontendKit.h"
#include "settings/SettingsCard.h"
#include "screenkit/ModalCard.h"
#include "screenkit/SceneKit.h"
#include "screenkit/ScreenActions.h"
#include "screenkit/ScreenAnchor.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

// A veil over the whole kitchen that also covers it from the pointer; it
// stays behind the pause button (z -1.2) so that the pause button can still
// resume.
void veil(Scene& s, GameObject& plane) {
  GameObject& v = s.create("PausePlaneVeil", &plane);
  const Vec3 p = plane.transform().position();
  // A world position, so the plane's own z of -1.6 is not added. As a child of the plane, the veil
  // still shows and hides with the panel.
  v.transform().setPosition({p.x, p.y, -1.1f});
  auto& shade = v.addComponent<SpriteRenderer>();
  shade.material = Material{.name = "card/veil", .sprite = s.engine().sprites().find("card/veil"), .color = Color{1, 1, 1, 0.8f}};
  shade.size = {60, 60};
  shade.order = 3;
  v.addComponent<PressCover>();
}

}  // namespace

PausePanelParts buildPausePanel(Scene& s) {
  GameObject& btn = kit::worldButton(s, nullptr, "PauseBtn", "btn3d/pause", {0, 0, -1.2f}, 0.68f);
  btn.addComponent<ScreenAnchor>().settings = {.corner = {0, 0}, .offset = {78, 100}};

  GameObject& holder = s.create("PausePanel");
  holder.tag = "PausePanelUI";
  // Has to stay the holder's first child: ScreenActions finds the holder by its tag and switches
  // only the front child on or off.
  GameObject& plane = s.create("PausePlane", &holder);
  plane.transform().setPosition({0, layout::kCamera.y, -1.6f});
  veil(s, plane);
  GameObject& card = kit::sprite(s, &plane, {.name = "PauseCard", .sprite = "pause/card", .pos = {0, 0, 0}, .size = {4.4f, 4.78f}, .order = 4});
  // The box reaches 0.01 in front of the card; the buttons sit at -0.02, nearer the pointer's ray.
  card.addComponent<BoxCollider>().size = {4.4f, 4.78f, 0.02f};

  const Color brown = Color::hex(0x5A3418);
  const Color blue = Color::hex(0x164A7A);
  PausePanelParts parts;
  GameObject& money = kit::sprite(s, &plane, {.name = "PauseMoney", .sprite = "pause/money", .pos = {0, 0.95f, -0.01f}, .size = {3.52f, 0.755f}, .order = 5});
  TextMesh& made = kit::worldText(s, &money, "PauseMoneyCaption", tr("Money made"), {-0.28f, 0, -0.01f}, 0.26f, brown);
  made.textColor = Color::hex(0x7A4A22);
  made.outlineWidth = 0;
  made.maxWidth = 1.62f;  // between the coin on its left and the amount on its right
  TextMesh& amount = kit::worldText(s, &money, "PauseMoneyAmount", "0", {1.13f, 0, -0.01f}, 0.44f, brown);
  amount.textColor = Color::hex(0xFFD23A);
  // With both texts centred on their positions, the caption ends at -0.28 + 0.81 = 0.53 and the
  // amount starts at 1.13 - 0.55 = 0.58, so they cannot meet.
  amount.maxWidth = 1.1f;
  parts.moneyLabel = &amount;

  kit::worldButton(s, &plane, "Btn-Resume", "btn3d/resume", {0, -0.2f, -0.02f}, 1.2f);

  auto& pm = s.create("PauseManager").addComponent<KitchenPause>();
  // KitchenPause::awake() hides the panel through this reference, so it must be set before awake()
  // runs.
  pm.settings.panel = &plane;
  pm.settings.rowSpacing = 0.98f;
  struct Small {
    const char* name;
    const char* sprite;
    const char* text;
  };
  const Small row[] = {{"Btn-Restart", "btn3d/restart", phrase("Restart")},
                       {"Btn-Menu", "btn3d/home", phrase("Menu")},
                       {"Btn-Sound", "btn3d/sound-on", phrase("ON")},
                       {"Btn-Settings", "btn3d/settings", phrase("Settings")}};
  for (const Small& r : row) {
    // The row's buttons all start at x 0; KitchenPause spreads the shown ones at each pause. Four
    // land at -1.47, -0.49, 0.49 and 1.47, three at -0.98, 0 and 0.98.
    GameObject& b = kit::worldButton(s, &plane, r.name, r.sprite, {0, -1.3f, -0.02f}, 0.84f);
    // Adding 4 skips "Btn-", so "Btn-Menu" gets "Caption-Menu"; a new row name needs that prefix
    // too.
    TextMesh& t = kit::worldText(s, &b, std::string("Caption-") + (r.name + 4), tr(r.text), {0, -0.58f, -0.01f}, 0.24f, blue);
    // Wider than a button's pitch: a long caption may reach over a short
    // neighbour's, never into it.
    t.maxWidth = 1.1f;
    if (std::string_view(r.name) == "Btn-Sound") {
      parts.soundLabel = &t;
      parts.soundPicture = b.getComponent<SpriteRenderer>();
    }
    // The order of this list is the order from left to right.
    pm.settings.buttonRow.push_back(&b);
  }

  // Cards over the paused kitchen.
  GameObject& cards = kit::cardCanvas(s);
  ModalCard& settings = settingsCard(s, cards, true);
  pm.settings.settingsCard = &settings;
  Ref<KitchenPause> pmRef(pm);
  // These words and the first picture are only a start: KitchenPause::ask() sets them anew at each
  // opening, and finds the button by the name "LeaveMatchButton".
  pm.settings.leaveMatchCard = &kit::messageCard(
      s, cards,
      {.name = "LeaveMatchCard",
       .title = tr("Leave the match?"),
       .body = tr("Your tournament entry will be lost."),
       .buttons = {{.name = "LeaveMatchButton", .sprite = "card/btn-leave", .onClick = [pmRef] {
                      if (KitchenPause* p = pmRef.get()) p->confirmAsked();
                    }},
                   {.name = "KeepPlayingButton", .sprite = "card/btn-keep"}}});
  parts.manager = &pm;
  return parts;
}

void wirePausePanel(const PausePanelParts& parts, ScreenActions& ui) {
  ScreenActions::Settings& look = ui.settings;
  look.moneyMadeLabel = parts.moneyLabel;
  look.soundLabel = parts.soundLabel;
  look.soundPicture = parts.soundPicture;
  look.soundOnLook = Material{.name = "btn3d/sound-on", .sprite = ui.engine().sprites().find("btn3d/sound-on")};
  look.soundOffLook = Material{.name = "btn3d/sound-off", .sprite = ui.engine().sprites().find("btn3d/sound-off")};
  // The settings card may change the sound while the panel waits under it.
  if (KitchenPause* pm = parts.manager.get())
    if (ModalCard* card = pm->settings.settingsCard.get()) {
      // The callback stays with the card, so it holds a Ref and does nothing once the controller
      // has gone.
      Ref<ScreenActions> uiRef(ui);
      card->settings.onClose.push_back([uiRef] {
        if (ScreenActions* u = uiRef.get()) u->showSoundState();
      });
    }
}

}  // namespace ss
