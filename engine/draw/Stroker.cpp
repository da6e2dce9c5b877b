// Piecewise stroker: a quad per segment, a wedge per join and a disc or box per cap.
#include "engine/draw/Stroker.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/DetMath.h"

namespace ss::draw {
namespace {

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// A zero-length vector gives a zero vector instead of a division by zero.
Vec2 normalized(Vec2 v) {
  const float l = length(v);
  return l > 0 ? v * (1.0f / l) : Vec2{};
}

// Appends closed pieces to the caller's vector, which it holds by reference and which must outlive
// it. Pieces may overlap freely, and all of them go through emit.
class Builder {
 public:
  // The floor on tolerance keeps circleSegments and arcPoints working with a positive value.
  Builder(const StrokeStyle& style, float tolerance, std::vector<Contour>& out)
      : hw_(style.width * 0.5f), tol_(std::max(tolerance, 1e-4f)), style_(style), out_(out) {}

  void polyline(std::vector<Vec2> pts, bool closed) {
    // Drop repeated points (closed curves end where they begin).
    std::vector<Vec2> p;
    p.reserve(pts.size());
    for (const Vec2 v : pts) {
      // Distance is taken from the last point kept, so every remaining segment is long enough to
      // have a usable direction.
      if (p.empty() || length(v - p.back()) > 1e-5f) p.push_back(v);
    }
    if (closed && p.size() > 1 && length(p.front() - p.back()) <= 1e-5f) p.pop_back();
    if (p.empty()) return;
    // When all points coincide there is no direction to stroke along, so only the cap style
    // decides what appears.
    if (p.size() == 1) {
      dot(p[0]);
      return;
    }
    const size_t n = p.size();
    // A closed line has one more segment, from the last point back to the first. Three points give
    // 3 segments and 3 joins when closed, but 2 segments, 1 join and 2 caps when open.
    const size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) segment(p[i], p[(i + 1) % n]);
    if (closed) {
      for (size_t i = 0; i < n; ++i) join(p[(i + n - 1) % n], p[i], p[(i + 1) % n]);
    } else {
      for (size_t i = 1; i + 1 < n; ++i) join(p[i - 1], p[i], p[i + 1]);
      cap(p[0], normalized(p[0] - p[1]));
      cap(p[n - 1], normalized(p[n - 1] - p[n - 2]));
    }
  }

 private:
  void emit(std::vector<Vec2> pts) {
    // All pieces wind the same way so the non-zero rule unions them.
    double area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
      const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
      area += double(a.x) * b.y - double(b.x) * a.y;
    }
    // The shoelace sum is twice the signed area. Join wedges change winding with the side of the
    // turn, and a piece left reversed would cancel its overlap with others instead of adding to
    // it.
    if (area < 0) std::reverse(pts.begin(), pts.end());
    out_.push_back({std::move(pts), true});
  }

  void segment(Vec2 a, Vec2 b) {
    const Vec2 d = normalized(b - a);
    const Vec2 n{-d.y * hw_, d.x * hw_};
    emit({a + n, b + n, b - n, a - n});
  }

  int circleSegments() const {
    // An arc of angle s strays from its chord by about r * s * s / 8; this solves for s at the
    // tolerance. A half width of 10 and tolerance 0.05 give a step of 0.2, so 32 segments.
    const float step = 2.0f * std::sqrt(2.0f * tol_ / std::max(hw_, tol_));
    return std::clamp(static_cast<int>(std::ceil(2.0 * kPi / step)), 8, 256);
  }

  void disc(Vec2 c) {
    const int n = circleSegments();
    std::vector<Vec2> pts;
    pts.reserve(n);
    for (int i = 0; i < n; ++i) {
      const double t = 2.0 * kPi * i / n;
      pts.push_back({c.x + hw_ * float(detCos(t)), c.y + hw_ * float(detSin(t))});
    }
    emit(std::move(pts));
  }

  // Butt draws nothing for a single point, and the square is axis-aligned for lack of a direction.
  void dot(Vec2 c) {
    if (style_.cap == LineCap::Round) {
      disc(c);
    } else if (style_.cap == LineCap::Square) {
      emit({{c.x - hw_, c.y - hw_}, {c.x + hw_, c.y - hw_}, {c.x + hw_, c.y + hw_}, {c.x - hw_, c.y + hw_}});
    }
  }

  // `out` points away from the line, along its direction at this end.
  void cap(Vec2 p, Vec2 out) {
    // Butt needs no piece, since the segment quad already ends flush at p.
    if (style_.cap == LineCap::Round) {
      disc(p);
    } else if (style_.cap == LineCap::Square) {
      const Vec2 n{-out.y * hw_, out.x * hw_};
      const Vec2 e = p + out * hw_;
      emit({p + n, e + n, e - n, p - n});
    }
  }

  // Arc points from unit vector a to unit vector b (exclusive of a), bisecting until flat.
  void arcPoints(Vec2 c, Vec2 a, Vec2 b, std::vector<Vec2>& pts, int depth = 0) {
    const float cosT = std::clamp(dot2(a, b), -1.0f, 1.0f);
    // Gap between chord and arc, using the half-angle formula for the cosine. For a quarter turn
    // with half width 10 it is 10 * (1 - 0.707), about 2.9.
    const float sagitta = hw_ * (1.0f - std::sqrt((1.0f + cosT) * 0.5f));
    if (sagitta <= tol_ || depth > 10) {
      pts.push_back(c + b * hw_);
      return;
    }
    Vec2 m = a + b;
    // Nearly opposite vectors cancel, so their sum gives no reliable middle; a perpendicular to a,
    // on b's side, stands in.
    if (length(m) < 1e-3f) m = Vec2{-a.y, a.x} * (cross(a, b) >= 0 ? 1.0f : -1.0f);
    m = normalized(m);
    arcPoints(c, a, m, pts, depth + 1);
    arcPoints(c, m, b, pts, depth + 1);
  }
  static float dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

  // Fills only the gap on the outer side of the corner, because the segment quads already overlap
  // on the inner side.
  void join(Vec2 prev, Vec2 p, Vec2 next) {
    const Vec2 d0 = normalized(p - prev), d1 = normalized(next - p);
    const float turn = cross(d0, d1);
    const float along = dot2(d0, d1);
    if (std::fabs(turn) < 1e-6f && along > 0) return;  // straight on
    if (std::fabs(turn) < 1e-6f) {                     // full reversal
      if (style_.join == LineJoin::Round) disc(p);
      return;
    }
    // The outer side is opposite to the direction of the turn.
    const float side = turn > 0 ? -1.0f : 1.0f;
    // Unit normals towards the outer side. Going (1,0) then (0,1), turn is 1 and side is -1, so o0
    // is (0,-1) and o1 is (1,0).
    const Vec2 o0{-d0.y * side, d0.x * side}, o1{-d1.y * side, d1.x * side};
    const Vec2 a = p + o0 * hw_, b = p + o1 * hw_;
    switch (style_.join) {
      case LineJoin::Round: {
        std::vector<Vec2> pts{p, a};
        arcPoints(p, o0, o1, pts);
        emit(std::move(pts));
        return;
      }
      case LineJoin::Miter: {
        const Vec2 bis = o0 + o1;
        const float bl = length(bis);
        // 2 / bl is the tip's distance from p in half widths: about 1.41 at a right angle, growing
        // as the corner sharpens. Past the limit the join falls back to a bevel.
        if (bl > 1e-6f && 2.0f / bl <= style_.miterLimit) {
          const Vec2 m = p + bis * (2.0f * hw_ / (bl * bl));
          emit({p, a, m, b});
          return;
        }
        emit({p, a, b});
        return;
      }
      case LineJoin::Bevel: emit({p, a, b}); return;
    }
  }

  float hw_;
  float tol_;
  StrokeStyle style_;
  std::vector<Contour>& out_;
};

}  // namespace

std::vector<Contour> strokeOutline(const std::vector<Contour>& lines, const StrokeStyle& style, float tolerance) {
  std::vector<Contour> out;
  // Zero, negative and NaN widths all produce no outline.
  if (!(style.width > 0)) return out;
  Builder b(style, tolerance, out);
  for (const Contour& c : lines) b.polyline(c.points, c.closed);
  return out;
}

}  // namespace ss::draw
