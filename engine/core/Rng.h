// Rng: the one random generator of the game, identical on every machine and compiler.
//
// Algorithm
//   State: xoshiro128**, four 32-bit words s[0..3].
//     next32():  result = rotl(s[1] * 5, 7) * 9
//                t = s[1] << 9
//                s[2] ^= s[0]; s[3] ^= s[1]; s[1] ^= s[2]; s[0] ^= s[3]
//                s[2] ^= t;    s[3] = rotl(s[3], 11)
//   Seeding: SplitMix64 expands the 64-bit seed into the state.
//     splitMix64(x): x += 0x9E3779B97F4A7C15
//                    z = x; z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9
//                           z = (z ^ (z >> 27)) * 0x94D049BB133111EB
//                    return z ^ (z >> 31)
//     With a = splitMix64 first output and b = the second, starting from x = seed:
//       s[0] = low32(a), s[1] = high32(a), s[2] = low32(b), s[3] = high32(b).
//     SplitMix64 never gives two zero outputs in a row, so the all-zero state
//     (from which xoshiro never leaves) cannot come out of seeding.
//
// Derived values (every value consumes exactly one next32()):
//   value01()          = (next32() >> 8) * 2^-24, in [0, 1); exact in float.
//   range(int a, int b) = a + floor(value01() * (b - a)), in [a, b). The integer draw
//                       is built on the float value so that it matches what callers of
//                       the shared sequence compute; the product is formed in double,
//                       where it is exact for spans below 2^29, so rounding cannot lift
//                       it to b (a float product would, for large spans).
//   range(float a, float b) = a + (b - a) * value01(). The product of two floats is
//                       exact in double, so a fused multiply-add on one CPU and
//                       separate operations on another give the same result.
//   When a >= b (or a float bound is NaN) both ranges return a, still consuming one
//   value, so the sequence position never depends on the bounds.
#pragma once

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

static_assert(FLT_EVAL_METHOD == 0, "Rng needs plain IEEE float/double evaluation");

namespace ss {

// One SplitMix64 step; also used to derive seeds from other seeds.
inline std::uint64_t splitMix64(std::uint64_t& x) {
  x += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The whole-part rule on an already drawn value in [0, 1): min + floor(unit * (max - min)).
// A value of 1 or more (not produced by Rng) is held at max - 1 so the result stays in range.
inline int intInRange(float unit, int min, int max) {
  if (!(min < max)) return min;
  const std::int64_t span = std::int64_t{max} - std::int64_t{min};
  double scaled = std::floor(static_cast<double>(unit) * static_cast<double>(span));
  if (!(scaled >= 0.0)) scaled = 0.0;  // negatives and NaN
  std::int64_t offset = static_cast<std::int64_t>(std::fmin(scaled, static_cast<double>(span - 1)));
  return static_cast<int>(std::int64_t{min} + offset);
}

// min + (max - min) * unit, evaluated so that the result is the same with or without FMA.
inline float floatInRange(float unit, float min, float max) {
  if (!(min < max)) return min;
  const double product = static_cast<double>(max - min) * static_cast<double>(unit);
  return static_cast<float>(static_cast<double>(min) + product);
}

class Rng {
 public:
  // The full generator state, for replays and dumps.
  struct State {
    std::array<std::uint32_t, 4> words{};
    friend bool operator==(const State&, const State&) = default;
  };

  explicit Rng(std::uint64_t seedValue = 0) { seed(seedValue); }

  void seed(std::uint64_t seedValue) {
    std::uint64_t x = seedValue;
    const std::uint64_t a = splitMix64(x);
    const std::uint64_t b = splitMix64(x);
    s_.words = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
  }

  std::uint32_t next32() {
    auto& s = s_.words;
    const std::uint32_t result = std::rotl(static_cast<std::uint32_t>(s[1] * 5u), 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 11);
    return result;
  }

  float value01() {
    // 24 bits fill a float's significand exactly; the scale is a power of two.
    return static_cast<float>(next32() >> 8) * 0x1.0p-24f;
  }

  int range(int min, int max) { return intInRange(value01(), min, max); }

  float range(float min, float max) { return floatInRange(value01(), min, max); }

  State state() const { return s_; }

  // Expects a state taken from state(); an all-zero state would only ever yield zeros.
  void setState(const State& state) { s_ = state; }

 private:
  State s_;
};

}  // namespace ss
