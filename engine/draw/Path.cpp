// Path building, shape factories and curve flattening.
#include "engine/draw/Path.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/DetMath.h"

namespace ss::draw {
namespace {

// Control-handle length for a cubic approximating a quarter circle.
constexpr float kKappa = 0.5522847498f;
// Upper bound on the pieces flatten cuts one curve into.
constexpr int kMaxCurveSegments = 512;

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Cutting a curve into n equal parameter steps shrinks its gap from the chords by n squared, so n
// is the square root of the ratio, rounded up. A deviation of 2.25 with tolerance 0.25 gives
// sqrt(9) = 3 pieces.
int segmentsFor(float deviation, float tolerance) {
  // The negated comparison also sends a NaN deviation to a single piece.
  if (!(deviation > tolerance)) return 1;
  const float n = std::ceil(std::sqrt(deviation / tolerance));
  return std::clamp(static_cast<int>(n), 1, kMaxCurveSegments);
}

}  // namespace

// Lets drawing calls follow close() or come first on a fresh path: a Move to current_ is inserted,
// which after close() is the start of the sub-path just closed.
void Path::ensureStarted() {
  if (!open_) moveTo(current_.x, current_.y);
}

Path& Path::moveTo(float x, float y) {
  // Move and Line store one point, Quad two, Cubic three and Close none. addPath and flatten step
  // through points_ by these counts, so each verb must be pushed with exactly its own points.
  verbs_.push_back(Verb::Move);
  points_.push_back({x, y});
  start_ = current_ = {x, y};
  open_ = true;
  return *this;
}

Path& Path::lineTo(float x, float y) {
  ensureStarted();
  verbs_.push_back(Verb::Line);
  points_.push_back({x, y});
  current_ = {x, y};
  return *this;
}

Path& Path::quadTo(float cx, float cy, float x, float y) {
  ensureStarted();
  verbs_.push_back(Verb::Quad);
  points_.push_back({cx, cy});
  points_.push_back({x, y});
  current_ = {x, y};
  return *this;
}

Path& Path::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
  ensureStarted();
  verbs_.push_back(Verb::Cubic);
  points_.push_back({c1x, c1y});
  points_.push_back({c2x, c2y});
  points_.push_back({x, y});
  current_ = {x, y};
  return *this;
}

// Cuts the sweep into equal pieces of about a quarter turn at most and appends one cubic for each.
// A negative sweep runs backwards, which ringSector uses for its inner edge.
Path& Path::arc(float cx, float cy, float rx, float ry, float a0, float a1) {
  // More than a full turn only overlaps itself.
  if (double(a1) - a0 > 2 * kPi) a1 = float(a0 + 2 * kPi);
  if (double(a0) - a1 > 2 * kPi) a1 = float(a0 - 2 * kPi);
  const double sweep = double(a1) - a0;
  const auto at = [&](double t) {
    return Vec2{cx + rx * float(detCos(t)), cy + ry * float(detSin(t))};
  };
  const Vec2 first = at(a0);
  if (open_) {
    lineTo(first.x, first.y);
  } else {
    moveTo(first.x, first.y);
  }
  // The start point is already on the path, so a zero sweep needs no curve.
  if (sweep == 0.0) return *this;
  // A sweep of 2 radians is 1.27 quarter turns, so it gets 2 pieces. The small subtraction stops
  // an excess below 1e-9 from adding another piece.
  const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 2) - 1e-9)));
  const double step = sweep / n;
  // Handle length for a unit circle, 4/3 * tan(step / 4). It takes the sign of step, so the
  // handles flip for backward arcs; for a quarter turn it is about 0.5523, the same as kKappa.
  const double k = 4.0 / 3.0 * (detSin(step / 4) / detCos(step / 4));
  for (int i = 0; i < n; ++i) {
    const double t0 = a0 + step * i;
    // The last piece ends at a1 itself, so rounding in step * n cannot move the end of the arc.
    const double t1 = (i + 1 == n) ? double(a1) : a0 + step * (i + 1);
    const double c0 = detCos(t0), s0 = detSin(t0), c1 = detCos(t1), s1 = detSin(t1);
    // The handles lie along the tangents: forward from t0 in direction (-sin, cos), and backward
    // from t1. Scaling by rx and ry afterwards turns the circle into an ellipse.
    cubicTo(cx + rx * float(c0 - k * s0), cy + ry * float(s0 + k * c0),
            cx + rx * float(c1 + k * s1), cy + ry * float(s1 - k * c1),
            cx + rx * float(c1), cy + ry * float(s1));
  }
  return *this;
}

// Does nothing when no sub-path is in progress, so a second call adds no second Close.
Path& Path::close() {
  if (open_) {
    verbs_.push_back(Verb::Close);
    open_ = false;
    current_ = start_;
  }
  return *this;
}

// Replays the verbs through the ordinary builder calls, so start_, current_ and open_ end up as if
// the mapped shape had been drawn here. The other path must be a different object, because its
// vectors are read while this one's grow.
Path& Path::addPath(const Path& other, const Matrix& m) {
  size_t pi = 0;
  for (const Verb v : other.verbs_) {
    switch (v) {
      case Verb::Move: {
        const Vec2 p = m.apply(other.points_[pi++]);
        moveTo(p.x, p.y);
        break;
      }
      case Verb::Line: {
        const Vec2 p = m.apply(other.points_[pi++]);
        lineTo(p.x, p.y);
        break;
      }
      case Verb::Quad: {
        const Vec2 c = m.apply(other.points_[pi]), p = m.apply(other.points_[pi + 1]);
        pi += 2;
        quadTo(c.x, c.y, p.x, p.y);
        break;
      }
      case Verb::Cubic: {
        const Vec2 c1 = m.apply(other.points_[pi]), c2 = m.apply(other.points_[pi + 1]);
        const Vec2 p = m.apply(other.points_[pi + 2]);
        pi += 3;
        cubicTo(c1.x, c1.y, c2.x, c2.y, p.x, p.y);
        break;
      }
      case Verb::Close: close(); break;
    }
  }
  return *this;
}

Path Path::rect(float x, float y, float w, float h) {
  Path p;
  p.moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
  return p;
}

Path Path::roundedRect(float x, float y, float w, float h, float radius) {
  return roundedRect(x, y, w, h, CornerRadii{radius, radius, radius, radius});
}

// Runs clockwise from the top edge, just past the top-left corner. Negative radii count as zero,
// and a zero radius skips its cubic so that the two sides meet in a sharp corner.
Path Path::roundedRect(float x, float y, float w, float h, CornerRadii r) {
  float tl = std::max(0.0f, r.topLeft), tr = std::max(0.0f, r.topRight);
  float br = std::max(0.0f, r.bottomRight), bl = std::max(0.0f, r.bottomLeft);
  // Shrink all radii together when neighbours would overlap along a side.
  float scale = 1.0f;
  // The tightest side sets one scale for all four corners, which keeps their proportions. Radii of
  // 80 and 120 on a side of 100 give 0.5, so they become 40 and 60.
  const auto fit = [&](float side, float sum) {
    if (sum > side && sum > 0) scale = std::min(scale, side / sum);
  };
  fit(w, tl + tr);
  fit(w, bl + br);
  fit(h, tl + bl);
  fit(h, tr + br);
  tl *= scale, tr *= scale, br *= scale, bl *= scale;
  // Handles are placed by their distance from the square corner, so the fraction is what kKappa
  // leaves of the radius, about 0.448.
  const float k = 1.0f - kKappa;
  Path p;
  p.moveTo(x + tl, y);
  p.lineTo(x + w - tr, y);
  if (tr > 0) p.cubicTo(x + w - tr * k, y, x + w, y + tr * k, x + w, y + tr);
  p.lineTo(x + w, y + h - br);
  if (br > 0) p.cubicTo(x + w, y + h - br * k, x + w - br * k, y + h, x + w - br, y + h);
  p.lineTo(x + bl, y + h);
  if (bl > 0) p.cubicTo(x + bl * k, y + h, x, y + h - bl * k, x, y + h - bl);
  p.lineTo(x, y + tl);
  if (tl > 0) p.cubicTo(x, y + tl * k, x + tl * k, y, x + tl, y);
  p.close();
  return p;
}

Path Path::ellipse(float cx, float cy, float rx, float ry) {
  const float kx = rx * kKappa, ky = ry * kKappa;
  Path p;
  p.moveTo(cx + rx, cy);
  p.cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  p.cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  p.cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  p.cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  p.close();
  return p;
}

Path Path::polygon(std::span<const Vec2> points) {
  Path p;
  if (points.empty()) return p;
  p.moveTo(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) p.lineTo(points[i].x, points[i].y);
  p.close();
  return p;
}

// Alternates outer and inner vertices at steps of pi / points. Five points give 10 vertices, 36
// degrees apart; fewer than two give an empty path.
Path Path::star(float cx, float cy, int points, float rOuter, float rInner) {
  Path p;
  if (points < 2) return p;
  const int n = points * 2;
  for (int i = 0; i < n; ++i) {
    const double t = -kPi / 2 + kPi * i / points;
    const float r = (i % 2 == 0) ? rOuter : rInner;
    const float x = cx + r * float(detCos(t)), y = cy + r * float(detSin(t));
    if (i == 0) {
      p.moveTo(x, y);
    } else {
      p.lineTo(x, y);
    }
  }
  p.close();
  return p;
}

Path Path::ring(float cx, float cy, float rOuter, float rInner) {
  Path p = ellipse(cx, cy, rOuter, rOuter);
  // With an inner radius of zero or less there is no hole and the result is a full disc.
  if (rInner > 0) {
    const float k = rInner * kKappa;
    p.moveTo(cx + rInner, cy);
    p.cubicTo(cx + rInner, cy - k, cx + k, cy - rInner, cx, cy - rInner);
    p.cubicTo(cx - k, cy - rInner, cx - rInner, cy - k, cx - rInner, cy);
    p.cubicTo(cx - rInner, cy + k, cx - k, cy + rInner, cx, cy + rInner);
    p.cubicTo(cx + k, cy + rInner, cx + rInner, cy + k, cx + rInner, cy);
    p.close();
  }
  return p;
}

Path Path::ringSector(float cx, float cy, float rOuter, float rInner, float a0, float a1) {
  Path p;
  // Ordering the angles makes the outer arc run forwards whichever way round they were passed.
  if (a1 < a0) std::swap(a0, a1);
  p.arc(cx, cy, rOuter, a0, a1);
  if (rInner > 0) {
    // Coming back from a1 to a0 lets arc() draw one radial side as its joining line, and close()
    // supplies the other. Without an inner radius, the line to the centre makes a pie slice
    // instead.
    p.arc(cx, cy, rInner, a1, a0);
  } else {
    p.lineTo(cx, cy);
  }
  p.close();
  return p;
}

Path Path::line(float x0, float y0, float x1, float y1) {
  Path p;
  p.moveTo(x0, y0).lineTo(x1, y1);
  return p;
}

RectF Path::bounds() const {
  if (points_.empty()) return {};
  float x0 = points_[0].x, y0 = points_[0].y, x1 = x0, y1 = y0;
  for (const Vec2 p : points_) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Points are mapped before curves are measured, so the tolerance is in output units and an
// enlarged curve gets more pieces.
std::vector<Contour> Path::flatten(const Matrix& m, float tolerance) const {
  std::vector<Contour> out;
  // A zero, negative or NaN tolerance falls back to this default, which also keeps segmentsFor
  // from dividing by zero.
  const float tol = tolerance > 0 ? tolerance : 0.05f;
  size_t pi = 0;
  Vec2 last{};
  const auto pushPoint = [&](Vec2 p) {
    if (out.empty()) out.push_back({});
    out.back().points.push_back(p);
    last = p;
  };
  for (const Verb v : verbs_) {
    switch (v) {
      case Verb::Move:
        out.push_back({});
        pushPoint(m.apply(points_[pi++]));
        break;
      case Verb::Line: pushPoint(m.apply(points_[pi++])); break;
      case Verb::Quad: {
        const Vec2 p0 = last, p1 = m.apply(points_[pi]), p2 = m.apply(points_[pi + 1]);
        pi += 2;
        // A quarter of the second difference is the curve's gap from its chord at t = 0.5. Points
        // (0,0), (10,10), (20,0) give 20 * 0.25 = 5, so a tolerance of 1.25 yields 2 pieces.
        const int n = segmentsFor(length(p0 - p1 * 2 + p2) * 0.25f, tol);
        for (int i = 1; i < n; ++i) {
          const float t = float(i) / n, u = 1 - t;
          pushPoint(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
        }
        // The end point is added as it is, not evaluated at t = 1, so the next verb starts exactly
        // there.
        pushPoint(p2);
        break;
      }
      case Verb::Cubic: {
        const Vec2 p0 = last, p1 = m.apply(points_[pi]), p2 = m.apply(points_[pi + 1]);
        const Vec2 p3 = m.apply(points_[pi + 2]);
        pi += 3;
        // A cubic's second derivative is at most 6 times the larger second difference, and the
        // chord gap at most an eighth of that, hence the factor 0.75 below.
        const float dd = std::max(length(p0 - p1 * 2 + p2), length(p1 - p2 * 2 + p3));
        const int n = segmentsFor(dd * 0.75f, tol);
        for (int i = 1; i < n; ++i) {
          const float t = float(i) / n, u = 1 - t;
          pushPoint(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
        }
        pushPoint(p3);
        break;
      }
      case Verb::Close:
        if (!out.empty()) {
          out.back().closed = true;
          // front() is valid because a contour gets its first point as soon as it is created.
          last = out.back().points.front();
        }
        break;
    }
  }
  return out;
}

}  // namespace ss::draw
