// Assembles the kitchen scene "Game": camera, backdrop and counter, the
// stations and customers of the other subsystems, the match controller with
// every field wired, the interface (top bar, countdowns, game-over panel,
// tutorial panel), the career end plane, the pause controls and the tutorial.
#include "match/GameScene.h"

#include <algorithm>
#include <string>

#include "autoplay/Autoplayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/InputRouter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "kitchen/BackdropArt.h"
#include "kitchen/BackdropPicker.h"
#include "match/Countdowns.h"
#include "scorescreen/ScoreScreen.h"
#include "match/EndPlane.h"
#include "match/KitchenMatch.h"
#include "scorescreen/ScoreChart.h"
#include "matchmodel/KitchenLayout.h"
#include "matchmodel/MatchEvents.h"
#include "matchmodel/MatchState.h"
#include "matchmodel/SceneParts.h"
#include "pause/KitchenPause.h"
#include "pause/PausePanel.h"
#include "savedata/StoreKeys.h"
#include "screenkit/Audio.h"
#include "screenkit/InterfaceState.h"
#include "screenkit/PanelFit.h"
#include "screenkit/SceneKit.h"
#include "screenkit/ScreenActions.h"
#include "screenkit/ScreenAnchor.h"
#include "screenkit/Sounds.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialFinger.h"
#include "tutorial/WrappedText.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

using kit::Label;
using kit::Node;

// The outline behind the score rows' values; kDarkText is the fill for plain captions, pill labels
// and the tutorial's text.
constexpr Color kBrownInk = Color::hex(0x3A1E0C);
constexpr Color kDarkText = Color::hex(0x5A3418);

AudioSource& addSource(GameObject& o) { return o.addComponent<AudioSource>(); }

// ---------------------------------------------------------------- world

void buildCamera(Scene& s) {
  GameObject& cam = s.create("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().setPosition(layout::kCamera);
  auto& c = cam.addComponent<Camera>();
  c.orthographicSize = layout::kCameraSize;
  c.background = Color::hex(0x2A1A12);
}

// Carries the shop decorations out of buildBackdrop so that buildGameScene can hand them to the
// match controller as its upgrades. The wall and the floor need no further wiring and are not
// returned.
struct Backdrop {
  std::vector<Ref<GameObject>> decorations;
};

Backdrop buildBackdrop(Scene& s, const layout::KitchenSide& side) {
  GameObject& root = s.create("Backdrop");
  // The wall ends 0.15 below the counter's top line, while buildCounter starts the counter 0.2
  // above that line. The two overlap by 0.35, so no gap shows between them.
  const float wallBottom = layout::kCounterTopY - 0.15f;
  GameObject& wall = kit::sprite(s, &root, {.name = "Wall", .sprite = "kitchen/wall-day",
                                            .pos = {0, wallBottom + backdrop::kWallHeight / 2, layout::kBackdropZ},
                                            .size = {backdrop::kWallWidth, backdrop::kWallHeight}});
  auto& env = wall.addComponent<BackdropPicker>();
  for (const char* look : {"kitchen/wall-day", "kitchen/wall-evening"})
    env.settings.looks.push_back(Material{.name = look, .sprite = s.engine().sprites().find(look)});
  // The floor's top edge comes out 0.05 above the wall's bottom edge, and its z is 0.01 farther
  // away, so the wall covers the seam. Lowering the floor by more than 0.05 would open a gap.
  kit::sprite(s, &root, {.name = "Floor", .sprite = "kitchen/floor",
                         .pos = {0, wallBottom - backdrop::kFloorHeight / 2 + 0.05f, layout::kBackdropZ + 0.01f},
                         .size = {backdrop::kFloorWidth, backdrop::kFloorHeight}});

  // Decorations, shop items 1, 2, 3: a fern at the end of the drinks shelf, a
  // clock and a neon sign on the kitchen's back wall above the plates. A
  // left-handed kitchen mirrors the shelf and the plates, and the decorations
  // with them, so no station comes to stand in front of one.
  Backdrop b;
  // In front of the kitchen's own wall and worktop (z 0.09 and 0.085), behind every station.
  const float z = 0.06f;
  // Only the x goes through side; the size stays positive, so a mirrored kitchen moves a picture
  // without flipping it and the neon sign still reads the right way. The list is filled in the
  // order plant, neon, clock and passed on as it is, so reordering these lines changes which index
  // belongs to which decoration.
  b.decorations.push_back(&kit::sprite(s, &root, {.name = "Deco-Plant", .sprite = "deco/plant", .pos = {side.x(2.5f), 1.42f, z}, .size = {0.62f, 0.75f}}));
  b.decorations.push_back(&kit::sprite(s, &root, {.name = "Deco-Neon", .sprite = "deco/neon", .pos = {side.x(0.72f), 0.5f, z}, .size = {1.2f, 0.49f}}));
  b.decorations.push_back(&kit::sprite(s, &root, {.name = "Deco-Clock", .sprite = "deco/clock", .pos = {side.x(-0.78f), 0.5f, z}, .size = {0.5f, 0.5f}}));
  return b;
}

void buildCounter(Scene& s) {
  GameObject& counter = s.create("Counter");
  // This is the counter's top edge. Sprites are placed by their centre, so the body is lowered by
  // half its height to hang from here, and the mats are measured from the same edge.
  const float top = layout::kCounterTopY + 0.2f;
  kit::sprite(s, &counter, {.name = "CounterBody", .sprite = "kitchen/counter",
                            .pos = {0, top - backdrop::kCounterHeight / 2, layout::kCounterZ},
                            .size = {backdrop::kCounterWidth, backdrop::kCounterHeight}});
  // A place mat on the counter in front of each seat.
  for (size_t i = 0; i < layout::kSeats.size(); ++i) {
    // The mats take their x straight from kSeats, without mirroring, and the match controller gets
    // its seat positions from the same table, so mats and seats stay in line in a left-handed
    // kitchen too. Each mat lies 0.01 nearer than the counter body, which keeps it in front.
    kit::sprite(s, &counter, {.name = "Seat-" + std::to_string(i + 1), .sprite = "kitchen/placemat",
                              .pos = {layout::kSeats[i].x, top - 0.13f, layout::kCounterZ - 0.01f}, .size = {1.1f, 0.3f}, .order = 1});
  }
}

// A dim veil over the whole kitchen that also covers it from the pointer, so
// nothing behind the panel can be used while it shows. It sits in front of the
// kitchen and its effects (z -0.9 and farther); the pause veil stays behind
// the pause button (z -1.2) so that it can still resume.
void panelVeil(Scene& s, GameObject& panel, float z) {
  // As a child of the panel the veil appears and disappears with it. The z passed in is a world
  // position, not an offset, so the panel must already stand in its place when this is called. For
  // the end plane the card is at -1.5 and the veil at -1.35, which puts the veil behind the card
  // but in front of the pause button at -1.2.
  GameObject& veil = s.create(panel.name + "Veil", &panel);
  const Vec3 p = panel.transform().position();
  veil.transform().setPosition({p.x, p.y, z});
  auto& shade = veil.addComponent<SpriteRenderer>();
  shade.material = Material{.name = "veil", .sprite = kNoSprite, .color = Color{0.08f, 0.04f, 0.02f, 0.45f}};
  // Far larger than the camera's view, so the edges stay out of sight on wide and tall screens
  // alike.
  shade.size = {60, 60};
  shade.order = 3;
  veil.addComponent<PressCover>();
}

// The panel's card takes presses too, so a tap beside its buttons is not a tap on the kitchen.
void solidCard(GameObject& card, Vec2 size) { card.addComponent<BoxCollider>().size = {size.x, size.y, 0.02f}; }

// Builds the plane hidden and returns it for the match controller to show. The caption must be a
// direct child of the plane, because EndPlane hangs its stars and result lines on the caption's
// parent.
GameObject& buildEndPlane(Scene& s) {
  GameObject& plane = s.create("EndGamePlane");
  plane.transform().setPosition({0, layout::kCamera.y, -1.5f});
  panelVeil(s, plane, -1.35f);  // over the pause button too: it is ignored once the match is over
  GameObject& card = kit::sprite(s, &plane, {.name = "EndCard", .sprite = "end/card-won", .pos = {0, 0, 0}, .size = {4.6f, 4.34f}, .order = 4});
  solidCard(card, {4.6f, 4.34f});
  // This text is a placeholder: EndPlane replaces it, its outline colour and the card's look in
  // the first frame the plane shows.
  TextMesh& captionText = kit::worldText(s, &plane, "EndCaption", tr("Level Complete!"), {0, 0.35f, -0.01f}, 0.52f, Color::hex(0x1E5A24));
  captionText.maxWidth = 4.0f;  // within the card
  GameObject& caption = captionText.gameObject();
  // EndPlane goes on the caption's own object because it looks for the TextMesh it rewrites there.
  // On another object it would find no text and never decide the result.
  auto& headline = caption.addComponent<EndPlane>();
  auto look = [&](const char* name) { return Material{.name = name, .sprite = s.engine().sprites().find(name)}; };
  headline.settings = {.card = card.getComponent<SpriteRenderer>(),
                       .wonLook = look("end/card-won"),
                       .lostLook = look("end/card-lost"),
                       .starEarned = look("end/star-earned"),
                       .starMissing = look("end/star-missing")};

  // The three names are what EndPlane::onTap compares a tap's target with. Renaming a button here
  // without changing it there leaves the button dead.
  kit::worldButton(s, &plane, "End-Menu", "btn3d/home", {-1.3f, -1.05f, -0.02f}, 1.05f);
  kit::worldButton(s, &plane, "End-Restart", "btn3d/restart", {0, -1.05f, -0.02f}, 1.05f);
  kit::worldButton(s, &plane, "End-Next", "btn3d/next", {1.3f, -1.05f, -0.02f}, 1.05f);
  // The plane has to start inactive. EndPlane judges the match once, in its first update, so a
  // plane shown from the start would settle on the result before any customer was served.
  plane.setActive(false);
  return plane;
}

// Makes the tutorial's parts that live in the kitchen. The result is only half wired:
// buildTutorialPanel adds the description and the text panel to the same settings once the canvas
// exists.
Tutorial& buildTutorialWorld(Scene& s) {
  GameObject& root = s.create("TutorialManager");
  GameObject& plane = kit::sprite(s, &root, {.name = "TutorialPlane", .sprite = "tutorial/highlight", .pos = {0, 0, -0.3f}, .size = {1.5f, 1.5f}, .order = 8});
  plane.addComponent<HighlightPulse>();
  // The finger's z of -0.9 is nearer than the highlight's -0.3, so it stays in front when both
  // point at the same station.
  GameObject& finger = kit::sprite(s, &root, {.name = "TutorialFinger", .sprite = "tutorial/finger", .pos = {0, 0, -0.9f}, .size = {0.8f, 1.0f}, .order = 9});
  auto& fingerPlayer = finger.addComponent<TutorialFinger>();
  auto& tutorial = root.addComponent<Tutorial>();
  // The finger and the tutorial refer to each other, so both components must exist before either
  // link can be set.
  fingerPlayer.settings.tutorial = &tutorial;
  tutorial.settings.highlight = &plane;
  tutorial.settings.finger = &finger;
  return tutorial;
}

// ---------------------------------------------------------------- interface

struct Hud {
  // The fields are filled by buildHud and then copied into the match controller's settings, which
  // is how the match reaches its labels and pills.
  Ref<GameObject> canvas;
  Ref<RectTransform> topBar, usersCoins;
  // The goal pill and the tutorial badge occupy the same slot in the bar, so they are meant to
  // show one at a time.
  Ref<GameObject> levelTarget, badge;
  Ref<UiText> moneyText, missionText, timeText;
};

// Builds a rounded label with an icon and returns its object, while the text to be updated later
// comes back through label. The name is also the prefix for both children, so it should be unique
// within the interface.
GameObject& pill(Scene& s, GameObject* parent, const Node& n, const std::string& icon, const std::string& initial, Ref<UiText>& label) {
  GameObject& p = kit::node(s, parent, n);
  kit::image(p, "hud/pill");
  // The icon is centred 14 units inside the pill's left edge and is 88 wide, so it sticks out 30
  // units on the left and reaches 58 units in.
  GameObject& ic = kit::node(s, &p, {.name = n.name + "Icon", .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0.5f, 0.5f}, .pos = {14, 2}, .size = {88, 88}});
  kit::image(ic, icon);
  // The label is 70 units narrower than the pill and shifted 30 to the right to clear the icon. In
  // a pill 250 wide that leaves 180 for the text, which is what a longer time or amount has to
  // fit.
  GameObject& t = kit::node(s, &p, {.name = n.name + "Text", .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pos = {30, 2}, .size = {-70, 0}});
  label = &kit::text(t, {.text = initial, .size = 44, .color = kDarkText, .outline = 0});
  return p;
}

Hud buildHud(Scene& s, GameObject& canvasObj) {
  Hud h;
  h.canvas = &canvasObj;
  GameObject& bar = kit::node(s, &canvasObj, {.name = "TopBar", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .pos = {55, 0}, .size = {890, 104}});
  kit::image(bar, "hud/bar");
  h.topBar = bar.getComponent<RectTransform>();
  pill(s, &bar, {.name = "ClockPill", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 0.5f}, .pos = {-290, -50}, .size = {250, 84}},
       "icon/clock", "02 : 00", h.timeText);
  GameObject& goal = pill(s, &bar, {.name = "GoalPill", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 0.5f}, .pos = {290, -50}, .size = {250, 84}},
                          "icon/goal", tr("N/A"), h.missionText);
  h.levelTarget = &goal;
  // The money pill hangs on the canvas, not on the bar, so the match controller receives the two
  // as separate rects. Its x of 55 equals the bar's own offset, which places it in the bar's
  // middle. Moving the bar means moving this pill as well.
  GameObject& coins = pill(s, &canvasObj, {.name = "MoneyPill", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 0.5f}, .pos = {55, -50}, .size = {260, 84}},
                           "icon/coin", "$0", h.moneyText);
  h.usersCoins = coins.getComponent<RectTransform>();

  // In the bar's right-hand slot, which the tutorial (a tournament-mode match)
  // leaves free: below the bar it would cover the tutorial customer's request.
  GameObject& badge = kit::node(s, &bar, {.name = "TutorialBadge", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 0.5f}, .pos = {290, -50}, .size = {270, 72}});
  kit::image(badge, "hud/badge");
  h.badge = &badge;
  return h;
}

// This object stays active, unlike the final countdown, because CountDown runs from its start
// step. It still needs its KitchenMatch, which buildGameScene sets at the end; without it nobody
// would be told that the countdown is over.
CountDown& buildStartCountdown(Scene& s, GameObject& canvasObj) {
  GameObject& root = kit::node(s, &canvasObj, kit::fill("StartCountdown"));
  addSource(root);
  auto& cd = root.addComponent<CountDown>();
  // The slots are in rising order, so number n goes to slots[n - 1]: picture count/3 ends up in
  // number3, the first one CountDown shows.
  Ref<GameObject>* slots[] = {&cd.settings.number1, &cd.settings.number2, &cd.settings.number3};
  for (int n = 1; n <= 3; ++n) {
    GameObject& num = kit::node(s, &root, {.name = "Count-" + std::to_string(n), .pos = {0, 120}, .size = {520, 520}});
    kit::image(num, "count/" + std::to_string(n));
    // The numbers are active but have no size, so none can be seen until its pop tween scales it
    // up to full size.
    num.transform().setLocalScale({0, 0, 0});
    *slots[n - 1] = &num;
  }
  cd.settings.sfx3 = sound("count3");
  cd.settings.sfx2 = sound("count2");
  cd.settings.sfx1 = sound("count1");
  // CountDown plays its three clips through this source one at a time, so the source itself gets
  // no clip of its own.
  cd.settings.source = root.getComponent<AudioSource>();
  return cd;
}

// Made hidden and returned to the match controller, which holds it as finalCountdown.
// startFinalCountdown switches the object on and needs everything set here to be in place by then.
CounterFinal& buildFinalCountdown(Scene& s, GameObject& canvasObj) {
  GameObject& root = kit::node(s, &canvasObj, kit::fill("FinalCountdown"));
  auto& src = addSource(root);
  // One clip covers all five numbers, and CounterFinal simply starts the source. Each number takes
  // 0.5 s to pop, 0.5 s to fade and 0.1 s to shrink, so the chain runs 5.5 s in all; a new clip
  // should be timed to that.
  src.clip = sound("finalCountdown");
  auto& fc = root.addComponent<CounterFinal>();
  Ref<GameObject>* slots[] = {&fc.settings.number1, &fc.settings.number2, &fc.settings.number3, &fc.settings.number4,
                              &fc.settings.number5};
  for (int n = 1; n <= 5; ++n) {
    GameObject& num = kit::node(s, &root, {.name = "Final-" + std::to_string(n), .pos = {0, 330}, .size = {300, 300}});
    kit::image(num, "final/" + std::to_string(n));
    num.transform().setLocalScale({0, 0, 0});
    *slots[n - 1] = &num;
  }
  fc.settings.source = &src;
  root.setActive(false);
  return fc;
}

struct Panel {
  // These refs are shared out between two owners: ScoreScreen takes the rows, the buttons it
  // brings in and the progress bar, and the match controller takes the labels it writes.
  Ref<GameObject> holder, card, submit, retry, menu, finalBlock;
  // Two labels show a final score: finalRoll is the large number and goes to ScoreScreen,
  // finalDivided is the small figure beside the star and goes to the match controller.
  Ref<UiText> title, completed, served, penalties, bonus, bonusLabel, money, finalDivided, finalRoll;
  Ref<UiImage> progress;
  Ref<GameObject> rowMoney, rowPenalties, rowServed, rowBonus;
};

// Makes one line of the score card. The caption and value labels come back through the two Ref
// parameters, so a caller that needs only the value must still pass something for the caption.
GameObject& scoreRow(Scene& s, GameObject& card, const std::string& name, float y, const std::string& caption,
                     Ref<UiText>& captionLabel, Ref<UiText>& value, Color valueColor) {
  GameObject& row = kit::node(s, &card, {.name = name, .pos = {0, y}, .size = {860, 108}});
  kit::image(row, "panel/row");
  // The caption's room ends where the value's digits may begin.
  constexpr float kValueRoom = 250;
  // The row is 860 wide. Taken from a centred pivot, the caption runs from 72 to 610 and so ends
  // 250 before the row's right edge. The value is aligned right and ends at 788, which gives its
  // digits 178 units before they touch a full caption. A longer translation must fit the 538 units
  // of the caption.
  GameObject& cap = kit::node(s, &row, {.name = name + "Caption", .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pos = {36 - kValueRoom / 2, 4},
                                        .size = {-72 - kValueRoom, 0}});
  captionLabel = &kit::text(cap, {.text = caption, .size = 32, .color = kDarkText, .align = TextAlign::Left, .outline = 0});
  GameObject& val = kit::node(s, &row, {.name = name + "Value", .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pos = {-36, 4}, .size = {-72, 0}});
  value = &kit::text(val, {.text = "0", .size = 52, .color = valueColor, .align = TextAlign::Right, .outline = 4, .outlineColor = kBrownInk});
  // Rows begin at zero scale, so the card opens without them; their refs go to ScoreScreen. A row
  // left out of its settings has nothing here that would make it visible.
  row.transform().setLocalScale({0, 0, 0});
  return row;
}

Panel buildGameoverPanel(Scene& s, GameObject& canvasObj) {
  Panel p;
  GameObject& holder = kit::node(s, &canvasObj, kit::fill("GameoverPanel"));
  // Once the panel shows, presses on it do not reach the kitchen behind it.
  kit::image(holder, "", Color{0.08f, 0.04f, 0.02f, 0.62f}).catchesPresses = true;
  p.holder = &holder;
  GameObject& card = kit::node(s, &holder, {.name = "GameoverCard", .pos = {0, -20}, .size = {940, 1280}});
  kit::image(card, "panel/card");
  p.card = &card;
  auto& fit = card.addComponent<PanelFit>();
  // The ribbon is centred at 600 and is 170 high, so its top is at 685, above the card's own edge
  // at 640. Fitting only the card's 1280 units would leave out the top 45. These two figures must
  // follow any change to the ribbon or the card's height.
  fit.settings.contentTop = 600 + 170 / 2.f;  // the title ribbon
  fit.settings.contentBottom = -640;

  GameObject& title = kit::node(s, &card, {.name = "GameoverTitle", .pos = {0, 600}, .size = {780, 170}});
  kit::image(title, "panel/title");
  GameObject& titleText = kit::node(s, &title, {.name = "GameoverTitleText", .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pos = {0, 12}, .size = {0, 0}});
  p.title = &kit::text(titleText, {.text = tr("Time's Up!"), .size = 70, .outline = 7, .outlineColor = Color::hex(0x7A1A12)});

  // Three rows keep their caption for good, so their caption refs are dropped here. Only the bonus
  // caption is kept, since the match controller is given it as bonusLabel.
  Ref<UiText> unused;
  // Rows are 108 high and 120 apart, which leaves 12 between them. The last one ends at -4 and the
  // score block begins at -15, so a fifth row would not fit without moving the block.
  p.rowMoney = &scoreRow(s, card, "MoneyMadeRow", 410, tr("Money Made"), unused, p.money, Color::hex(0x3FBF4A));
  p.rowPenalties = &scoreRow(s, card, "PenaltiesRow", 290, tr("Penalties"), unused, p.penalties, Color::hex(0xF0483A));
  p.rowServed = &scoreRow(s, card, "CustomersServedRow", 170, tr("Customers Served"), unused, p.served, Color::hex(0x2D8FD8));
  p.rowBonus = &scoreRow(s, card, "PerfectBonusRow", 50, tr("Perfection Bonus:"), p.bonusLabel, p.bonus, Color::hex(0xFFB52A));

  GameObject& block = kit::node(s, &card, {.name = "FinalScoreBlock", .pos = {0, -140}, .size = {800, 250}});
  kit::image(block, "panel/score");
  GameObject& cap = kit::node(s, &block, {.name = "FinalScoreCaption", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .pos = {0, -22}, .size = {700, 60}});
  kit::text(cap, {.text = tr("FINAL SCORE"), .size = 40, .color = Color::hex(0xE8D8FF), .outline = 0});
  GameObject& roll = kit::node(s, &block, {.name = "FinalScoreText", .pos = {0, -28}, .size = {700, 130}});
  // The large number starts at 0 and is handed to ScoreScreen, which also gets the roll-up sound
  // and a callback for the score.
  p.finalRoll = &kit::text(roll, {.text = "0", .size = 110, .color = Color::hex(0xFFE45A), .outline = 8, .outlineColor = Color::hex(0x1A0A28)});
  GameObject& starRow = kit::node(s, &block, {.name = "FinalScorePoints", .anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .pos = {-26, -20}, .size = {160, 60}});
  GameObject& star = kit::node(s, &starRow, {.name = "FinalScoreStar", .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pos = {24, 0}, .size = {52, 52}});
  kit::image(star, "icon/star");
  GameObject& pts = kit::node(s, &starRow, {.name = "FinalScorePointsText", .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pos = {28, 0}, .size = {-56, 0}});
  p.finalDivided = &kit::text(pts, {.text = "0", .size = 38, .color = Color::hex(0xFFFFFF), .outline = 4, .outlineColor = Color::hex(0x1A0A28)});
  // What the star figure is, under it.
  GameObject& ptsCap = kit::node(s, &block, {.name = "FinalScorePointsCaption", .anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1},
                                             .pos = {-18, -80}, .size = {230, 34}});
  kit::text(ptsCap, {.text = tr("a star per 10 points"), .size = 24, .color = Color::hex(0xE8D8FF), .outline = 0});
  block.transform().setLocalScale({0, 0, 0});
  p.finalBlock = &block;

  // This message lies over the same part of the card as the final score block, so only one of the
  // two can be shown. It starts inactive and the block starts at zero scale, leaving the space
  // empty until the match has ended.
  GameObject& done = kit::node(s, &card, {.name = "TutorialCompleted", .pos = {0, -150}, .size = {820, 200}});
  p.completed = &kit::text(done, {.text = tr("You're ready to run the kitchen!"), .size = 50, .color = Color::hex(0x3FBF4A), .outline = 5, .outlineColor = Color::hex(0x1E5A24)});
  done.setActive(false);

  auto button = [&](const std::string& name, const std::string& sprite, Vec2 pos) -> GameObject& {
    GameObject& b = kit::node(s, &card, {.name = name, .pos = pos, .size = {340, 140}});
    kit::image(b, sprite);
    // The minimum tap size keeps the touch area usable when the card is drawn smaller than
    // designed.
    b.addComponent<UiButton>().minTapSize = {layout::kMinTapCanvas, layout::kMinTapCanvas};
    return b;
  };
  // At 340 wide and 190 from the middle, retry and submit leave a gap of 40 between them. Retry is
  // the only one of the three buttons that starts at full size.
  p.retry = &button("RetryButton", "btn/retry", {-190, -400});
  p.submit = &button("SubmitScoreButton", "btn/submit", {190, -400});
  p.submit.get()->transform().setLocalScale({0, 0, 0});
  p.menu = &button("MenuButton", "btn/menu", {0, -400});
  // The menu button sits in the middle and would overlap both neighbours by 150 units, so it must
  // stay at zero scale wherever retry and submit are in use.
  p.menu.get()->transform().setLocalScale({0, 0, 0});

  GameObject& frame = kit::node(s, &card, {.name = "ProgressFrame", .pos = {0, -530}, .size = {700, 48}});
  kit::image(frame, "bar/frame");
  GameObject& fill = kit::node(s, &frame, kit::fill("ProgressBar"));
  auto& fillImg = kit::image(fill, "bar/fill");
  // The bar grows by its fill amount and not by its width, so the picture is revealed from empty
  // to full without being stretched.
  fillImg.fillMethod = FillMethod::Horizontal;
  fillImg.fillAmount = 0;
  p.progress = &fillImg;
  return p;
}

// Adds the tutorial's text panel to the canvas and completes the settings that buildTutorialWorld
// began. The panel is returned as well, because the pause needs it in its list of things to hide.
Ref<GameObject> buildTutorialPanel(Scene& s, GameObject& canvasObj, Tutorial& tutorial) {
  GameObject& panel = kit::node(s, &canvasObj, {.name = "TutorialTextPanel", .pos = {0, -120}, .size = {900, 420}});
  kit::image(panel, "tutorial/panel");
  // Right of the chef's-hat mark in the panel's corner.
  GameObject& desc = kit::node(s, &panel, {.name = "TutorialDescription", .pos = {40, 45}, .size = {700, 160}});
  tutorial.settings.description = &kit::text(desc, {.text = tr("Customers get impatient. A candy cheers them up!"), .size = 42, .color = kDarkText, .outline = 0});
  auto& wrap = desc.addComponent<WrappedText>().settings;
  wrap.source = tutorial.settings.description;
  // The same width as the description's own box, so the two have to change together or the lines
  // would break at the wrong place.
  wrap.maxWidth = 700;
  // Each slot points at a Ref inside the component's settings, so writing through it wires the
  // line label directly. Both labels start empty, as the text is held by the description label.
  for (auto [slot, name] : {std::pair{&wrap.firstLine, "TutorialDescriptionLine1"}, std::pair{&wrap.secondLine, "TutorialDescriptionLine2"}}) {
    GameObject& line = kit::node(s, &desc, {.name = name, .anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, 60}});
    *slot = &kit::text(line, {.text = "", .size = 42, .color = kDarkText, .outline = 0});
  }
  GameObject& next = kit::node(s, &panel, {.name = "TutorialNext", .pos = {0, -110}, .size = {300, 120}});
  kit::image(next, "tutorial/next");
  auto& btn = next.addComponent<UiButton>();
  btn.minTapSize = {layout::kMinTapCanvas, layout::kMinTapCanvas};
  // The click handler holds a Ref and not a plain reference, so a tap that comes after the
  // tutorial has gone does nothing.
  Ref<Tutorial> ref(tutorial);
  btn.onClick.push_back([ref] {
    if (Tutorial* t = ref.get()) t->onPanelNext();
  });
  tutorial.settings.textPanel = &panel;
  return &panel;
}

}  // namespace

// Builds the parts first and connects them afterwards. The creation order matters: the event
// channel and the match controller come before the stations, the stations before the customers,
// and the canvas parts before the settings that refer to them. Handlers that can outlive a part
// hold a Ref to it and check it when they run.
void buildGameScene(Scene& s) {
  // The match's event channel: stations tell it what happened, the tutorial listens.
  s.addService<MatchEvents>();
  buildCamera(s);
  // A left-handed player's kitchen is the mirror image of the usual one.
  const layout::KitchenSide side{.mirrored = keys::flag(s.engine().store(), keys::kLeftHanded)};
  // The side is read from the store once per scene build and passed to the backdrop, the kitchen
  // and the drinks, so a changed setting takes effect the next time the scene is loaded. The
  // counter and the customers do not depend on it.
  Backdrop backdrop = buildBackdrop(s, side);
  buildCounter(s);

  // The match controller first: its creation step resets the match before
  // the stations' own creation steps read the match-wide state.
  GameObject& controllerObj = s.create("GameController");
  controllerObj.tag = "GameController";
  addSource(controllerObj);
  auto& kitchenMatch = controllerObj.addComponent<KitchenMatch>();

  GameObject& sfxObj = s.create("VoSfxPlayer");
  addSource(sfxObj);
  auto& sfx = sfxObj.addComponent<VoSfxPlayer>();
  for (const char* name : {"cheer0", "cheer1", "cheer2", "cheer3", "finish4", "finish5", "finish6", "sfx7", "sfx8", "coin"})
    sfx.settings.effects.push_back(sound(name));
  s.create("HapticsManager").addComponent<HapticsGate>();

  // The effect templates are shared by the kitchen, the drinks and the customers, so they are made
  // before all three.
  SharedTemplates fx = buildEffectTemplates(s);
  KitchenParts kitchen = buildKitchen(s, fx, side);
  // The bot that plays through the finger's path, when the run asks for one
  // (made right after the kitchen it plays).
  if (s.engine().runOptions().autoplay) s.create("Autoplayer").addComponent<Autoplayer>();
  DrinkParts drinks = buildDrinks(s, fx, side);
  // Customers are given the parts of both station groups, so this has to follow buildKitchen and
  // buildDrinks.
  CustomerParts people = buildCustomers(s, kitchen, drinks, fx);

  Tutorial& tutorial = buildTutorialWorld(s);
  GameObject& endPlane = buildEndPlane(s);
  PausePanelParts pausePanel = buildPausePanel(s);
  // The manager is used without a check, so buildPausePanel must return with it set.
  KitchenPause& pause = *pausePanel.manager.get();

  GameObject& coinTarget = s.create("CoinTarget");
  // A fixed point in the world, not worked out from the money pill, so moving the pill in buildHud
  // does not move it. It carries a tag and is also handed to the match controller directly.
  coinTarget.transform().setPosition({0.29f, 5.39f, layout::kEffectZ});
  coinTarget.tag = "DummyCoinCollectionTarget";

  GameObject& canvasObj = s.create("HUD");
  auto& canvas = canvasObj.addComponent<Canvas>();
  canvas.matchWidthOrHeight = 0;
  canvasObj.addComponent<RectTransform>();
  Hud hud = buildHud(s, canvasObj);
  CountDown& countdown = buildStartCountdown(s, canvasObj);
  CounterFinal& finalCounter = buildFinalCountdown(s, canvasObj);
  Ref<GameObject> tutorialPanel = buildTutorialPanel(s, canvasObj, tutorial);
  Panel panel = buildGameoverPanel(s, canvasObj);
  // Both countdowns and the tutorial text are hidden during a pause. A new canvas element that
  // should vanish as well has to be added here; the top bar and the score panel are not in the
  // list.
  pause.settings.hideWhilePaused = {&countdown.gameObject(), &finalCounter.gameObject(), tutorialPanel};

  // The screen actions must exist before the pause panel is wired and before the menu button gets
  // its handler, as both use them.
  auto& ui = canvasObj.addComponent<ScreenActions>();
  ui.settings.tapSound = sound("tap");
  wirePausePanel(pausePanel, ui);
  addSource(canvasObj);

  auto& score = panel.holder.get()->addComponent<ScoreScreen>();
  // The source has to be added before the settings below, which look it up on the same object.
  addSource(*panel.holder.get());
  score.settings = {.servedRow = panel.rowServed,
                    .penaltiesRow = panel.rowPenalties,
                    .bonusRow = panel.rowBonus,
                    .moneyRow = panel.rowMoney,
                    .finalScoreBlock = panel.finalBlock,
                    .menuButton = panel.menu,
                    .finalScoreText = panel.finalRoll,
                    .submitScoreButton = panel.submit,
                    .returnBar = panel.progress,
                    .score1 = sound("score1"),
                    .score2 = sound("score2"),
                    .score3 = sound("score3"),
                    .scoreRollup = sound("scoreRollup"),
                    .scorePopup = sound("scorePopup"),
                    .source = panel.holder.get()->getComponent<AudioSource>(),
                    .finalScore = [match = Ref<KitchenMatch>(kitchenMatch)] {
                      // The score is asked for when it is needed and not copied now, because the
                      // match has not been played yet. If the controller has gone the answer is 0.
                      const KitchenMatch* m = match.get();
                      return m ? m->finalScore() : 0;
                    },
                    .handBack = [match = Ref<KitchenMatch>(kitchenMatch)] {
                      if (KitchenMatch* m = match.get()) m->returnToTournament();
                    }};

  // The match controller's parts of the scene.
  countdown.settings.kitchenMatch = &kitchenMatch;
  // A reference to the controller's live settings, not a copy, so every assignment below reaches
  // the controller at once.
  KitchenMatch::Settings& game = kitchenMatch.settings;
  game.countdown = &countdown.gameObject();
  game.customers = people.customers;
  game.tutorialCustomers = people.tutorialCustomers;
  // Copied from the table the place mats use, in the same order, so index 0 is the seat at the mat
  // named Seat-1.
  game.seatPositions.assign(layout::kSeats.begin(), layout::kSeats.end());
  game.upgrades = backdrop.decorations;
  game.topBar = hud.topBar;
  game.coinsPill = hud.usersCoins;
  game.coinTarget = &coinTarget;
  game.goalPill = hud.levelTarget;
  game.tutorialBadge = hud.badge;
  game.moneyText = hud.moneyText;
  game.goalText = hud.missionText;
  game.timeText = hud.timeText;
  game.endPlane = &endPlane;
  game.scorePanel = panel.holder;
  game.scorePanelTitle = panel.title;
  game.tutorialCompleted = panel.completed;
  game.servedText = panel.served;
  game.penaltiesText = panel.penalties;
  game.bonusText = panel.bonus;
  game.bonusLabel = panel.bonusLabel;
  game.moneyMadeText = panel.money;
  // The small star figure, despite the similar name in ScoreScreen's settings; the large rolling
  // number is wired there.
  game.finalScoreText = panel.finalDivided;
  game.submitButton = panel.submit;
  game.retryButton = panel.retry;
  game.finalScoreBlock = panel.finalBlock;
  game.finalCountdown = &finalCounter;
  game.timeUpSfx = sound("timeEnd");
  game.winSfx = sound("win");
  game.loseSfx = sound("lose");
  // A tutorial that ran out of time keeps its retry button beside the menu
  // button the score screen brings in: side by side, not on top of each other.
  Ref<GameObject> retryRef = panel.retry, menuRef = panel.menu;
  // The first of three handlers for the moment the score panel shows: this one places the menu
  // button, the next starts the score screen and the last adds the chart. Each holds refs, so a
  // missing part skips its own work without stopping the others.
  game.onScorePanelShown.push_back([&engine = s.engine(), retryRef, menuRef] {
    GameObject* retry = retryRef.get();
    GameObject* menu = menuRef.get();
    if (!menu) return;
    // Only the tutorial's score screen brings the menu button in; elsewhere it
    // stays shrunk to nothing in the gap between the other two.
    const bool beside = MatchState::of(engine).tutorial && retry && retry->activeSelf();
    // 190 is the submit button's x, so in that case the menu button takes submit's place to the
    // right of retry. Otherwise it goes back to the middle.
    if (auto* rt = menu->getComponent<RectTransform>()) rt->anchoredPosition.x = beside ? 190.f : 0.f;
  });
  Ref<ScoreScreen> scoreRef(score);
  game.onScorePanelShown.push_back([scoreRef] {
    if (ScoreScreen* sc = scoreRef.get()) sc->presentScore();
  });
  // A tournament match's score screen shows how the match went.
  Ref<GameObject> cardRef = panel.card;
  game.onScorePanelShown.push_back([&scene = s, cardRef] {
    // The tutorial flag is read when the panel shows and not while the scene is built, so the
    // answer belongs to the match that has just ended.
    if (MatchState::of(scene.engine()).tutorial) return;
    if (GameObject* card = cardRef.get()) addMatchChart(scene, *card);
  });

  // The panel's buttons.
  Ref<KitchenMatch> matchRef(kitchenMatch);
  // Shared by submit and retry; each button's handler keeps its own copy, which is why it captures
  // a Ref and nothing local to this function.
  auto goBack = [matchRef] {
    if (KitchenMatch* c = matchRef.get()) c->returnToTournament();
  };
  panel.submit.get()->getComponent<UiButton>()->onClick.push_back(goBack);
  // Retry in a tutorial plays the tutorial again; after a tournament match it
  // goes back to the service and starts a new entry from the lobby at once
  // (Submit goes back to the lobby and its results).
  panel.retry.get()->getComponent<UiButton>()->onClick.push_back([&engine = s.engine(), goBack] {
    if (MatchState::of(engine).tutorial) {
      // Loading the scene again builds a new kitchen and a new controller, so nothing of the
      // failed attempt has to be reset by hand. The return keeps the tutorial out of the
      // tournament path below.
      engine.loadScene("Game");
      return;
    }
    // The wish to play again is recorded before goBack, since going back starts to leave this
    // scene. It is stored through the engine, where the lobby can find it. Submit shares goBack
    // but leaves no such request.
    InterfaceState::of(engine).askPlayAgain();
    goBack();
  });
  Ref<ScreenActions> uiRef(ui);
  // The menu button leaves through the shared screen actions and not through returnToTournament,
  // so a finished tutorial is not handed back as a tournament match.
  panel.menu.get()->getComponent<UiButton>()->onClick.push_back([uiRef] {
    if (ScreenActions* u = uiRef.get()) u->openMenu();
  });
}

}  // namespace ss
