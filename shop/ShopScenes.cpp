// The shop and the coin packs: a world backdrop and back button under an
// interface canvas with the title, the balance and one card button per item
// or pack, each bound to its controller with its own properties.
#include "shop/ShopScenes.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "screenkit/BackButton.h"
#include "screenkit/FitCamera.h"
#include "screenkit/SceneKit.h"
#include "screenkit/ScreenAnchor.h"
#include "screenkit/Sounds.h"
#include "shop/CoinPackScreen.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopScreen.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

constexpr Color kDarkText = Color::hex(0x5A3418);

// Camera, wooden wall, the back button to the menu, and the canvas.
GameObject& screenFrame(Scene& s, const std::string& ribbon) {
  GameObject& cam = s.create("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>().background = Color::hex(0x6A3A1A);
  cam.addComponent<FitCamera>().settings = {.width = 10.8f, .height = 14.4f};
  // At 12 by 24 units the wall is larger than the 10.8 by 14.4 given to FitCamera, and it keeps
  // the 1:2 shape of the 360 by 720 picture, so the planks aren't stretched.
  kit::sprite(s, nullptr, {.name = "Wall", .sprite = "shop/bg", .pos = {0, 0, 1}, .size = {12, 24}, .order = -10});

  // The button lives in the world, not on the canvas. It is nearer the camera than the wall (z
  // -0.5 against 1) and has a higher order, so it is drawn over it.
  GameObject& back = kit::sprite(s, nullptr, {.name = "BackButton", .sprite = "btn3d/home", .pos = {0, 0, -0.5f}, .size = {1.3f, 1.3f}, .order = 5});
  // Matches the picture's 1.3 units, so the area that takes a touch is the area that is seen;
  // resize both together.
  back.addComponent<BoxCollider>().size = {1.3f, 1.3f, 0.2f};
  back.addComponent<ScreenAnchor>().settings = {.offset = {92, 100}};
  back.addComponent<AudioSource>();
  back.addComponent<BackButton>().settings = {.backTo = "Menu", .clickSound = sound("menuClick")};

  GameObject& canvas = s.create("Canvas");
  canvas.addComponent<Canvas>().matchWidthOrHeight = 0;
  canvas.addComponent<RectTransform>();
  // Anchors and pivot at the top centre make y a distance down from the canvas's top edge. The
  // title takes 20 to 198 and the balance pill starts at 200, so a taller title would run into it.
  GameObject& title = kit::node(s, &canvas, {.name = "Title", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                             .pos = {40, -20}, .size = {640, 178}});
  kit::image(title, ribbon);
  return canvas;
}

// The coin balance under the title.
Ref<UiText> balancePill(Scene& s, GameObject& canvas) {
  GameObject& pill = kit::node(s, &canvas, {.name = "BalancePill", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                            .pos = {40, -200}, .size = {380, 110}});
  kit::image(pill, "hud/pill");
  GameObject& icon = kit::node(s, &pill, {.name = "BalanceIcon", .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pos = {22, 2}, .size = {104, 104}});
  kit::image(icon, "icon/coin");
  // Stretched over the pill with a size of -80, the text is 300 wide. The shift of 34 puts its
  // left edge at 74, just where the coin icon ends (22 + 52).
  GameObject& text = kit::node(s, &pill, {.name = "PlayerCoins", .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pos = {34, 2}, .size = {-80, 0}});
  // The "0" stands only until the screen's controller writes the balance; the returned Ref is how
  // the controller finds the label.
  return &kit::text(text, {.text = "0", .size = 56, .color = kDarkText, .outline = 0});
}

// Adds a text placed by its offset from the parent's middle. The object is returned for callers
// that fill the text in later, as the coin packs do with "Value".
GameObject& label(Scene& s, GameObject& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, float px,
                  Color color, float outline = 0, Color outlineColor = Color::hex(0x3A1E0C)) {
  GameObject& o = kit::node(s, &parent, {.name = name, .pos = pos, .size = size});
  kit::text(o, {.text = std::string(text), .size = px, .color = color, .outline = outline, .outlineColor = outlineColor});
  return o;
}

}  // namespace

// Builds the frame, then the controller with its labels and sounds, then a card per item. The
// controller comes before the cards because each card's click needs a Ref to it and each card is
// added to its list.
void buildShop(Scene& s) {
  GameObject& canvas = screenFrame(s, "shop/header");
  Ref<UiText> balance = balancePill(s, canvas);

  GameObject& controllerObj = s.create("ShopController");
  controllerObj.addComponent<AudioSource>();
  auto& shop = controllerObj.addComponent<ShopScreen>();
  shop.settings.balanceLabel = balance;
  // This line takes 318 to 378 below the top edge, between the pill, which ends at 310, and the
  // candy row, which starts at 392, so showing it moves nothing else.
  GameObject& refusal = kit::node(s, &canvas, {.name = "NotEnoughCoins", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                               .pos = {40, -318}, .size = {700, 60}});
  shop.settings.refusalText = &kit::text(refusal, {.text = "", .size = 42, .color = Color::hex(0xFFE4D0), .outline = 5, .outlineColor = Color::hex(0x8A1A12)});
  refusal.setActive(false);
  // The candies bought and not yet eaten, under the balance.
  GameObject& candy = kit::node(s, &canvas, {.name = "CandyOwned", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                             .pos = {40, -392}, .size = {520, 90}});
  GameObject& jar = kit::node(s, &candy, {.name = "CandyOwnedIcon", .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pos = {45, 0}, .size = {84, 84}});
  kit::image(jar, "shop/candy-pack");
  // The text is 420 wide and starts at 100, which clears the jar icon's right edge at 87.
  GameObject& candyText = kit::node(s, &candy, {.name = "CandyOwnedText", .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pos = {50, 0}, .size = {-100, 0}});
  shop.settings.candyOwned = &kit::text(candyText, {.text = "", .size = 42, .color = Color::hex(0xFFF6E4), .align = TextAlign::Left, .outline = 5,
                                                    .outlineColor = Color::hex(0x5A3418)});
  shop.settings.checkoutSound = sound("checkout");
  shop.settings.refusedSound = sound("notPossible");
  Ref<ShopScreen> shopRef(shop);

  for (size_t i = 0; i < shop::kItems.size(); ++i) {
    const shop::Item& it = shop::kItems[i];
    // Two columns and two rows: items 1 and 2 at y 100, items 3 and 4 at y -430. The 470 by 500
    // cards leave gaps of 20 across and 30 down. A fifth item would land on top of item 3, so a
    // longer catalogue needs a new layout here.
    const Vec2 pos{i % 2 == 0 ? -245.f : 245.f, i < 2 ? 100.f : -430.f};
    GameObject& card = kit::node(s, &canvas, {.name = "ShopItem-" + std::to_string(it.index), .pos = pos, .size = {470, 500}});
    kit::image(card, "shop/card");
    GameObject& pic = kit::node(s, &card, {.name = "Icon", .pos = {0, 118}, .size = {190, 190}});
    auto& icon = kit::image(pic, std::string(it.picture));
    // The stamp shares the icon's place, so that one can be shown instead of the other.
    GameObject& owned = kit::node(s, &card, {.name = "Owned", .pos = {0, 118}, .size = {170, 170}});
    kit::image(owned, "shop/owned");
    label(s, card, "Name", tr(it.name), {0, -8}, {440, 56}, 42, kDarkText);
    // The description in the language's own three lines (a fourth and later
    // line of a translation joins the third).
    const std::string description = tr(it.description);
    std::vector<std::string> lines;
    for (size_t from = 0;;) {
      const size_t nl = description.find('\n', from);
      // Once two lines are held, or no break is left, the remainder is taken whole and its breaks
      // become spaces: "a\nb\nc\nd" gives "a", "b" and "c d". Text that ends in a break gives an
      // empty last line, since substr accepts a start equal to the length.
      if (lines.size() == 2 || nl == std::string::npos) {
        std::string rest = description.substr(from);
        for (char& c : rest)
          if (c == '\n') c = ' ';
        lines.push_back(rest);
        break;
      }
      lines.push_back(description.substr(from, nl - from));
      from = nl + 1;
    }
    // A short description is padded with empty lines, so "Line-1" to "Line-3" exist on every card.
    lines.resize(3);
    for (size_t l = 0; l < lines.size(); ++l)
      label(s, card, "Line-" + std::to_string(l + 1), lines[l], {0, -52 - 30.f * static_cast<float>(l)}, {440, 34}, 26,
            Color::hex(0x7A5A40));
    // The pill's top edge is at -147, below the third description line, which ends at -129; a
    // fourth line wouldn't fit between them.
    GameObject& pricePill = kit::node(s, &card, {.name = "Price", .pos = {0, -190}, .size = {300, 86}});
    kit::image(pricePill, "shop/price");
    GameObject& coin = kit::node(s, &pricePill, {.name = "PriceCoin", .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pos = {44, 3}, .size = {62, 62}});
    kit::image(coin, "icon/coin");
    GameObject& priceText = kit::node(s, &pricePill, {.name = "PriceTag", .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pos = {24, 4}, .size = {-60, 0}});
    auto& tag = kit::text(priceText, {.text = "", .size = 44, .outline = 4, .outlineColor = Color::hex(0x1E5A24)});

    auto& button = card.addComponent<UiButton>();
    auto& props = card.addComponent<ShopItemCard>();
    // The settings go in before props.owned() is called below, so that the question is put to this
    // item and not to a card with default settings.
    props.settings = {.index = it.index, .price = it.price, .repeatable = it.repeatable, .priceTag = &tag, .icon = &icon, .ownedMark = &owned};
    // A sold item's pill is grey and carries no coin.
    if (!it.repeatable && props.owned()) {
      coin.setActive(false);
      // The look is chosen once, while the card is built; the outline turns brown as well, because
      // the green one belongs to the green pill.
      pricePill.getComponent<UiImage>()->sprite = s.engine().sprites().find("shop/price-sold");
      tag.outlineColor = Color::hex(0x4A3A2A);
    }
    Ref<ShopItemCard> propsRef(props);
    // The click outlives this function, so it keeps copies of two Refs and not references to the
    // locals. Both are checked at the tap, and if either object is gone the tap does nothing.
    button.onClick.push_back([shopRef, propsRef] {
      if (ShopScreen* c = shopRef.get())
        if (ShopItemCard* p = propsRef.get()) c->buyItem(*p);
    });
    // Added in catalogue order, the same order as the cards on the canvas.
    shop.settings.items.push_back(&card);
  }
}

// Follows the same order as the shop: frame, balance, controller, then one card per pack. The
// amounts and prices are left blank here and written by each card's start.
void buildCoinPacks(Scene& s) {
  GameObject& canvas = screenFrame(s, "coins/header");
  Ref<UiText> balance = balancePill(s, canvas);

  GameObject& controllerObj = s.create("MoneyController");
  controllerObj.addComponent<AudioSource>();
  auto& money = controllerObj.addComponent<CoinPackScreen>();
  // reloadDelay isn't named, so it keeps its default of 1 second.
  money.settings = {.balanceLabel = balance, .checkoutSound = sound("checkout")};
  Ref<CoinPackScreen> moneyRef(money);

  for (size_t i = 0; i < shop::kPacks.size(); ++i) {
    const shop::CoinPack& pk = shop::kPacks[i];
    // Cards stand in one column at y 205, -150 and -505; a step of 355 for a height of 330 leaves
    // 25 between them.
    GameObject& card = kit::node(s, &canvas, {.name = "CoinPack-" + std::to_string(pk.index), .pos = {0, 205 - 355.f * static_cast<float>(i)}, .size = {940, 330}});
    kit::image(card, "coins/card");
    GameObject& pic = kit::node(s, &card, {.name = "Picture", .pos = {-280, 0}, .size = {260, 220}});
    kit::image(pic, std::string(pk.picture));
    // Kept as an object because the card's settings need the UiText on it, fetched below.
    GameObject& value = label(s, card, "Value", "", {150, 55}, {560, 80}, 64, Color::hex(0xF5B21C), 6, Color::hex(0x6A3A0A));
    GameObject& pricePill = kit::node(s, &card, {.name = "Price", .pos = {150, -65}, .size = {330, 100}});
    kit::image(pricePill, "coins/price");
    GameObject& priceText = kit::node(s, &pricePill, kit::fill("PriceLabel"));
    priceText.getComponent<RectTransform>()->anchoredPosition = {0, 4};
    auto& price = kit::text(priceText, {.text = "", .size = 50, .outline = 4, .outlineColor = Color::hex(0x164A7A)});

    auto& button = card.addComponent<UiButton>();
    auto& props = card.addComponent<CoinPackCard>();
    // Coins and price come from one row of kPacks, so the amount written on the card is the amount
    // a tap credits. CoinPackCard::start reaches the two labels through the Refs set here.
    props.settings = {.index = pk.index, .price = pk.price, .coins = pk.coins, .valueLabel = value.getComponent<UiText>(), .priceLabel = &price};
    Ref<CoinPackCard> propsRef(props);
    // The card is passed on whole, because buyCoinPack needs its button as well as its settings.
    button.onClick.push_back([moneyRef, propsRef] {
      if (CoinPackScreen* c = moneyRef.get())
        if (CoinPackCard* p = propsRef.get()) c->buyCoinPack(*p);
    });
  }
}

}  // namespace ss
