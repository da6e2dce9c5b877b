// The tournament service's own screen, as this build stands it in: start a
// match, go back, and see the last result the service recorded.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class TournamentLobbyScreen : public ComponentT<TournamentLobbyScreen> {
 public:
  static constexpr const char* kTypeName = "TournamentLobbyScreen";
  Ref<UiText> lastScoreText;
  Ref<UiText> statusText;

  void awake() override;
  void PlayMatch();
  void Back();
};

}  // namespace ss
