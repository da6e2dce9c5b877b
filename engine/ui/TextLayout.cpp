#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace ss {

namespace {

constexpr float kSlack = 0.01f;   // pixels: rounding never counts as overflow
constexpr float kStep = 0.97f;    // each try is this much smaller than the last

class Fitter {
 public:
  Fitter(const TextFitAsk& ask, const InkMeasure& ink) : ask_(ask), ink_(ink) {}

  TextStyle style(float px) const {
    const float outline = ask_.pixelHeight > 0 ? ask_.outlineWidth * px / ask_.pixelHeight : 0;
    return {px, outline, ask_.outlineColor};
  }
  float width(const std::string& line, float px) const { return line.empty() ? 0 : ink_(line, style(px)).x * ask_.squeeze; }
  float lineHeight(float px) const { return ink_("Ag", style(px)).y; }
  bool wide(float w) const { return ask_.boxW > 0 && w > ask_.boxW + kSlack; }

  bool linesFit(const std::vector<std::string>& lines, float px) const {
    for (const std::string& l : lines)
      if (wide(width(l, px))) return false;
    if (lines.size() < 2 || ask_.boxH <= 0) return true;
    const float block = static_cast<float>(lines.size() - 1) * ask_.lineSpacing * px + lineHeight(px);
    return block <= ask_.boxH + kSlack;
  }

  // Greedy breaking at spaces, each paragraph on lines of at most `room` pixels.
  std::vector<std::string> breakLines(float px, float room) const {
    std::vector<std::string> out;
    for (const std::string& para : paragraphs()) {
      std::string line;
      size_t at = 0;
      while (at <= para.size()) {
        size_t end = para.find(' ', at);
        if (end == std::string::npos) end = para.size();
        const std::string word = para.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (!line.empty() && width(joined, px) > room + kSlack) {
          out.push_back(line);
          line = word;
        } else {
          line = joined;
        }
      }
      out.push_back(line);
    }
    return out;
  }

  // As few lines as the room allows, then as even as that many lines can be.
  std::vector<std::string> wrap(float px) const {
    const float room = ask_.boxW > 0 ? ask_.boxW : 1e9f;
    std::vector<std::string> lines = breakLines(px, room);
    if (lines.size() < 2) return lines;
    float lo = 0, hi = 0;
    for (const std::string& l : lines) hi = std::max(hi, width(l, px));
    for (int i = 0; i < 12 && hi - lo > 0.5f; ++i) {
      const float mid = (lo + hi) / 2;
      std::vector<std::string> tried = breakLines(px, mid);
      if (tried.size() <= lines.size()) {
        hi = mid;
      } else {
        lo = mid;
      }
    }
    std::vector<std::string> even = breakLines(px, hi);
    return even.size() <= lines.size() ? even : lines;
  }

  std::vector<std::string> paragraphs() const {
    std::vector<std::string> out;
    std::string_view t = ask_.text;
    for (size_t nl = t.find('\n'); nl != std::string_view::npos; nl = t.find('\n')) {
      out.emplace_back(t.substr(0, nl));
      t.remove_prefix(nl + 1);
    }
    out.emplace_back(t);
    return out;
  }

  FittedText result(std::vector<std::string> lines, float px) const {
    FittedText f;
    f.lines = std::move(lines);
    f.pixelHeight = px;
    f.outlineWidth = px == ask_.pixelHeight ? ask_.outlineWidth : style(px).outlineWidth;
    f.lineStep = ask_.lineSpacing * px;
    f.tooSmall = px < ask_.minPixelHeight - kSlack;
    return f;
  }

  // The largest size from `px` down at which one line fits the width.
  float shrinkOneLine(const std::string& line, float px) const {
    const float w = width(line, px);
    if (!wide(w)) return px;
    // Ink grows with the size, a little less than in proportion (whole-pixel
    // rasters, the outline): start from the proportional guess, step down.
    float p = std::min(px, px * ask_.boxW / std::max(w, 1e-3f));
    while (p > 1 && wide(width(line, p))) p *= kStep;
    return std::max(p, 1.f);
  }

  FittedText fit() const {
    const float px = ask_.pixelHeight;
    const float least = std::max(1.f, std::min(ask_.minPixelHeight, px));
    std::vector<std::string> asGiven = paragraphs();
    if (linesFit(asGiven, px)) return result(std::move(asGiven), px);
    if (ask_.fit == TextFit::ShrinkThenWrap && asGiven.size() == 1) {
      const float p = shrinkOneLine(asGiven[0], px);
      if (p >= least - kSlack) return result(std::move(asGiven), p);
    }
    // More lines, from the designed size down; past the smallest readable
    // size only when nothing else fits.
    for (float p = px; p > 1; p *= kStep) {
      std::vector<std::string> lines = wrap(p);
      if (linesFit(lines, p)) return result(std::move(lines), p);
    }
    return result(wrap(1), 1);
  }

 private:
  const TextFitAsk& ask_;
  const InkMeasure& ink_;
};

}  // namespace

FittedText fitText(const TextFitAsk& ask, const InkMeasure& ink) { return Fitter(ask, ink).fit(); }

}  // namespace ss
