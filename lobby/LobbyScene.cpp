// The lobby's layout: a card with the tournament and the player's scores, the
// Play / Results / Back buttons, and two panels over them (the results table,
// the chef-name picker), each behind a veil that takes the taps meant for
// what it covers.
#include "lobby/LobbyScene.h"

#include "engine/render/Camera.h"
#include "lobby/TournamentLobbyScreen.h"
#include "screenkit/SceneKit.h"
#include "engine/lang/Texts.h"

namespace ss {
namespace {

const Color kInk = Color::hex(0x5A3418);
const Color kPurple = Color::hex(0x6A3FA0);

// Adds a text node and returns its text, so the caller can keep a pointer for texts that change
// later.
UiText& label(Scene& s, GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const kit::Label& l) {
  GameObject& o = kit::node(s, &parent, {.name = name, .pos = pos, .size = size});
  return kit::text(o, l);
}

// Adds a picture that runs one of the lobby screen's methods when tapped. The handler holds a Ref
// rather than a plain pointer, so a tap does nothing once the screen is gone.
GameObject& button(Scene& s, GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                   Ref<TournamentLobbyScreen> lobby, void (TournamentLobbyScreen::*op)()) {
  GameObject& b = kit::node(s, &parent, {.name = name, .pos = pos, .size = size});
  kit::image(b, sprite);
  b.addComponent<UiButton>().onClick.push_back([lobby, op] {
    if (TournamentLobbyScreen* l = lobby.get()) (l->*op)();
  });
  return b;
}

// A full-screen veil that dims and swallows taps, with the panel's content on it.
GameObject& veil(Scene& s, GameObject& canvas, const std::string& name) {
  GameObject& v = kit::node(s, &canvas, kit::fill(name));
  kit::image(v, "lobby/veil");
  // A scale of 1 keeps the whole veil from shrinking under a finger. It gets no click handler, so
  // a tap on it has no effect.
  v.addComponent<UiButton>().pressedScale = 1;
  return v;
}

}  // namespace

// Builds the scene and hands the lobby screen, through its settings, each text, image and panel it
// later changes. Positions count from the parent's middle with y upwards. The veiled panels are
// added to the canvas last, so that they cover the card and the buttons.
void buildTournamentLobby(Scene& s) {
  GameObject& cam = s.create("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>().background = Color::hex(0x3A2060);
  GameObject& canvas = s.create("Canvas");
  // Fits 1080x1920 units on any screen: by width on phones, by height on wider screens.
  const bool wide = s.engine().screenWidth() * 1920 > s.engine().screenHeight() * 1080;
  // The comparison multiplies crosswise to avoid a division. A 1920x1080 screen gives 3686400 >
  // 1166400 and fits by height; 1080x2340 gives 2073600 against 2527200 and fits by width, as does
  // an exact 1080x1920.
  canvas.addComponent<Canvas>().matchWidthOrHeight = wide ? 1.f : 0.f;
  canvas.addComponent<RectTransform>();

  GameObject& bg = kit::node(s, &canvas, kit::fill("Background"));
  kit::image(bg, "menu/bg", Color{0.55f, 0.45f, 0.95f, 1});

  GameObject& screen = s.create("TournamentLobby");
  auto& lobbyScreen = screen.addComponent<TournamentLobbyScreen>();
  // Taken before any button is built, because the click handlers copy it.
  Ref<TournamentLobbyScreen> ref(lobbyScreen);
  TournamentLobbyScreen::Settings& lobby = lobbyScreen.settings;

  GameObject& card = kit::node(s, &canvas, {.name = "LobbyCard", .pos = {0, 400}, .size = {940, 1000}});
  kit::image(card, "lobby/card");
  label(s, card, "LobbyTitle", {0, 330}, {860, 80}, {.text = tr("Tournament"), .size = 64, .outline = 7, .outlineColor = Color::hex(0x3A1A60)});
  // Texts that start empty are filled by the screen's refresh, which runs on awake and then about
  // once a second. Labels not stored in the settings, such as the title above, never change.
  lobby.tournamentText = &label(s, card, "TournamentName", {0, 215}, {880, 100},
                                {.text = "", .size = 76, .color = Color::hex(0xFFC531), .outline = 8, .outlineColor = Color::hex(0x6A3A0A)});
  lobby.timeLeftText = &label(s, card, "TimeLeft", {0, 130}, {860, 60}, {.text = "", .size = 46, .color = kPurple, .outline = 0});
  lobby.entriesText = &label(s, card, "Entries", {0, 70}, {860, 56}, {.text = "", .size = 40, .color = kInk, .outline = 0});
  // Every entrant plays the same kitchen: no shop upgrades in a tournament match.
  label(s, card, "SameKitchen", {0, 22}, {860, 38},
        {.text = tr("Same kitchen for everyone: no shop upgrades"), .size = 30, .color = kPurple, .outline = 0});
  lobby.chefText = &label(s, card, "ChefName", {0, -30}, {860, 64}, {.text = "", .size = 50, .color = kInk, .outline = 0});
  lobby.bestText = &label(s, card, "BestScore", {0, -120}, {860, 76},
                          {.text = "", .size = 60, .color = Color::hex(0xFFC531), .outline = 7, .outlineColor = Color::hex(0x6A3A0A)});
  lobby.lastText = &label(s, card, "LastScore", {0, -200}, {860, 60}, {.text = "", .size = 46, .color = kInk, .outline = 0});
  lobby.statusText = &label(s, card, "LobbyStatus", {0, -272}, {880, 50}, {.text = "", .size = 32, .color = kPurple, .outline = 0});
  // The card's middle is at y 400, so this button sits at 15 on the canvas, inside the card's
  // lower edge at -100.
  button(s, card, "ChangeChefButton", "lobby/btn-name", {0, -385}, {460, 120}, ref, &TournamentLobbyScreen::chooseName);

  GameObject& play = button(s, canvas, "PlayMatchButton", "lobby/btn-play", {0, -280}, {640, 170}, ref, &TournamentLobbyScreen::playMatch);
  // The screen changes this image between the three sprites below as a match is asked for or fails
  // to start. The handler remains playMatch throughout, which returns early while a request is
  // waiting.
  lobby.playImage = play.getComponent<UiImage>();
  lobby.playSprite = s.engine().sprites().find("lobby/btn-play");
  lobby.startingSprite = s.engine().sprites().find("lobby/btn-starting");
  lobby.retrySprite = s.engine().sprites().find("lobby/btn-retry");
  // The three main buttons are 190 apart and 170 high, which leaves 20 between them.
  button(s, canvas, "ResultsButton", "lobby/btn-results", {0, -470}, {640, 170}, ref, &TournamentLobbyScreen::openResults);
  button(s, canvas, "LobbyBackButton", "lobby/btn-back", {0, -660}, {640, 170}, ref, &TournamentLobbyScreen::leave);

  // ---- results
  GameObject& results = veil(s, canvas, "ResultsPanel");
  // The stored panel is the veil itself, so hiding it hides the card on it too and frees the
  // buttons beneath. The screen hides both panels when it awakes.
  lobby.resultsPanel = &results;
  GameObject& panel = kit::node(s, &results, {.name = "ResultsCard", .pos = {0, 40}, .size = {960, 1500}});
  kit::image(panel, "lobby/panel");
  // Shows "Results" only until a refresh finds a tournament, whose name then replaces it.
  lobby.resultsTitleText = &label(s, panel, "ResultsTitle", {0, 610}, {880, 90},
                                  {.text = tr("Results"), .size = 66, .outline = 8, .outlineColor = Color::hex(0x1E4A80)});
  // The middles of the rank, name, score and state columns. The state column has no heading.
  const float cols[4] = {-370, -90, 200, 345};
  const std::string heads[4] = {"#", tr("Chef"), tr("Score"), ""};
  for (int c = 0; c < 4; ++c)
    label(s, panel, std::string("ResultsHead-") + std::to_string(c), {cols[c], 525}, {c == 1 ? 380.f : 200.f, 50},
          {.text = heads[c], .size = 36, .color = Color::hex(0x2D6FB8), .outline = 0});
  // The screen picks one of these two for each filled row, depending on whether the result is the
  // player's own.
  lobby.rowSprite = s.engine().sprites().find("lobby/row");
  lobby.mineSprite = s.engine().sprites().find("lobby/row-mine");
  // The number of rows is fixed. A refresh fills as many as there are results and hides the rest,
  // so results beyond kRows are not shown.
  for (int i = 0; i < TournamentLobbyScreen::kRows; ++i) {
    const std::string n = std::to_string(i + 1);
    // Rows are 92 apart and 84 high, which leaves a gap of 8: the first is at y 445, the second at
    // 353.
    GameObject& row = kit::node(s, &panel, {.name = "ResultRow-" + n, .pos = {0, 445.f - static_cast<float>(i) * 92}, .size = {880, 84}});
    auto& rowImage = kit::image(row, "lobby/row");
    TournamentLobbyScreen::Row& r = lobby.rows[static_cast<std::size_t>(i)];
    r.root = &row;
    r.back = &rowImage;
    // Spans -425 to -315, clear of the name column, which starts at -270.
    r.rank = &label(s, row, "Rank-" + n, {cols[0], 0}, {110, 70}, {.text = "", .size = 42, .color = kInk, .outline = 0});
    // The name's column ends clear of the rank's and the score's.
    r.name = &label(s, row, "Name-" + n, {cols[1], 0}, {360, 70}, {.text = "", .size = 40, .color = kInk, .outline = 0});
    // Side by side, none reaching into the next: the name (-270 to 90), the
    // score (90 to 268), the state (272 to 418).
    r.score = &label(s, row, "Score-" + n, {179, 0}, {178, 70}, {.text = "", .size = 42, .color = kInk, .outline = 0});
    // No colour is given here because the screen sets it along with the text: green for verified,
    // orange for pending.
    r.state = &label(s, row, "State-" + n, {cols[3], 0}, {146, 70}, {.text = "", .size = 30, .outline = 0});
    // A verified row plays its run in the watch view.
    auto& tap = row.addComponent<UiButton>();
    tap.pressedScale = 0.97f;
    // The handler keeps the row's index, not a match, since a refresh may put another result in
    // the row. watchRow looks up the match at the time of the tap and ignores a row without a
    // verified one.
    tap.onClick.push_back([ref, i] {
      if (TournamentLobbyScreen* l = ref.get()) l->watchRow(i);
    });
  }
  // This line says how to watch a run, that one is being fetched, or that it cannot be shown. The
  // smaller line below it gives the reason in the last case and is otherwise empty.
  lobby.watchHintText = &label(s, panel, "WatchHint", {0, -480}, {880, 56}, {.text = "", .size = 38, .color = Color::hex(0x2D6FB8), .outline = 0});
  lobby.watchProblemText = &label(s, panel, "WatchProblem", {0, -530}, {880, 46}, {.text = "", .size = 32, .color = kInk, .outline = 0});
  // Lies where the upper rows would be, which is free because its text is set only when there are
  // no results.
  lobby.resultsEmptyText = &label(s, panel, "ResultsEmpty", {0, 300}, {880, 60}, {.text = "", .size = 44, .color = kInk, .outline = 0});
  button(s, panel, "CloseResultsButton", "lobby/btn-close", {0, -625}, {520, 150}, ref, &TournamentLobbyScreen::closeResults);

  // ---- the chef-name picker
  GameObject& names = veil(s, canvas, "NamePanel");
  // Opened on awake when the player has no name yet, and by Play in the same case. It has no close
  // button: keeping a name closes it, and the back key leaves the lobby.
  lobby.namePanel = &names;
  GameObject& nameCard = kit::node(s, &names, {.name = "NameCard", .pos = {0, 120}, .size = {900, 760}});
  kit::image(nameCard, "lobby/name-card");
  label(s, nameCard, "NameTitle", {0, 280}, {840, 80}, {.text = tr("Choose your chef name"), .size = 58, .outline = 7, .outlineColor = Color::hex(0x7A3A0A)});
  label(s, nameCard, "NameHint", {0, 200}, {840, 50}, {.text = tr("It shows on the results table"), .size = 36, .color = kInk, .outline = 0});
  lobby.suggestedNameText = &label(s, nameCard, "SuggestedName", {0, 70}, {840, 110},
                                   {.text = "", .size = 84, .color = Color::hex(0xFFC531), .outline = 9, .outlineColor = Color::hex(0x6A3A0A)});
  // Draws names until one differs from the suggestion on show, so each tap brings a visible
  // change.
  button(s, nameCard, "AnotherNameButton", "lobby/btn-another", {0, -110}, {640, 150}, ref, &TournamentLobbyScreen::suggestAnotherName);
  button(s, nameCard, "KeepNameButton", "lobby/btn-keep", {0, -270}, {640, 150}, ref, &TournamentLobbyScreen::keepName);
}

}  // namespace ss
