// Builds the kitchen half of the Game scene: ingredient and product
// templates, the ingredient trays, two serving plates, the grill, the trash
// bin, the order inspection, and the worktop and wall behind them.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "kitchen/KitchenArt.h"
#include "kitchen/KitchenEffects.h"
#include "kitchen/KitchenStations.h"
#include "kitchen/OrderInspection.h"
#include "kitchen/ProductRecipe.h"
#include "kitchen/ServingPlate.h"
#include "kitchen/TrashBin.h"
#include "matchmodel/KitchenLayout.h"
#include "matchmodel/SceneParts.h"
#include "screenkit/Sounds.h"

namespace ss {

namespace {

namespace ka = kitchen_art;

// One burger on the menu. The ids are the 1 to 10 numbers that the trays and ingredient templates
// use, and an id may appear twice, as 2 does in Product-07.
struct Recipe {
  const char* name;
  int price;
  std::vector<int> ids;  // bottom to top
};

// Product index 2 is the tutorial's burger (1, 2, 5, 4, 10).
const std::vector<Recipe>& recipes() {
  // Built once on first use and shared by paintKitchenArt and buildKitchen. A recipe's position in
  // the list also picks its product picture, so reordering entries moves the tutorial's burger
  // away from index 2.
  static const std::vector<Recipe> kRecipes{
      {.name = "Product-01", .price = 60, .ids = {1, 2, 10}},
      {.name = "Product-02", .price = 75, .ids = {1, 2, 3, 10}},
      {.name = "Product-03", .price = 90, .ids = {1, 2, 5, 4, 10}},
      {.name = "Product-04", .price = 100, .ids = {1, 2, 3, 7, 10}},
      {.name = "Product-05", .price = 85, .ids = {1, 4, 5, 6, 8, 10}},
      {.name = "Product-06", .price = 120, .ids = {1, 2, 9, 7, 3, 10}},
      {.name = "Product-07", .price = 150, .ids = {1, 2, 3, 2, 4, 5, 10}},
  };
  return kRecipes;
}

// Pads to two digits: "Ingredient-" with 3 gives "Ingredient-03", with 10 "Ingredient-10". Text
// beyond 63 characters would be cut off, not written past the buffer.
std::string twoDigits(const char* prefix, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
  return buf;
}

// The sprite is looked up by name once, here, and the material keeps the id it got.
Material look(Scene& scene, const std::string& sprite, Color color = Color::white()) {
  return Material{.name = sprite, .sprite = scene.engine().sprites().find(sprite), .color = color, .textureOffset = {}};
}

// The size is in the object's own units, so a scaled object needs larger numbers: the grill at
// scale 0.1 passes 15 to be 1.5 wide. The renderer is returned for callers that still set an
// offset, a flip or a reach mark.
SpriteRenderer& sprite(GameObject& obj, const std::string& name, Vec2 size, int order = 0) {
  auto& r = obj.addComponent<SpriteRenderer>();
  r.material = look(obj.scene(), name);
  r.size = size;
  r.order = order;
  return r;
}

// Gets a picture but no collider, so a touch has nothing to hit here.
GameObject& decoration(Scene& scene, const std::string& name, const std::string& art, Vec3 pos, Vec2 size) {
  GameObject& o = scene.create(name);
  o.transform().setPosition(pos);
  sprite(o, art, size);
  return o;
}

// What a piece's dispenser sets, times this, is the piece's look in an order bubble.
constexpr float kIconScale = 0.4f;

// The scale is the tray's readyScale or rawScale times kIconScale, so an untouched copy has bubble
// size. A ready piece's picture is 13 * 0.085 = 1.1 wide at tray scale and 0.44 in a bubble.
// Changing the scales in kIngredientTray means changing them here too.
GameObject& ingredientTemplate(Scene& scene, int id) {
  GameObject& t = scene.createTemplate(twoDigits("Ingredient-Type-", id));
  // The same test sets needsProcess on the tray in buildKitchen; the two must agree, or a tray
  // would hand out a raw piece that has no cooked and burnt looks.
  const bool raw = id == 2;
  t.transform().setLocalScale(Vec3{0.085f, 0.01f, raw ? 0.06f : 0.05f} * kIconScale);
  auto& r = t.addComponent<SpriteRenderer>();
  r.material = look(scene, ka::pieceSprite(id, ka::Look::Fresh));
  r.plane = QuadPlane::XZ;
  r.size = {13, 7};
  // The collider is switched on only where a piece must be hit (the raw piece,
  // later cooked on the grill): copies used as pictures in the order bubbles
  // must not catch the long press meant for their customer. It is taller than
  // the picture so that a thumb can take the cooked patty off the grill.
  auto& box = t.addComponent<BoxCollider>();
  // At the raw scale of 0.06 this is 0.96 units tall against 0.42 for the picture.
  box.size = {14, 1, raw ? 16.f : 7.f};
  box.setEnabled(false);
  auto& m = t.addComponent<CarriedItem>();
  m.def = &kIngredientPiece;
  m.settings.looks = {look(scene, ka::pieceSprite(id, ka::Look::Fresh))};
  // The looks are stored in the order fresh, cooked, burnt; a piece that is never grilled has just
  // the first.
  if (raw) {
    m.settings.looks.push_back(look(scene, ka::pieceSprite(id, ka::Look::Cooked)));
    m.settings.looks.push_back(look(scene, ka::pieceSprite(id, ka::Look::Burnt)));
  }
  return t;
}

}  // namespace

// Hands over the ingredient lists in recipe order, the same index that buildKitchen passes to
// productSprite.
void paintKitchenArt(SpriteRegistry& reg) {
  std::vector<std::vector<int>> ids;
  for (const Recipe& r : recipes()) ids.push_back(r.ids);
  ka::paintAll(reg, ids);
}

// The order of the sections matters: the trays are given the finished template list, and the order
// inspection at the end is given the finished tray list. Stations are placed through side.at,
// while the wall and worktop stay centred on x = 0 and just flip their pictures when the side is
// mirrored.
KitchenParts buildKitchen(Scene& scene, const SharedTemplates& fx, layout::KitchenSide side) {
  KitchenParts parts;

  // ---- the wall with its shelves and the steel worktop, behind every station
  decoration(scene, "KitchenWall", ka::kWall, {0, ka::kWallTopY - ka::kWallHeight / 2, 0.09f}, {9.0f, ka::kWallHeight})
      .getComponent<SpriteRenderer>()->flipX = side.mirrored;
  // Positions are centres, so half the 1.8 height is taken off the top edge. The slightly smaller
  // z puts the worktop in front of the wall.
  decoration(scene, "KitchenWorktop", ka::kWorktop, {0, layout::kWorktopTopY - 0.9f, 0.085f}, {9.0f, 1.8f})
      .getComponent<SpriteRenderer>()->flipX = side.mirrored;
  decoration(scene, "Condiments", ka::kCondiments, side.at({layout::kTrayColumnsX[2], layout::kIngredientsRow3Y, 0.01f}), layout::kTraySize);

  // ---- templates
  for (int id = 1; id <= 10; ++id) parts.ingredientTemplates.emplace_back(ingredientTemplate(scene, id));
  // The index ties a template to its picture. The ingredient total is taken from the list itself,
  // so repeats count: Product-07 has 7.
  for (size_t i = 0; i < recipes().size(); ++i) {
    const Recipe& rc = recipes()[i];
    GameObject& t = scene.createTemplate(rc.name);
    t.addComponent<ProductRecipe>().settings = {
        .price = rc.price, .totalIngredients = static_cast<int>(rc.ids.size()), .ingredientsIDs = rc.ids};
    auto& r = t.addComponent<SpriteRenderer>();
    r.material = look(scene, ka::productSprite(static_cast<int>(i)));
    r.plane = QuadPlane::XZ;
    r.size = {2, 2};
    parts.productTemplates.emplace_back(t);
  }

  // ---- ingredient trays
  for (int id = 1; id <= 10; ++id) {
    GameObject& d = scene.create(twoDigits("Ingredient-", id));
    d.tag = "ingredient";
    // Ids start at 1 and the layout array at 0, so tray 10 reads entry 9.
    d.transform().setPosition(side.at(layout::kIngredientDispensers[static_cast<size_t>(id - 1)]));
    sprite(d, ka::traySprite(id), layout::kTraySize);
    auto& box = d.addComponent<BoxCollider>();
    box.size = {layout::kTraySize.x, layout::kTraySize.y, 0.2f};
    d.addComponent<AudioSource>();
    // A child of the tray, slightly in front of it and switched off until needed. The tray
    // receives it below as its highlighter.
    GameObject& glow = scene.create("Highlight", &d);
    glow.transform().setLocalPosition({0, 0, -0.05f});
    sprite(glow, ka::kHighlight, {1.5f, 1.2f}, 5);
    glow.addComponent<Pulse>().settings.alphaMin = 0.75f;
    glow.setActive(false);
    auto& tray = d.addComponent<Dispenser>();
    tray.def = &kIngredientTray;
    tray.settings = {.templates = parts.ingredientTemplates,
                     .itemId = id,
                     .needsProcess = id == 2,
                     .zOffset = -1,
                     .pickSfx = sound("pick"),
                     .highlighter = glow};
    parts.dispensers.emplace_back(tray);
  }

  // ---- the grill: turned round and scaled so that a piece laid on it at its
  // itemSpot sits on the cooking surface, just in front of it
  GameObject& grill = scene.create("Grill");
  // The tags of the grill, plates and bin repeat the strings in kIngredientPiece (stationTag,
  // landingTag, binTag), and isPlate compares the plate's directly. Change them together.
  grill.tag = "grill";
  grill.transform().setPosition(side.at(layout::kGrill));
  grill.transform().setLocalEulerAngles({0, 180, 0});
  grill.transform().setLocalScale({0.1f, 0.1f, 0.1f});
  {
    auto& r = sprite(grill, ka::kGrill, {15, 12.5f});
    // Scaled by 0.1, this puts the picture and its collider 0.3 below the grill's origin.
    // landOnGrill measures reach from the origin, not from the picture's centre.
    r.offset = {0, -3, 0};
    r.flipX = side.mirrored;  // its light's housing on the side the light is
    auto& box = grill.addComponent<BoxCollider>();
    box.center = {0, -3, 0};
    box.size = {15, 12.5f, 1};
    grill.addComponent<AudioSource>();
  }
  // Made as a separate object, not a child, so the grill's turn and 0.1 scale do not touch it and
  // its numbers are world units.
  GameObject& light = decoration(scene, "GrillLight", ka::kLightNormal, side.at(layout::kGrill + Vec3{0.56f, 0.3f, -0.05f}), {0.34f, 0.34f});
  auto& grillStation = grill.addComponent<ProcessingStation>();
  grillStation.def = &kGrillStation;
  auto& gc = grillStation.settings;
  // In the grill's own space: turned by 180 degrees and scaled by 0.1, it comes out at x -0.033, y
  // 0.014, z -0.5 from the grill on the unmirrored side. The steam below uses the same -0.033 and
  // z -0.6, so it rises just in front of the piece; move both together.
  gc.itemSpot = side.at(Vec3{0.33f, 0.14f, 5});
  gc.startSfx = sound("fry");
  gc.readySfx = sound("ready");
  gc.spoilSfx = sound("burn");
  gc.light = light;
  // Must stay in the order normal, warm, burnt, because lookOf in kGrillStation, {0, 0, 1, 2},
  // indexes this list.
  gc.lightLooks = {look(scene, ka::kLightNormal), look(scene, ka::kLightWarm), look(scene, ka::kLightBurnt)};
  {
    GameObject& sizzle = scene.create("GrillSizzle");
    sizzle.transform().setPosition(side.at(layout::kGrill + Vec3{-0.033f, 0.05f, -0.6f}));
    auto& gs = sizzle.addComponent<GrillSizzle>().settings;
    gs.grill = grillStation;
    sizzle.addComponent<AudioSource>();
    gs.warningSfx = sound("burnWarning");
    gs.steam = scene.engine().sprites().find(ka::kSteam);
    gs.smoke = scene.engine().sprites().find(ka::kSmoke);
    // The puffs and sparks are made once, hidden, and handed over as a fixed set. Sparks have the
    // higher draw order, 4 against 3.
    for (int i = 0; i < 6; ++i) {
      GameObject& puff = scene.create("Puff", &sizzle);
      sprite(puff, ka::kSteam, {0.55f, 0.55f}, 3);
      puff.setActive(false);
      gs.puffs.emplace_back(puff);
    }
    for (int i = 0; i < 5; ++i) {
      GameObject& spark = scene.create("Spark", &sizzle);
      sprite(spark, ka::kSpark, {0.09f, 0.09f}, 4);
      spark.setActive(false);
      gs.sparks.emplace_back(spark);
    }
  }
  parts.grill = grill;

  // ---- serving plates
  for (int i = 0; i < 2; ++i) {
    GameObject& plate = scene.create(i == 0 ? "serverPlate-1" : "serverPlate-2");
    plate.tag = "serverPlate";
    plate.transform().setPosition(side.at(layout::kPlates[static_cast<size_t>(i)]));
    auto& r = sprite(plate, ka::kPlate, {1.5f, 0.55f});
    r.offset = {0, -0.06f, 0};
    auto& box = plate.addComponent<BoxCollider>();
    // The box spans from 0.3 below the plate's origin to 1.2 above it, well over the picture, so a
    // touch on the food stacked there also hits the plate.
    box.center = {0, 0.45f, 0};
    box.size = {1.45f, 1.5f, 0.2f};
    plate.addComponent<AudioSource>();
    plate.addComponent<ServingPlate>().settings = {.trashSfx = sound("trash"), .stackOffsetX = side.x(0)};
    // Parented to the plate so the brackets travel with it when it is dragged. It watches r, the
    // plate's own picture, for the reach tint.
    addReachMarker(scene, &plate, plate.name + "-Reach", r, {0, 0.02f, -0.4f}, {1.75f, 0.8f});
    (i == 0 ? parts.plate1 : parts.plate2) = plate;
  }

  // ---- trash bin
  GameObject& bin = scene.create("TrashBin");
  bin.tag = "trashbin";
  bin.transform().setPosition(side.at(layout::kTrashBin));
  sprite(bin, ka::kBinClosed, {0.95f, 1.25f});
  {
    auto& box = bin.addComponent<BoxCollider>();
    box.size = {0.95f, 1.2f, 0.2f};
    bin.addComponent<AudioSource>();
    auto& tb = bin.addComponent<TrashBin>().settings;
    tb.lidSfx = sound("lid");
    tb.penaltyText = fx.money3dText;
    // Closed first, then open, matching the closed picture the bin starts with.
    tb.lidLooks = {scene.engine().sprites().find(ka::kBinClosed), scene.engine().sprites().find(ka::kBinOpen)};
    // Reads the default offset already in the settings and writes it back adjusted for this side,
    // so it should run once per bin.
    tb.penaltyTextOffset = side.at(tb.penaltyTextOffset);
  }
  parts.trashBin = bin;

  // ---- order inspection
  GameObject& holder = scene.create("IngredientsHolder");
  auto& ih = holder.addComponent<IngredientsHolder>();
  // Has to come after the tray loop, since parts.dispensers is empty before it.
  ih.settings.trays = parts.dispensers;
  return parts;
}

}  // namespace ss
