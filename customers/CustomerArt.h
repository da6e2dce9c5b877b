// The customers' pictures: eleven cartoon characters in four moods, the
// request bubble, the patience bar and the little effect sprites.
#pragma once

#include <string>

#include "engine/draw/Color.h"
#include "engine/draw/Image.h"

namespace ss::draw::customer_art {

enum class Mood { Calm, Impatient, Happy, Angry };
inline constexpr int kLooks = 11;
inline constexpr int kMoods = 4;

// Painted resolution of the world pictures, in pixels per world unit.
inline constexpr float kPixelsPerUnit = 220;
// World size of a character picture (head and upper body).
inline constexpr float kBodyWidth = 1.12f;
inline constexpr float kBodyHeight = 1.465f;
// World size of the request bubble picture, tail included.
inline constexpr float kBubbleWidth = 1.34f;
inline constexpr float kBubbleHeight = 1.36f;
// The strip behind the ingredient icons, bottom to top.
inline constexpr float kStripWidth = 0.46f;
inline constexpr float kStripHeight = 1.1f;
// The patience bar: frame and fill.
inline constexpr float kBarWidth = 0.2f;
inline constexpr float kBarHeight = 0.85f;
inline constexpr float kFillWidth = 0.09f;
inline constexpr float kFillHeight = 0.58f;

std::string spriteName(int look, Mood mood);

// Each paints at its design size, or at w x h pixels when given.
Image paintCharacter(int look, Mood mood, int w = 0, int h = 0);
Image paintBubble(int w = 0, int h = 0);
Image paintRecipeStrip(int w = 0, int h = 0);
Image paintBarFrame(int w = 0, int h = 0);
// The patience bar's fill in its three states: calm, impatient, about to leave.
enum class BarPattern { Plain, Stripes, Zigzag };
Image paintBarFill(Color base, BarPattern pattern, int w = 0, int h = 0);
Image paintCoin(int w = 0, int h = 0);
Image paintHeart(Color base, int w = 0, int h = 0);
Image paintStar(Color base, int w = 0, int h = 0);

}  // namespace ss::draw::customer_art
