#include "frontend/TournamentLobbyScreen.h"

#include <memory>

#include "frontend/TournamentGameController.h"
#include "platform/tournament/TournamentService.h"
#include "presentation/Audio.h"
#include "state/StoreKeys.h"

namespace ss {

void TournamentLobbyScreen::awake() {
  Time::setTimeScale(1);
  if (VoMusicPlayer* music = VoMusicPlayer::instance.get()) music->UnMuteMainMusic();
  const auto& subs = TournamentService::submissions();
  std::string last = "-";
  std::string status = "No matches played yet";
  if (!subs.empty()) {
    const auto& s = subs.back();
    switch (s.kind) {
      case TournamentService::Submission::Kind::Submitted:
        last = std::to_string(s.score);
        status = "Score submitted";
        break;
      case TournamentService::Submission::Kind::ResultsShown:
        last = std::to_string(s.score);
        status = "Result recorded";
        break;
      case TournamentService::Submission::Kind::Aborted:
        last = "-";
        status = "Match abandoned";
        break;
    }
  }
  if (UiText* t = lastScoreText.get()) t->text = last;
  if (UiText* t = statusText.get()) t->text = status;
}

void TournamentLobbyScreen::PlayMatch() {
  // The store says "tournament match" before the match begins, so that the
  // match's record starts from the store the kitchen will read.
  PrefsStore& store = Engine::get().store();
  store.setString(keys::kGameMode, keys::kModeChallenge);
  store.setInt(keys::kIsTutorial, 0);
  TournamentService::startMatch();
  // No receiver was registered (the lobby was opened by a match's hand-back
  // in a run that never went through the menu): begin the match ourselves.
  if (Engine::get().pendingScene().empty()) Engine::get().loadScene("Game");
}

void TournamentLobbyScreen::Back() {
  TournamentService::exitLobby();
  // Opened without a receiver (a match that handed back on its own), the
  // lobby must still lead somewhere.
  if (Engine::get().pendingScene().empty()) Engine::get().loadScene("Menu");
}

}  // namespace ss
