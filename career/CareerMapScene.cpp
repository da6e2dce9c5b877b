// The career map "LevelSelection": a world camera sized to the screen, the
// row of three pages (a backdrop and eight level cards each) that slides under
// the fixed header, the back button, the arrows and the page dots.
#include "career/CareerMapScene.h"

#include <string>

#include "career/CareerArt.h"
#include "career/CareerLevels.h"
#include "career/CareerMap.h"
#include "career/LevelCard.h"
#include "career/LevelInfoCard.h"
#include "career/MapPresentation.h"
#include "engine/audio/AudioSource.h"
#include "engine/lang/Numbers.h"
#include "engine/physics/Collider.h"
#include "screenkit/Effects.h"
#include "screenkit/FitCamera.h"
#include "screenkit/FrontendKit.h"
#include "screenkit/SceneKit.h"
#include "screenkit/ScreenAnchor.h"
#include "screenkit/Sounds.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

using namespace careerart;

// The distance between page centres. It has to equal CareerMap's pageWidth, which is left at its
// default of 20 here; if only one of them changes, the row comes to rest between pages.
constexpr float kPageSpacing = 20;
// Half the distance between the two columns: the cards stand this far left and right of the page's
// centre.
constexpr float kColumnX = 2.45f;
constexpr Color kDarkText = Color::hex(0x5A3418);

// Makes a text in the world and returns its object, not the TextMesh, because LevelCard and
// PageIndicator are given objects. Order 3 draws it over the card, which has order 1.
GameObject& text3d(Scene& s, GameObject* parent, const std::string& name, const std::string& text, Vec3 pos, float size,
                   Color color, float outline, Color outlineColor, float maxWidth) {
  TextMesh& t = kit::worldText(s, parent, name, text, pos, size, outlineColor);
  t.textColor = color;
  t.outlineWidth = outline;
  t.maxWidth = maxWidth;
  t.order = 3;
  return t.gameObject();
}

// The box is what makes an object something a tap can land on. LevelCard switches it off on a
// locked level, so a sprite that should react needs one.
GameObject& tapTarget(GameObject& o, Vec2 size) {
  o.addComponent<BoxCollider>().size = {size.x, size.y, 0.2f};
  return o;
}

std::string clockText(int seconds) { return lang::minutesSeconds(seconds); }

Material look(Scene& scene, const std::string& sprite) { return Material{.name = sprite, .sprite = scene.engine().sprites().find(sprite)}; }

// Builds one card with all its parts and hands them to a LevelCard, which decides at its first
// frame what to show. Both the locked and the open parts are made here. Page and column follow
// from the 1-based id: 11 gives page index 10 / 8 = 1 and column 10 % 2 = 0, so x = 20 - 2.45 =
// 17.55.
GameObject& levelItem(Scene& s, GameObject& row, CareerMap& map, int id, const career::Level& level) {
  const int page = (id - 1) / career::kLevelsPerPage;
  const int column = (id - 1) % 2;
  const bool evening = level.location == career::Location::Evening;
  GameObject& item = kit::sprite(s, &row, {.name = "Level-" + std::to_string(id), .sprite = evening ? "career/card-evening" : "career/card-day",
                                           .pos = {static_cast<float>(page) * kPageSpacing + (column == 0 ? -kColumnX : kColumnX), 0, 0},
                                           .size = {kCardW, kCardH}, .order = 1});
  // CareerMap::onTap() knows a level by this tag, not by its name.
  item.tag = "levelSelectionItem";
  tapTarget(item, {kCardW, kCardH});
  auto& beat = item.addComponent<HeartBeatAnimationEffect>();
  beat.settings.intensity = 1.07f;
  // Off at first; LevelCard::showOpen() switches it on for the next level to play.
  beat.setEnabled(false);

  // The number sits in the round badge on the left.
  const Vec3 badge{-kCardW / 2 + 118.f / 630.f * kCardW, 0.06f, -0.02f};
  // The number, or "Locked" beside the lock: within the card either way. A
  // locked card keeps its number in the badge, the lock over its corner.
  GameObject& caption = text3d(s, &item, "Caption", std::to_string(id), badge, 0.78f, Color::hex(0xFFFFFF), 0.14f,
                               Color::hex(0x3A1E0C), 2.6f);
  GameObject& lockedNumber = text3d(s, &item, "LockedNumber", std::to_string(id), badge + Vec3{-0.08f, 0.06f, 0}, 0.62f,
                                    Color::hex(0xFFFFFF), 0.12f, Color::hex(0x3A1E0C), 1.2f);
  // Order 4 puts the lock over the number, which has order 3.
  GameObject& lock = kit::sprite(s, &item, {.name = "Lock", .sprite = "career/lock", .pos = badge + Vec3{0.36f, -0.34f, -0.01f}, .size = {0.5f, 0.56f}, .order = 4});

  // What the level asks and pays: the money to make, the time, the prize in coins.
  GameObject& details = s.create("Details", &item);
  // The rows and the candy mark hang under this one object, so LevelCard can hide them together on
  // a locked level.
  details.transform().setLocalPosition({0, 0, -0.02f});
  const auto detailRow = [&](const std::string& name, const char* icon, const std::string& text, float y) {
    kit::sprite(s, &details, {.name = name + "Icon", .sprite = icon, .pos = {-0.15f, y, 0}, .size = {0.46f, 0.46f}, .order = 3});
    text3d(s, &details, name, text, {0.8f, y, 0}, 0.4f, kDarkText, 0, kDarkText, 2.2f);
  };
  detailRow("Goal", "icon/goal", lang::money(level.goal), 0.66f);
  detailRow("Time", "icon/clock", clockText(level.seconds), 0.23f);
  detailRow("Prize", "icon/coin", lang::number(level.prize), -0.2f);
  if (!level.candy)
    kit::sprite(s, &details, {.name = "NoCandy", .sprite = "career/no-candy", .pos = {1.82f, 0.12f, 0}, .size = {0.5f, 0.5f}, .order = 3});

  // A child of the card and not of the details, so a locked level still shows its empty stars,
  // faded. The picture is replaced by one of starLooks in LevelCard.
  GameObject& stars = kit::sprite(s, &item, {.name = "Stars", .sprite = "career/stars-0", .pos = {0.62f, -0.72f, -0.02f}, .size = {kStarsW * 0.9f, kStarsH * 0.9f}, .order = 3});

  auto& setup = item.addComponent<LevelCard>().settings;
  setup = {.number = id, .level = level, .caption = &caption, .stars = &stars, .details = &details, .lockIcon = &lock, .lockedNumber = &lockedNumber, .map = &map};
  // Filled after the line above, because that assignment replaces the whole struct and would clear
  // the looks. The index is the number of stars, which is how showOpen() picks one.
  for (int n = 0; n <= 3; ++n) setup.starLooks[static_cast<size_t>(n)] = look(s, "career/stars-" + std::to_string(n));
  return item;
}

// Places a sprite by a corner of the screen. It has no parent, so it stays put while the row
// slides. corner runs from 0 to 1 on both axes and the offset leads inwards from it: {0, 0} goes
// with {92, 100}, {1, 1} with {-150, -120}.
GameObject& anchored(Scene& s, const kit::Sprite& d, Vec2 corner, Vec2 offset) {
  GameObject& o = kit::sprite(s, nullptr, d);
  o.addComponent<ScreenAnchor>().settings = {.corner = corner, .offset = offset};
  return o;
}

}  // namespace

// Builds the scene in the order its references need: the map before the level items that point to
// it, the arrows and the page name before the PageIndicator that gets them, and the info card
// last, once the map exists.
void buildLevelSelection(Scene& s) {
  GameObject& camObj = s.create("Main Camera");
  camObj.tag = "MainCamera";
  camObj.transform().setPosition({0, 0, -10});
  camObj.addComponent<Camera>().background = Color::hex(0x2A1A12);
  camObj.addComponent<FitCamera>().settings = {.width = 10.4f, .height = 14.4f};

  GameObject& mapObj = s.create("CareerMapManager");
  mapObj.addComponent<AudioSource>();
  auto& map = mapObj.addComponent<CareerMap>();
  map.settings.tapSound = sound("menuClick");

  GameObject& row = s.create("LevelPages");
  // Page backdrops and level items are children of this row, so the map slides them all by moving
  // one object.
  map.settings.pageRow = &row;
  row.addComponent<MapRowsLayout>();
  // Each backdrop is half a unit wider than the spacing, so neighbours overlap and no gap shows
  // between them during a slide.
  for (int page = 1; page <= career::kPages; ++page)
    kit::sprite(s, &row, {.name = "Page-" + std::to_string(page), .sprite = "career/page-" + std::to_string(page),
                          .pos = {static_cast<float>(page - 1) * kPageSpacing, 0, 1}, .size = {kPageSpacing + 0.5f, 40}, .order = -10});
  const auto levels = career::levels();
  // The table should hold no more than kPages * kLevelsPerPage = 24 rows. A 25th level would get
  // page index 3, at x around 60, where there is no backdrop and the arrows don't lead.
  for (size_t i = 0; i < levels.size(); ++i) levelItem(s, row, map, static_cast<int>(i) + 1, levels[i]);

  // The fixed frame around the pages.
  GameObject& header = anchored(s, {.name = "Header", .sprite = "career/header", .pos = {0, 0, -0.5f}, .size = {6.2f, 1.72f}, .order = 5},
                                {0.5f, 0}, {0, 112});
  GameObject& pageName = text3d(s, &header, "PageName", "", {0, -0.55f, -0.01f}, 0.36f, Color::hex(0xFFFFFF), 0.16f, Color::hex(0x6A1A12), 4.0f);
  tapTarget(anchored(s, {.name = "BackButton", .sprite = "btn3d/home", .pos = {0, 0, -0.5f}, .size = {1.3f, 1.3f}, .order = 5}, {0, 0}, {92, 100}),
            {1.3f, 1.3f});
  GameObject& prev = tapTarget(anchored(s, {.name = "ArrowPrev", .sprite = "btn3d/next", .pos = {0, 0, -0.5f}, .size = {1.5f, 1.5f}, .order = 5},
                                        {0, 1}, {150, -120}),
                               {1.5f, 1.5f});
  // Both arrows share one picture, which points to the next page; this one is mirrored.
  prev.getComponent<SpriteRenderer>()->flipX = true;
  GameObject& next = tapTarget(anchored(s, {.name = "ArrowNext", .sprite = "btn3d/next", .pos = {0, 0, -0.5f}, .size = {1.5f, 1.5f}, .order = 5},
                                        {1, 1}, {-150, -120}),
                               {1.5f, 1.5f});
  auto& indicator = mapObj.addComponent<PageIndicator>().settings;
  indicator = {.map = &map, .pageName = &pageName, .arrowPrev = &prev, .arrowNext = &next};
  // The dots stand 70 apart at -70, 0 and 70. The 2 is the middle page of three, so another page
  // count needs another middle to keep them centred.
  for (int page = 1; page <= career::kPages; ++page)
    indicator.dots.push_back(&anchored(s, {.name = "PageDot-" + std::to_string(page), .sprite = "career/dot", .pos = {0, 0, -0.5f}, .size = {0.36f, 0.36f}, .order = 5},
                                       {0.5f, 1}, {static_cast<float>(page - 2) * 70.f, -120}));

  // A tapped level's card, over everything.
  map.settings.infoCard = &levelInfoCard(s, kit::cardCanvas(s), map);
}

void paintProgressionArt(SpriteRegistry& reg) { paintCareerArt(reg); }

}  // namespace ss
