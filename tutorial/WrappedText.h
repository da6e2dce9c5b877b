// Shows a label's text on up to two lines that fit a width: the interface
// draws one line per label, and the tutorial's sentences are longer than its
// panel is wide. The source label keeps the whole text (it is what the
// tutorial writes) and is not drawn itself.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class WrappedText : public ComponentT<WrappedText> {
 public:
  static constexpr const char* kTypeName = "WrappedText";
  struct Settings {
    Ref<UiText> source;
    Ref<UiText> firstLine, secondLine;
    float maxWidth = 700;      // canvas units
    float lineSpacing = 1.2f;  // distance between the lines' centres, in font sizes
  };
  Settings settings;

  void awake() override;
  void lateUpdate() override;
  void dump(nlohmann::json& out) const override;

 private:
  void layout(const UiText& src);
  std::string shown_;
  bool laidOut_ = false;
};

}  // namespace ss
