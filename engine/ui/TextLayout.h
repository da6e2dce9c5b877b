// Fitting a text into its box. A label keeps its designed size while it fits
// on one line; a longer text (another language's, a larger number) first
// shrinks down to its smallest readable size, then takes more lines; a
// paragraph takes more lines first and shrinks only when they do not fit.
// Lines break at spaces and explicit line breaks, balanced so that the last
// line is not a lone word. Whatever the text, the result fits: past its
// smallest readable size it goes on shrinking, and says so.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace ss {

enum class TextFit {
  ShrinkThenWrap,  // labels, buttons, captions
  Wrap,            // paragraphs
};

struct TextFitAsk {
  std::string_view text;
  TextFit fit = TextFit::ShrinkThenWrap;
  float pixelHeight = 32;     // the designed size, in screen pixels
  float minPixelHeight = 0;   // the smallest readable size
  float outlineWidth = 0;     // at the designed size; it shrinks with the text
  Color outlineColor{0, 0, 0, 1};
  float boxW = 0, boxH = 0;   // the room, in screen pixels; 0: no limit on that axis
  float squeeze = 1;          // drawn width per measured width (a non-uniform scale)
  float lineSpacing = 1.15f;  // between the centres of two lines, in pixel heights

  bool operator==(const TextFitAsk&) const = default;
};

struct FittedText {
  std::vector<std::string> lines;
  float pixelHeight = 0;
  float outlineWidth = 0;
  float lineStep = 0;  // pixels between the centres of two lines
  bool tooSmall = false;
};

// The ink of one line of text in a style, in pixels (RenderBackend::measureInk).
using InkMeasure = std::function<Vec2(const std::string&, const TextStyle&)>;

FittedText fitText(const TextFitAsk& ask, const InkMeasure& ink);

}  // namespace ss
