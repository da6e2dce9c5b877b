// The walk mirrors stb_truetype 1.26's own reads: where it computes an
// address from the file, the same address is computed here and checked.
#include "engine/draw/FontCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace ss::draw {
namespace {

// Where a table is; stb_truetype takes a table at offset 0 for a missing one.
struct Table {
  // Held in 64 bits although the file stores 32, so adding offsets and lengths cannot wrap before
  // the sum is compared.
  std::uint64_t off = 0, len = 0;
  bool present() const { return off != 0; }
};

// Unchecked big-endian reads over memory it does not own. A caller must have proved the range
// first, and the bytes must outlive this object and each View built on it.
class Bytes {
 public:
  Bytes(const unsigned char* d, std::size_t n) : d_(d), n_(n) {}
  std::size_t size() const { return n_; }
  std::uint16_t u16(std::uint64_t at) const { return static_cast<std::uint16_t>(d_[at] << 8 | d_[at + 1]); }
  std::int16_t s16(std::uint64_t at) const { return static_cast<std::int16_t>(u16(at)); }
  std::uint32_t u32(std::uint64_t at) const {
    return static_cast<std::uint32_t>(d_[at]) << 24 | static_cast<std::uint32_t>(d_[at + 1]) << 16 |
           static_cast<std::uint32_t>(d_[at + 2]) << 8 | d_[at + 3];
  }
  const unsigned char* at(std::uint64_t off) const { return d_ + off; }

 private:
  const unsigned char* d_;
  std::size_t n_;
};

// A view of one table: reads relative to its start, each checked against its length.
class View {
 public:
  View(const Bytes& b, Table t) : b_(b), t_(t) {}
  // Subtracting instead of adding keeps a huge rel or n from wrapping. With len 10, has(8, 2)
  // passes and has(8, 3) fails; rel 12 fails on the first test, before len - rel could underflow.
  bool has(std::uint64_t rel, std::uint64_t n) const { return rel <= t_.len && n <= t_.len - rel; }
  // The readers here do not test the range themselves: has must already have accepted it. A range
  // inside the table is also inside the file, because checkDirectory tested each table's extent.
  std::uint8_t u8(std::uint64_t rel) const { return *b_.at(t_.off + rel); }
  std::uint16_t u16(std::uint64_t rel) const { return b_.u16(t_.off + rel); }
  std::int16_t s16(std::uint64_t rel) const { return b_.s16(t_.off + rel); }
  std::uint32_t u32(std::uint64_t rel) const { return b_.u32(t_.off + rel); }
  std::uint64_t len() const { return t_.len; }

 private:
  // A reference, so the Bytes object must outlive the View.
  const Bytes& b_;
  Table t_;
};

using Why = std::optional<std::string>;

// An engaged result means rejection and nullopt means the check passed, which is why callers write
// "if (auto why = ...) return why".
Why fail(std::string why) { return why; }

// The first record of a tag, as stb_truetype's table search finds it.
Table findTable(const Bytes& b, const char* tag) {
  // Reads the directory without bounds tests, so checkDirectory must have passed first. If a tag
  // occurs twice, the earlier record wins.
  const std::uint16_t n = b.u16(4);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint64_t rec = 12 + 16ull * i;
    if (std::memcmp(b.at(rec), tag, 4) == 0) return {b.u32(rec + 8), b.u32(rec + 12)};
  }
  // Offset 0 is what present() reports as missing.
  return {};
}

Why checkDirectory(const Bytes& b) {
  // The tag comparisons and the table count below read from these first 12 bytes.
  if (b.size() < 12) return fail("too short for a font");
  const unsigned char* tag = b.at(0);
  const bool trueType = (tag[0] == 0 && tag[1] == 1 && tag[2] == 0 && tag[3] == 0) || std::memcmp(tag, "true", 4) == 0;
  if (std::memcmp(tag, "OTTO", 4) == 0) return fail("it has PostScript outlines; only TrueType outlines are drawn");
  if (std::memcmp(tag, "ttcf", 4) == 0) return fail("it is a font collection; give one font file");
  if (!trueType) return fail("it is not a TrueType font");
  const std::uint16_t n = b.u16(4);
  // Records are 16 bytes each after a 12-byte header, so 10 tables need 172 bytes. This must
  // precede the loop, which reads them unchecked.
  if (12 + 16ull * n > b.size()) return fail("its table directory runs past the end of the file");
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint64_t rec = 12 + 16ull * i;
    const std::uint64_t off = b.u32(rec + 8), len = b.u32(rec + 12);
    // Tests each record, including tables that are not used later. In a file of 1000 bytes, offset
    // 900 with length 100 passes and length 101 fails.
    if (off > b.size() || len > b.size() - off) {
      std::string name(reinterpret_cast<const char*>(b.at(rec)), 4);
      // The tag comes from the file, so control and non-ASCII bytes are replaced before it goes
      // into a message.
      for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
      return fail("its '" + name + "' table runs past the end of the file");
    }
  }
  return std::nullopt;
}

// cmap format 4, looked up for every code point the way stb_truetype does,
// each read checked against the cmap table.
Why checkSegmentMap(const View& cmap, std::uint32_t sub) {
  if (!cmap.has(sub, 14)) return fail("its character map is cut short");
  const std::uint32_t indexMap = sub;
  // The file stores this count, the search range and the range shift doubled, as byte distances;
  // halving turns them into numbers of entries.
  const std::uint16_t segcount = cmap.u16(indexMap + 6) >> 1;
  const std::uint16_t searchRange0 = cmap.u16(indexMap + 8) >> 1;
  const std::uint16_t entrySelector0 = cmap.u16(indexMap + 10);
  const std::uint16_t rangeShift = cmap.u16(indexMap + 12) >> 1;
  const std::uint32_t endCount = indexMap + 14;
  // The header a font tool writes makes the search stay within the segments:
  // then the arrays and each segment's glyph range are all there is to check.
  std::uint32_t p = 1, log = 0;
  while (segcount > 0 && p * 2 <= segcount) p *= 2, ++log;
  // For 39 segments, p is 32, log is 5 and rangeShift must be 7. The search can then skip at most
  // 7 entries and add 16+8+4+2+1 = 31 more, ending at item 38, the last segment.
  if (segcount > 0 && searchRange0 == p && entrySelector0 == log && rangeShift == segcount - p) {
    // Four arrays of two-byte entries (end, start, delta, offset) plus two bytes of padding after
    // the end codes.
    if (!cmap.has(indexMap + 14, 2 + 8ull * segcount)) return fail("its character map is cut short");
    for (std::uint32_t item = 0; item < segcount; ++item) {
      const std::uint16_t start = cmap.u16(indexMap + 14 + segcount * 2u + 2 + 2u * item);
      const std::uint16_t last = cmap.u16(endCount + 2u * item);
      const std::uint16_t offset = cmap.u16(indexMap + 14 + segcount * 6u + 2 + 2u * item);
      // A zero offset takes the glyph from the delta array, which the length test above already
      // covers, and a segment whose start is past its end matches no code.
      if (offset == 0 || start > last) continue;
      // The offset counts from the position of its own entry, and the address grows with the code,
      // so testing the last code covers the whole segment. For codes 65 to 90 with offset 20, the
      // farthest read begins 20 + 25 * 2 = 70 bytes past that entry.
      const std::uint64_t at = std::uint64_t{offset} + (last - start) * 2u + indexMap + 14 + segcount * 6u + 2 + 2u * item;
      if (!cmap.has(at, 2)) return fail("its character map points outside itself");
    }
    return std::nullopt;
  }
  // Any other header: every code point is looked up as stb_truetype would.
  bool ok = true;
  // A read outside the table yields 0 and clears ok for good. The loops test ok, so the made-up 0
  // never leads to acceptance.
  auto read = [&](std::uint64_t rel) -> std::uint16_t {
    if (!cmap.has(rel, 2)) {
      ok = false;
      return 0;
    }
    return cmap.u16(rel);
  };
  // This format maps 16-bit codes only, so 65536 lookups cover every input that can reach its
  // arrays.
  for (std::uint32_t cp = 0; cp <= 0xffff && ok; ++cp) {
    std::uint32_t search = endCount;
    if (cp >= read(search + rangeShift * 2u)) search += rangeShift * 2u;
    // Steps back one entry so that a probe with step 1 lands on the first candidate; the += 2
    // after the loop undoes it.
    search -= 2;
    std::uint16_t searchRange = searchRange0;
    // Past sixteen halvings the step is 0: every further round reads the same place.
    for (std::uint32_t round = 0; round < std::min<std::uint32_t>(entrySelector0, 17) && ok; ++round) {
      searchRange >>= 1;
      const std::uint16_t end = read(search + searchRange * 2u);
      if (cp > end) search += searchRange * 2u;
    }
    search += 2;
    const auto item = static_cast<std::uint16_t>((search - endCount) >> 1);
    const std::uint16_t start = read(indexMap + 14 + segcount * 2u + 2 + 2u * item);
    const std::uint16_t last = read(endCount + 2u * item);
    if (!ok) break;
    // No segment holds this code, so the lookup ends without touching the offset or glyph arrays.
    if (cp < start || cp > last) continue;
    const std::uint16_t offset = read(indexMap + 14 + segcount * 6u + 2 + 2u * item);
    if (offset == 0) read(indexMap + 14 + segcount * 4u + 2 + 2u * item);
    else read(std::uint64_t{offset} + (cp - start) * 2u + indexMap + 14 + segcount * 6u + 2 + 2u * item);
  }
  if (!ok) return fail("its character map points outside itself");
  return std::nullopt;
}

Why checkCmap(const Bytes& b, Table t) {
  const View cmap(b, t);
  if (!cmap.has(0, 4)) return fail("its character map is cut short");
  const std::uint16_t n = cmap.u16(2);
  // Encoding records take 8 bytes each after the 4-byte header.
  if (!cmap.has(4, 8ull * n)) return fail("its character map is cut short");
  // The last record of an encoding stb_truetype understands is the one it uses.
  std::optional<std::uint32_t> chosen;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t rec = 4 + 8 * i;
    const std::uint16_t platform = cmap.u16(rec), encoding = cmap.u16(rec + 2);
    if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0) chosen = cmap.u32(rec + 4);
  }
  if (!chosen) return fail("it has no Unicode character map");
  const std::uint32_t sub = *chosen;
  // Only the two-byte format number is proved readable here; each case below tests the rest of its
  // own layout.
  if (!cmap.has(sub, 2)) return fail("its character map points outside itself");
  switch (cmap.u16(sub)) {
    case 0: {
      if (!cmap.has(sub, 4)) return fail("its character map is cut short");
      const std::uint16_t bytes = cmap.u16(sub + 2);
      // The stored length includes a 6-byte header: 262 means 256 one-byte entries, the last at
      // offset 261. The minimum of 6 keeps the header covered when the stored length is smaller.
      if (!cmap.has(sub, std::max<std::uint32_t>(bytes, 6))) return fail("its character map is cut short");
      return std::nullopt;
    }
    case 6: {
      if (!cmap.has(sub, 10) || !cmap.has(sub + 10, 2ull * cmap.u16(sub + 8))) return fail("its character map is cut short");
      return std::nullopt;
    }
    case 4: return checkSegmentMap(cmap, sub);
    case 12:
    case 13: {
      // The group count is a full 32-bit value, so the product with 12 is taken in 64 bits; in 32
      // bits a large count could wrap to a small size and pass.
      if (!cmap.has(sub, 16) || !cmap.has(sub + 16, 12ull * cmap.u32(sub + 12)))
        return fail("its character map is cut short");
      return std::nullopt;
    }
    default: return fail("its character map has a layout that is not supported");
  }
}

// Filled by checkGlyphs and read by checkCompoundNesting. The vectors are indexed by glyph number,
// so parts and points must have count entries.
struct Glyphs {
  std::uint32_t count = 0;
  std::vector<std::uint64_t> start, end;  // within glyf
  std::vector<std::vector<std::uint16_t>> parts;  // components of compound glyphs
  std::vector<std::uint64_t> points;              // vertex bound of simple glyphs
};

// Requires contours above 0, since the point count is read from the last contour's end index. g is
// the glyph's start in the table, while p and len are relative to the glyph.
Why checkSimpleGlyph(const View& glyf, std::uint64_t g, std::uint64_t len, std::int16_t contours,
                     std::uint64_t& vertexBound) {
  const std::uint64_t nc = static_cast<std::uint64_t>(contours);
  // Ten header bytes, two per contour end index and two for the instruction length.
  if (len < 10 + 2 * nc + 2) return fail("a glyph is cut short");
  const std::uint16_t ins = glyf.u16(g + 10 + 2 * nc);
  std::uint64_t p = 10 + 2 * nc + 2 + ins;
  if (p > len) return fail("a glyph is cut short");
  // End indexes count from 0, so a last index of 41 means 42 points.
  const std::uint32_t n = 1u + glyf.u16(g + 10 + 2 * nc - 2);
  std::uint8_t flag = 0, repeat = 0;
  std::uint64_t coordinates = 0;  // bytes of x and y values the flags ask for
  for (std::uint32_t i = 0; i < n; ++i) {
    if (repeat == 0) {
      if (p + 1 > len) return fail("a glyph is cut short");
      flag = glyf.u8(g + p++);
      // The next byte says how many further points reuse this flag: a repeat byte of 3 makes two
      // stored bytes serve four points.
      if (flag & 8) {
        if (p + 1 > len) return fail("a glyph is cut short");
        repeat = glyf.u8(g + p++);
      }
    } else {
      --repeat;
    }
    // For each axis, the short bit means one byte; otherwise the "same" bit means none, and
    // neither bit means two. Flag 0x12 asks for one x byte and two y bytes, three in all.
    coordinates += ((flag & 2) ? 1 : ((flag & 16) ? 0 : 2)) + ((flag & 4) ? 1 : ((flag & 32) ? 0 : 2));
  }
  p += coordinates;
  if (p > len) return fail("a glyph is cut short");
  // The same loose bound that stb_truetype uses to size its vertex array: the points plus two
  // extra per contour.
  vertexBound = n + 2 * nc;
  return std::nullopt;
}

// Collects the part numbers without comparing them with the glyph count; checkCompoundNesting does
// that. Each round moves p at least 6 bytes and is tested against len, so the loop ends even if
// every record claims a successor.
Why checkCompoundGlyph(const View& glyf, std::uint64_t g, std::uint64_t len, std::vector<std::uint16_t>& parts) {
  std::uint64_t p = 10;
  for (bool more = true; more;) {
    if (p + 4 > len) return fail("a compound glyph is cut short");
    const std::uint16_t flags = glyf.u16(g + p);
    parts.push_back(glyf.u16(g + p + 2));
    p += 4;
    if (!(flags & 2)) return fail("a compound glyph places its parts by points, which is not supported");
    // Offsets are two words or two bytes, then come 2, 4 or 8 bytes for one scale, two scales or a
    // 2x2 matrix. Flags 0x0B give 4 + 4 + 2 = 10 bytes and end the list; 0x23 gives 8 bytes and
    // continues.
    p += (flags & 1) ? 4 : 2;
    if (flags & (1 << 3)) p += 2;
    else if (flags & (1 << 6)) p += 4;
    else if (flags & (1 << 7)) p += 8;
    if (p > len) return fail("a compound glyph is cut short");
    more = flags & (1 << 5);
  }
  return std::nullopt;
}

// Compound glyphs are drawn by recursion, each part's points copied: no part may
// contain itself, the nesting stays shallow, and no glyph grows without bound.
Why checkCompoundNesting(const Glyphs& gl) {
  constexpr std::uint64_t kMaxVertices = 1u << 20;
  constexpr int kMaxDepth = 16;
  std::vector<std::uint64_t> total(gl.count, 0);
  std::vector<std::uint8_t> state(gl.count, 0);  // 0 new, 1 on the path, 2 done
  struct Frame {
    std::uint32_t glyph;
    std::size_t next;
  };
  for (std::uint32_t root = 0; root < gl.count; ++root) {
    if (state[root] == 2) continue;
    // A depth-first walk with its own stack. A glyph's total is settled only after those of its
    // parts, so shared parts are summed once and reused.
    std::vector<Frame> path{{root, 0}};
    state[root] = 1;
    while (!path.empty()) {
      Frame& f = path.back();
      const auto& parts = gl.parts[f.glyph];
      if (f.next < parts.size()) {
        // next advances before the descent, so the walk resumes at the following part when this
        // one is popped.
        const std::uint16_t part = parts[f.next++];
        if (part >= gl.count) continue;  // stb_truetype skips such a part
        // State 1 means the part is still open on the current path, so reaching it again closes a
        // cycle. A part merely used twice is in state 2 by then and is accepted.
        if (state[part] == 1) return fail("a compound glyph contains itself");
        if (state[part] == 0) {
          if (path.size() >= kMaxDepth) return fail("its compound glyphs nest too deep");
          state[part] = 1;
          // This may reallocate path and leave f dangling, so nothing may use f between here and
          // the next round.
          path.push_back({part, 0});
        }
        continue;
      }
      // A part counts once per use: a compound glyph using a 40-vertex part twice totals 80.
      // Capping the sum one above the limit prevents overflow yet still fails the test below.
      std::uint64_t sum = gl.points[f.glyph];
      for (std::uint16_t part : parts)
        if (part < gl.count) sum = std::min(kMaxVertices + 1, sum + total[part]);
      if (sum > kMaxVertices) return fail("a glyph has too many points");
      total[f.glyph] = sum;
      state[f.glyph] = 2;
      path.pop_back();
    }
  }
  return std::nullopt;
}

Why checkGlyphs(const Bytes& b, Table loca, Table glyf, std::uint32_t numGlyphs, bool longOffsets) {
  const View lv(b, loca), gv(b, glyf);
  const std::uint64_t entry = longOffsets ? 4 : 2;
  // One entry more than there are glyphs, because glyph i ends where entry i + 1 begins.
  if (!lv.has(0, (std::uint64_t{numGlyphs} + 1) * entry)) return fail("its glyph index is cut short");
  Glyphs gl;
  gl.count = numGlyphs;
  gl.parts.resize(numGlyphs);
  gl.points.assign(numGlyphs, 0);
  for (std::uint32_t i = 0; i < numGlyphs; ++i) {
    // Short entries hold half the byte offset: a stored 100 means byte 200.
    const std::uint64_t g1 = longOffsets ? lv.u32(4ull * i) : 2ull * lv.u16(2ull * i);
    const std::uint64_t g2 = longOffsets ? lv.u32(4ull * i + 4) : 2ull * lv.u16(2ull * i + 2);
    if (g1 == g2) continue;  // an empty glyph: nothing is read
    if (g1 > g2 || g2 > glyf.len) return fail("a glyph lies outside the glyph table");
    const std::uint64_t len = g2 - g1;
    if (len < 10) return fail("a glyph is cut short");
    // The sign selects the layout: positive is a simple glyph, negative a compound one, and zero
    // has no outline data to check.
    const std::int16_t contours = gv.s16(g1);
    if (contours > 0) {
      if (auto why = checkSimpleGlyph(gv, g1, len, contours, gl.points[i])) return why;
    } else if (contours < 0) {
      if (auto why = checkCompoundGlyph(gv, g1, len, gl.parts[i])) return why;
    }
  }
  // Must wait until all glyphs are read, since a part may have a higher number than the glyph that
  // uses it.
  return checkCompoundNesting(gl);
}

// Each field is proved readable before it is tested. A table with no subtable, or whose first one
// is not plain horizontal pairs, passes because stb_truetype takes no kerning from it.
Why checkKern(const Bytes& b, Table t) {
  const View kern(b, t);
  if (!kern.has(0, 4)) return fail("its kerning table is cut short");
  if (kern.u16(2) < 1) return std::nullopt;
  if (!kern.has(0, 10)) return fail("its kerning table is cut short");
  if (kern.u16(8) != 1) return std::nullopt;
  // Pairs start at byte 18 and take 6 bytes each, so 100 pairs need 600 bytes from there.
  if (!kern.has(0, 12) || !kern.has(18, 6ull * kern.u16(10))) return fail("its kerning table is cut short");
  return std::nullopt;
}

// The pair-adjustment part of GPOS, the only part stb_truetype reads.
class GposCheck {
 public:
  GposCheck(const Bytes& b, Table t) : v_(b, t) {}

  Why run() {
    if (!v_.has(0, 10)) return fail("its positioning table is cut short");
    if (v_.u16(0) != 1 || v_.u16(2) != 0) return std::nullopt;  // not read at all
    const std::uint64_t list = v_.u16(8);
    if (!need(list, 2)) return bad();
    const std::uint16_t lookups = v_.u16(list);
    if (!need(list + 2, 2ull * lookups)) return bad();
    for (std::uint32_t i = 0; i < lookups; ++i) {
      // Offsets are relative to their parent: lookups to the list, subtables to their lookup, and
      // coverage, class and pair tables to their subtable.
      const std::uint64_t lookup = list + v_.u16(list + 2 + 2ull * i);
      if (!need(lookup, 6)) return bad();
      if (v_.u16(lookup) != 2) continue;
      const std::uint16_t subtables = v_.u16(lookup + 4);
      if (!need(lookup + 6, 2ull * subtables)) return bad();
      for (std::uint32_t j = 0; j < subtables; ++j) {
        const std::uint64_t sub = lookup + v_.u16(lookup + 6 + 2ull * j);
        // Lookups may share a subtable, which needs checking only once.
        if (!seen_.insert(sub).second) continue;
        if (!subtable(sub)) return bad();
        if (work_ > kMaxWork) return fail("its positioning table is too large to check");
      }
    }
    return std::nullopt;
  }

 private:
  // Distinct subtables can overlap, so a small file can describe far more work than its size
  // suggests; seen_ alone would not bound that.
  static constexpr std::uint64_t kMaxWork = 20'000'000;

  static Why bad() { return fail("its positioning table points outside itself"); }
  bool need(std::uint64_t rel, std::uint64_t n) {
    ++work_;
    return v_.has(rel, n);
  }

  // The highest coverage index the table can give, or -1 when it gives none.
  bool coverage(std::uint64_t c, std::int64_t& maxIndex) {
    maxIndex = -1;
    if (!need(c, 2)) return false;
    const std::uint16_t format = v_.u16(c);
    if (format == 1) {
      if (!need(c, 4)) return false;
      const std::uint16_t count = v_.u16(c + 2);
      if (!need(c + 4, 2ull * count)) return false;
      // An empty list gives -1, the same as no coverage.
      maxIndex = static_cast<std::int64_t>(count) - 1;
    } else if (format == 2) {
      if (!need(c, 4)) return false;
      const std::uint16_t ranges = v_.u16(c + 2);
      if (!need(c + 4, 6ull * ranges)) return false;
      for (std::uint32_t r = 0; r < ranges; ++r) {
        const std::uint64_t rec = c + 4 + 6ull * r;
        const std::uint16_t start = v_.u16(rec), end = v_.u16(rec + 2), first = v_.u16(rec + 4);
        // Indexes run on from the range's first: start 10, end 14 and first 3 give 7 as the
        // highest. A reversed range covers no glyph.
        if (end >= start) maxIndex = std::max<std::int64_t>(maxIndex, std::int64_t{first} + end - start);
      }
      // The loop above makes no need calls, so its cost is added here.
      work_ += ranges;
    }
    return true;
  }

  bool classDef(std::uint64_t c) {
    if (!need(c, 2)) return false;
    const std::uint16_t format = v_.u16(c);
    // Format 1 stores one class per glyph, two bytes each; format 2 stores 6-byte ranges.
    if (format == 1) return need(c, 6) && need(c + 6, 2ull * v_.u16(c + 4));
    if (format == 2) return need(c, 4) && need(c + 4, 6ull * v_.u16(c + 2));
    return true;  // read as "no class", nothing more
  }

  bool subtable(std::uint64_t s) {
    if (!need(s, 4)) return false;
    std::int64_t maxIndex = -1;
    if (!coverage(s + v_.u16(s + 2), maxIndex)) return false;
    // With no covered glyph the lookup stops at the coverage table, so the remaining fields are
    // not read.
    if (maxIndex < 0) return true;
    if (!need(s, 8)) return false;
    const std::uint16_t format = v_.u16(s);
    // Only pairs that adjust the first glyph's advance, and nothing on the second, are used. That
    // fixes the value size at two bytes, on which the sizes below depend.
    if (v_.u16(s + 4) != 4 || v_.u16(s + 6) != 0) return true;
    if (format == 1) {
      if (!need(s, 10)) return false;
      const std::uint16_t pairSets = v_.u16(s + 8);
      for (std::int64_t ci = 0; ci <= maxIndex; ++ci) {
        // The offset and the set's count are read before the index is compared with pairSets, so
        // both are checked up to maxIndex; only the pair records depend on that comparison.
        if (!need(s + 10 + 2ull * static_cast<std::uint64_t>(ci), 2)) return false;
        const std::uint64_t set = s + v_.u16(s + 10 + 2ull * static_cast<std::uint64_t>(ci));
        if (!need(set, 2)) return false;
        if (ci < pairSets && !need(set + 2, 4ull * v_.u16(set))) return false;
      }
      return true;
    }
    if (format == 2) {
      if (!need(s, 16)) return false;
      if (!classDef(s + v_.u16(s + 8)) || !classDef(s + v_.u16(s + 10))) return false;
      // One two-byte value per pair of classes: 10 by 12 classes need 240 bytes. Starting from
      // 2ull keeps the product out of int, which two large counts would overflow.
      return need(s + 16, 2ull * v_.u16(s + 12) * v_.u16(s + 14));
    }
    return true;
  }

  View v_;
  std::set<std::uint64_t> seen_;
  std::uint64_t work_ = 0;
};

}  // namespace

// The order matters: the directory check makes the table lookups valid, and the header checks
// supply the glyph count and offset size that the later checks rely on. The first failure is
// returned.
std::optional<std::string> checkTrueType(const unsigned char* data, std::size_t size) {
  if (size > kMaxFontBytes) return fail("it is larger than a font can be");
  const Bytes b(data, size);
  if (auto why = checkDirectory(b)) return why;

  const Table cmap = findTable(b, "cmap"), head = findTable(b, "head"), hhea = findTable(b, "hhea"),
              hmtx = findTable(b, "hmtx"), maxp = findTable(b, "maxp"), loca = findTable(b, "loca"),
              glyf = findTable(b, "glyf"), kern = findTable(b, "kern"), gpos = findTable(b, "GPOS");
  if (!glyf.present()) return fail("it has no TrueType outlines");
  for (const auto& [t, name] : {std::pair{cmap, "cmap"}, {head, "head"}, {hhea, "hhea"}, {hmtx, "hmtx"},
                                {maxp, "maxp"}, {loca, "loca"}})
    if (!t.present()) return fail(std::string("it has no '") + name + "' table");

  if (!View(b, head).has(0, 54)) return fail("its header is cut short");
  const std::uint16_t locFormat = View(b, head).u16(50);
  if (locFormat > 1) return fail("its glyph index has an unknown layout");
  if (!View(b, maxp).has(0, 6)) return fail("its glyph count is cut short");
  const std::uint16_t numGlyphs = View(b, maxp).u16(4);
  if (numGlyphs == 0) return fail("it has no glyphs");
  const View hh(b, hhea);
  if (!hh.has(0, 36)) return fail("its metrics header is cut short");
  // This difference is the divisor when a pixel height is turned into a scale.
  if (hh.s16(4) - hh.s16(6) == 0) return fail("its glyphs have no height");
  const std::uint16_t longMetrics = hh.u16(34);
  // Glyphs beyond the long metrics reuse the last long entry's advance, so there must be one. The
  // upper limit keeps the subtraction below from going negative.
  if (longMetrics == 0 || longMetrics > numGlyphs) return fail("its metrics count does not match its glyphs");
  // A long entry has 4 bytes and each remaining glyph 2: with 100 glyphs and 90 long entries, 360
  // + 20 = 380 bytes.
  if (!View(b, hmtx).has(0, 4ull * longMetrics + 2ull * (numGlyphs - longMetrics)))
    return fail("its glyph metrics are cut short");

  if (auto why = checkCmap(b, cmap)) return why;
  if (auto why = checkGlyphs(b, loca, glyf, numGlyphs, locFormat == 1)) return why;
  // Kerning and positioning are optional: a missing table is accepted, but one that is present
  // must pass.
  if (kern.present())
    if (auto why = checkKern(b, kern)) return why;
  if (gpos.present())
    if (auto why = GposCheck(b, gpos).run()) return why;
  return std::nullopt;
}

}  // namespace ss::draw
