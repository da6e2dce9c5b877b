// A card shown over a screen that takes every tap until it closes: the
// settings card, a question ("Quit the game?"), a "coming next" note. While
// one is open the screen behind it (3D buttons, the kitchen) takes no taps,
// and the platform's back key closes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class ModalCard : public ComponentT<ModalCard> {
 public:
  static constexpr const char* kTypeName = "ModalCard";
  struct Settings {
    Ref<UiText> title;  // may be absent
    Ref<UiText> body;   // may be absent
    // Called when the card opens and when it closes (a switch re-reads its key, say).
    std::vector<std::function<void()>> onOpen;
    std::vector<std::function<void()>> onClose;
  };
  Settings settings;

  void open();
  void open(const std::string& titleText, const std::string& bodyText);
  // The card goes at the end of the frame: the tap that closed it (taken by
  // the interface first) must not also reach what lies behind it.
  void close();
  bool isOpen() const { return gameObject().activeSelf() && !closing_; }
  void lateUpdate() override;
  void dump(nlohmann::json& out) const override;

  // Whether a card takes this frame's taps in a scene (one is open, or closed
  // during this frame).
  static bool anyOpen(const Scene& scene);
  // Closes the scene's card opened last; false when none was open.
  static bool closeTop(const Scene& scene);

 private:
  int openedAt_ = 0;  // the frame it opened in, for closeTop
  bool closing_ = false;
};

}  // namespace ss
