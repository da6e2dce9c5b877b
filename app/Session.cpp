#include "app/Session.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include "app/Dump.h"
#include "app/ReadInput.h"
#include "replay/FinishRun.h"
#include "replay/RunCheck.h"

#include <cstdio>
#include <ctime>
#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include <algorithm>
#include "engine/core/MemoryPrefsStore.h"
#include "platform/audio/Mixer.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/tournament/EmbeddedTournaments.h"
#include "tournament/TournamentService.h"
#ifdef SS_HAVE_NETWORK_TOURNAMENTS
#include "app/NetworkClientLoader.h"
#endif
#ifdef SS_HAVE_FETCH_TOURNAMENTS
#include "platform/tournament/FetchTournaments.h"
#endif
#include "engine/core/PrefsStore.h"
#include "tournament/PendingResult.h"

#include "screenkit/GameLanguage.h"
#include "startup/Scenes.h"
#include "engine/lang/Texts.h"

namespace ss::app {

namespace {

void writeSetting(PrefsStore& store, const StoreSetting& s) {
  switch (s.kind) {
    case StoreSetting::Kind::Int: store.setInt(s.key, s.i); break;
    case StoreSetting::Kind::Float: store.setFloat(s.key, s.f); break;
    case StoreSetting::Kind::String: store.setString(s.key, s.s); break;
  }
}

}  // namespace

bool startsTournamentMatch(const std::string& scene, const PrefsStore& store) {
  if (scene != "Game") return false;
  // The kitchen plays any mode it does not know as a tournament match (and says so).
  const std::string mode = store.getString("gameMode");
  return mode != "FREEPLAY" && mode != "CAREER" && store.getInt("IsTutorial") != 1;
}

Session::Session(SessionConfig config) : config_(std::move(config)) {
  if (config_.script) player_.emplace(std::move(*config_.script));
  config_.script.reset();
}

Session::~Session() {
  watch_.reset();
  TournamentService::of(engine_).setWatchHost({});
  TournamentService::of(engine_).setSeriesHost({});
  // The engine's service outlives the back end, recorder and session it points at.
  TournamentService::of(engine_).setScreenHost({});
  TournamentService::of(engine_).setRunSource({});
  TournamentService::of(engine_).setBackend(nullptr);
}

std::string tournamentsPath(const std::string& storePath) {
  constexpr std::string_view ext = ".sqlite";
  if (storePath.size() > ext.size() && storePath.compare(storePath.size() - ext.size(), ext.size(), ext) == 0)
    return storePath.substr(0, storePath.size() - ext.size()) + ".tournaments.sqlite";
  return storePath + ".tournaments.sqlite";
}

void Session::setScreenSize(int w, int h) {
  config_.screenWidth = w;
  config_.screenHeight = h;
  fit_ = ScreenFit::portrait(w, h);
  engine_.setScreenSize(fit_.w, fit_.h);
  input_.setFit(fit_);
  if (watch_) watch_->setScreen(fit_.w, fit_.h);
}

bool Session::openWatch(std::string_view runFile, const std::string& title, std::string& refusal) {
  replay::RunCheck verdict;
  auto view = watch::WatchView::open(runFile, title, verdict);
  if (!view) {
    refusal = verdict.sentence();
    log::warn("this run cannot be shown: " + verdict.detail);
    return false;
  }
  watch_ = std::move(view);
  watch_->setScreen(fit_.w, fit_.h);
  watch_->setRenderBackend(render_);
  // In a tournament the chart shows the leader's line beside this run's: the
  // top entry's run is fetched and re-run while the view plays (none when
  // this run is the leader's, or when the leader's cannot be re-run).
  TournamentService::of(engine_).requestLeaderSeries(watch_->matchId());
  watchLeaderPoints_ = 0;
  return true;
}

bool Session::begin(const Services& services, std::string& error) {
  if (config_.storePath.empty()) {
    store_ = std::make_unique<MemoryPrefsStore>();
  } else {
    // A path that names something that is not ours to write (a pipe, a folder,
    // another program's database) is refused before anything touches it.
    if (std::optional<std::string> why = SqlitePrefsStore::refusal(config_.storePath)) {
      error = "cannot use '" + config_.storePath + "' as the store: " + *why;
      return false;
    }
    store_ = SqlitePrefsStore::open(config_.storePath, [](std::string_view line) { log::warn(line); });
  }
  for (const StoreSetting& s : config_.settings) writeSetting(*store_, s);
  kit::applyLanguage(engine_, kit::startLanguage(*store_, config_.language, config_.systemLanguage));

  engine_.setStore(store_.get());
  engine_.seed(config_.seed);
  engine_.runOptions().autoplay = config_.autoplay;
  setScreenSize(config_.screenWidth, config_.screenHeight);
  render_ = services.render;
  engine_.setRenderBackend(services.render);
  if (services.device) engine_.setDevice(services.device);
  if (services.haptics) engine_.setHaptics(services.haptics);
  engine_.setAudioOutput(services.mixer);

  TournamentService::of(engine_).configure({.localSeed = config_.seed, .matchSeedBase = config_.seed});
  tournament::EmbeddedTournaments* embeddedTournaments = nullptr;  // when the tournaments are this device's own
  if (config_.serverUrl) {
#ifdef SS_HAVE_NETWORK_TOURNAMENTS
    auto address = tournament::ServerAddress::parse(*config_.serverUrl);
    if (!address) {
      error = "--server: expected https://HOST[:PORT] or http://HOST[:PORT], got '" + *config_.serverUrl + "'";
      return false;
    }
    address->caFile = config_.serverCaFile;
    if (config_.storePath.empty()) {
      error = "--server needs a store file (--store) to keep the player's identity and unsent scores in";
      return false;
    }
    tournaments_ = openNetworkTournaments(tournamentsPath(config_.storePath), *address, error);
    if (!tournaments_) return false;
#elif defined(SS_HAVE_FETCH_TOURNAMENTS)
    const auto origin = tournament::serverOrigin(*config_.serverUrl);
    if (!origin) {
      error = "the server address must be http://HOST[:PORT] or https://HOST[:PORT], got '" + *config_.serverUrl + "'";
      return false;
    }
    if (config_.storePath.empty()) {
      error = "a tournament server needs a store file to keep the player's identity and unsent scores in";
      return false;
    }
    tournaments_ = tournament::FetchTournaments::open(tournamentsPath(config_.storePath), *origin, error);
    if (!tournaments_) return false;
#else
    error = "this build has no network client for tournaments (cpp-httplib was missing)";
    return false;
#endif
  } else if (!config_.storePath.empty()) {
    std::string why;
    auto embedded = tournament::EmbeddedTournaments::open(
        tournamentsPath(config_.storePath), [] { return static_cast<std::int64_t>(std::time(nullptr)); }, why);
    if (!embedded) log::warn("tournaments are kept for this session only: " + why);
    embeddedTournaments = embedded.get();
    tournaments_ = std::move(embedded);
  }
  TournamentService::of(engine_).setBackend(tournaments_.get());
  enterPendingResult();
  // Only one game has the store open: a match still open now (its result, if
  // it had one, was entered just above) is one an earlier run never finished:
  // the game was closed or killed, or a browser tab reloaded, during it.
  if (embeddedTournaments)
    if (const int closed = embeddedTournaments->closeUnfinished(); closed > 0)
      log::info("tournaments: " + std::to_string(closed) + " unfinished match(es) closed without a score");
  TournamentService::of(engine_).setScreenHost([this] {
    if (engine_.hasScene("TournamentLobby")) engine_.loadScene("TournamentLobby");
  });

  engine_.setOverlay([this](std::vector<DrawItem>& items) { addUnsavedNotice(items); });

  recorder_ = std::make_unique<replay::RunRecorder>(engine_, config_.fps);
  TournamentService::of(engine_).setRunSource([this](std::uint64_t matchId) { return recorder_->runFileFor(matchId); });
  TournamentService::of(engine_).setWatchHost([this](const std::string& runFile, const std::string& title) {
    std::string refusal;
    return openWatch(runFile, title, refusal) ? std::string() : refusal;
  });
  TournamentService::of(engine_).setSeriesHost([](const std::string& runFile) {
    std::vector<std::pair<float, int>> series;
    replay::RunCheck verdict;
    if (auto view = watch::WatchView::open(runFile, "", verdict))
      for (const MatchTimeline::Point& p : view->timeline().money) series.emplace_back(p.seconds, p.money);
    else
      log::warn("the leader's run cannot be re-run: " + verdict.detail);
    return series;
  });
  registerGameScenes(engine_);
  if (!engine_.hasScene(config_.scene)) {
    // The name as given, cut short if it is long; then what there is to choose from.
    std::string shown = config_.scene.size() > 60 ? config_.scene.substr(0, 60) + "..." : config_.scene;
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    error = "no scene named '" + shown + "'; the scenes are:";
    for (const std::string& name : engine_.sceneNames()) error += " " + name;
    return false;
  }
  if (startsTournamentMatch(config_.scene, *store_)) {
    // No receiver is registered yet (the game registers one when it opens the
    // lobby), so this only starts the match and its shared random sequence,
    // exactly as the lobby's Play would, without loading anything twice.
    TournamentService::of(engine_).startMatch(config_.seed);
  }
  engine_.loadSceneNow(config_.scene);
  if (config_.watchPath) {
    const std::optional<std::string> text = readInput(*config_.watchPath, replay::kMaxRunFileBytes, "run file", error);
    std::string refusal;
    if (!text) {
      runRefused_ = true;
      return false;
    }
    if (!openWatch(*text, "Watching a run", refusal)) {
      error = *config_.watchPath + ": This run cannot be shown. " + refusal;
      runRefused_ = true;
      return false;
    }
  }
  return true;
}

// A match whose coins were credited but whose result the back end never got
// (the run ended in the pause after time-up) is entered now, with its run
// played on to the submission it did not reach, so that a server can check it
// like any other. The note goes once the back end has decided; both back ends
// take a match's result once, so a note left by a run that ended just after
// the entry was made enters nothing twice.
void Session::enterPendingResult() {
  const std::optional<std::string> text = store_->note(keys::kPendingResultNote);
  if (!text) return;
  const std::optional<keys::PendingResult> result = keys::parsePendingResult(*text);
  if (result && tournaments_) {
    const std::string match = "tournaments: the result of match " + std::to_string(result->matchId);
    MatchInfo info{.matchId = result->matchId, .seed = 0};
    int score = result->score;
    std::string runFile, why;
    if (!result->run.empty()) {
      std::optional<replay::RunRecord> run = replay::parseRunFile(result->run, why);
      if (run && run->matchId != result->matchId) {
        why = "its run is of another match";
        run.reset();
      }
      if (run) run = replay::finishRun(std::move(*run), score, why);
      if (run) {
        info.seed = run->seed;
        runFile = replay::writeRunFile(*run);
      }
    } else {
      why = "its run was not kept";
    }
    if (runFile.empty() && !tournaments_->takesResultsWithoutRun()) {
      log::warn(match + " ended with the last run before it was kept; it cannot be sent without its run (" + why + ")");
    } else if (tournaments_->submit(info, score, runFile, why)) {
      log::info(match + " that the last run finished is entered");
    } else {
      log::warn(match + " was not taken (" + why + ")");
    }
  }
  store_->setNote(keys::kPendingResultNote, "");
}

bool Session::mustDraw(double dt) const {
  return player_ && player_->screenshotDue(clock_ + dt);
}

bool Session::step(double dt, bool draw, std::string& error) {
  // The very time the engine will reach at the end of this frame.
  const double frameTime = clock_ + dt;
  if (player_ && !player_->beforeFrame(frameTime, engine_, input_, error)) return false;
  clock_ += dt;
  ++steps_;
  if (watch_) {
    // The game waits under the watch view; the viewer's input is the view's.
    // Only the leader's run, once fetched, is taken meanwhile.
    TournamentService& tournament = TournamentService::of(engine_);
    tournament.pumpRuns();
    if (tournament.leaderSeries().size() != watchLeaderPoints_) {
      watchLeaderPoints_ = tournament.leaderSeries().size();
      watch_->setLeaderLine(tournament.leaderSeries());
    }
    watch_->frame(input_.build());
    if (draw) watch_->draw();
    if (watch_->closed()) {
      watch_.reset();
      engine_.setRenderBackend(render_);  // the game's own pictures again
    }
  } else {
    TournamentService::of(engine_).pump();
    engine_.frame(dt, input_.build(), draw);
    recorder_->afterFrame();
  }
  retrySaving();
  if (!player_) return true;
  for (const automation::ScriptCommand& c : player_->takeOutputs(frameTime)) {
    const bool ok = c.kind == automation::ScriptCommand::Kind::Dump ? writeDump(c.text, error)
                                                                      : writeScreenshot(c.text, error);
    if (!ok) {
      error = automation::ScriptError{c.line, error}.describe();
      return false;
    }
  }
  return true;
}

// Changes a failed write kept in memory are tried again every two seconds of
// play (a freed disk, a released lock), not at every frame.
void Session::retrySaving() {
  if (!store_->hasUnsavedChanges()) return;
  const double now = clock_;
  if (now < nextSaveTry_) return;
  nextSaveTry_ = now + 2.0;
  store_->retrySaving();
}

// A line at the top of the screen while progress is only in memory.
void Session::addUnsavedNotice(std::vector<DrawItem>& items) {
  if (!store_ || !store_->hasUnsavedChanges() || !render_) return;
  const float w = static_cast<float>(engine_.screenWidth()), h = static_cast<float>(engine_.screenHeight());
  const float px = std::max(14.f, h * 0.022f);
  DrawItem text;
  text.kind = DrawItem::Kind::Text;
  text.text = tr("Progress not saved yet - retrying");
  text.textStyle = {px, 0, {0, 0, 0, 1}};
  text.color = {1, 0.93f, 0.75f, 1};
  const Vec2 m = render_->measureText(text.text, text.textStyle);
  const float pad = px * 0.5f;
  DrawItem band;
  band.kind = DrawItem::Kind::Rect;
  band.color = {0.55f, 0.12f, 0.08f, 0.9f};
  band.w = std::min(w, m.x + 4 * pad);
  band.h = m.y + 2 * pad;
  band.x = (w - band.w) * 0.5f;
  band.y = pad;
  text.w = m.x;
  text.h = m.y;
  text.x = (w - m.x) * 0.5f;
  text.y = band.y + pad;
  items.push_back(std::move(band));
  items.push_back(std::move(text));
}

bool Session::finish(bool lastFrameDrawn, std::string& error) {
  // Every output is tried, whichever fails; the first failure is reported.
  bool ok = true;
  auto attempt = [&](bool done, std::string& why) {
    if (!done && ok) {
      error = why;
      ok = false;
    }
  };
  std::string why;
  if (config_.dumpPath) attempt(writeDump(*config_.dumpPath, why), why);
  if (config_.recordPath) attempt(writeRunFile(*config_.recordPath, why), why);
  if (config_.screenshotPath) {
    // A run the game itself ended (the menu's Quit) stops before its last
    // planned frame: that frame is drawn now, after the dump was taken.
    if (!lastFrameDrawn && engine_.quitRequested() && !watch_) {
      engine_.frame(0, InputState{}, true);
      lastFrameDrawn = true;
    }
    if (!lastFrameDrawn) {
      why = "no frame was drawn for the screenshot";
      attempt(false, why);
    } else {
      attempt(writeScreenshot(*config_.screenshotPath, why), why);
    }
  }
  if (!ok) return false;
  // A last try; what still cannot be saved is reported, never passed off as kept.
  if (store_ && store_->hasUnsavedChanges() && !store_->retrySaving()) {
    error = "progress of this run could not be saved to the store (see the warnings above)";
    return false;
  }
  return true;
}

bool Session::writeRunFile(const std::string& path, std::string& error) {
  const auto& run = recorder_->latest();
  if (!run) {
    log::warn("no tournament match was played: no run file written to '" + path + "'");
    return true;
  }
  if (!run->score) log::warn("the recorded match did not finish: its run file has no score");
  const std::string text = replay::writeRunFile(*run);
  std::string why;
  if (!writeOutput(path, [&](const std::string& to, std::string& w) { return writeFileChecked(to, text, w); }, why)) {
    error = "cannot write the run file '" + path + "' (" + why + ")";
    return false;
  }
  return true;
}

std::vector<std::string> Session::unreachedWarnings() const {
  std::vector<std::string> out;
  if (!player_) return out;
  for (const auto& c : player_->unreached())
    out.push_back(automation::ScriptError{c.line, std::string("'") + automation::kindName(c.kind) +
                                                      "' was not reached: the run ended first"}
                      .describe());
  return out;
}

bool Session::writeDump(const std::string& path, std::string& error) {
  const nlohmann::json dump = automation::buildDump(shownEngine());
  std::string why;
  if (!writeOutput(path, [&](const std::string& to, std::string& w) { return automation::writeJson(dump, to, w); },
                   why)) {
    error = "cannot write the dump '" + path + "' (" + why + ")";
    return false;
  }
  return true;
}

bool Session::writeScreenshot(const std::string& path, std::string& error) {
  std::string why = "nothing draws this run";
  if (!render_ || !writeOutput(path,
                               [&](const std::string& to, std::string& w) {
                                 if (render_->saveScreenshot(to)) return true;
                                 w = render_->screenshotError();
                                 if (w.empty()) w = "the frame could not be read back";
                                 return false;
                               },
                               why)) {
    error = "cannot write the screenshot '" + path + "' (" + why + ")";
    return false;
  }
  return true;
}

}  // namespace ss::app
