// Splits a label's text at the space that balances the two lines best, and
// shrinks both when even the balanced lines are too wide.
#include "tutorial/WrappedText.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "screenkit/ArtKit.h"

namespace ss {

// Lays the text out right away, so the two lines are filled before the first lateUpdate.
void WrappedText::awake() {
  if (UiText* src = settings.source.get()) {
    src->setEnabled(false);
    layout(*src);
  }
}

// Only a changed text triggers a new layout, not a changed size or colour. While a line label is
// missing, layout returns before setting laidOut_, so it is tried again each frame.
void WrappedText::lateUpdate() {
  if (UiText* src = settings.source.get(); src && (!laidOut_ || src->text != shown_)) layout(*src);
}

void WrappedText::layout(const UiText& src) {
  UiText* a = settings.firstLine.get();
  UiText* b = settings.secondLine.get();
  if (!a || !b) return;
  shown_ = src.text;
  laidOut_ = true;
  const float size = src.fontSize;
  std::string first = src.text, second;
  float widest = art::textWidth(first, size);
  if (widest > settings.maxWidth) {
    // Tries each space as the break and drops that space. The strict comparison keeps the earliest
    // of equal splits; text without a space stays on the first line.
    for (size_t i = src.text.find(' '); i != std::string::npos; i = src.text.find(' ', i + 1)) {
      const std::string left = src.text.substr(0, i), right = src.text.substr(i + 1);
      const float w = std::max(art::textWidth(left, size), art::textWidth(right, size));
      if (w < widest) {
        widest = w;
        first = left;
        second = right;
      }
    }
  }
  // Shrinks in proportion: 840 wide at size 40 with a limit of 700 gives about 33.3.
  const float fitted = widest > settings.maxWidth ? size * settings.maxWidth / widest : size;
  for (UiText* line : {a, b}) {
    line->fontSize = fitted;
    // Still readable only down to the source's own smallest size.
    line->minFontSize = src.minFontSize > 0 ? src.minFontSize : size * UiText::kDefaultMinScale;
    line->textColor = src.textColor;
    line->outlineWidth = src.outlineWidth;
    line->outlineColor = src.outlineColor;
    line->align = src.align;
  }
  a->text = first;
  b->text = second;
  // Size 40 with spacing 1.2 puts the lines at +24 and -24, 48 apart; a single line sits at 0.
  const float half = second.empty() ? 0 : fitted * settings.lineSpacing / 2;
  if (auto* rt = a->gameObject().getComponent<RectTransform>()) rt->anchoredPosition.y = half;
  if (auto* rt = b->gameObject().getComponent<RectTransform>()) rt->anchoredPosition.y = -half;
}

void WrappedText::dump(nlohmann::json& out) const {
  if (const UiText* a = settings.firstLine.get()) out["firstLine"] = a->text;
  if (const UiText* b = settings.secondLine.get()) out["secondLine"] = b->text;
}

}  // namespace ss
