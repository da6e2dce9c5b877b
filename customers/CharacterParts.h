// The customers' characters as their painters share them: the design space,
// each character's look, the cartoon hand every part is drawn with, and the
// parts a character is painted from, back to front. Only the customers' art
// includes this.
#pragma once

#include <array>
#include <vector>

#include "customers/CustomerArt.h"
#include "engine/draw/DetMath.h"
#include "engine/draw/Painter.h"

namespace ss::draw::customer_art {

// A character is drawn in a 260 x 340 design space (the picture's bottom is
// hidden by the counter below y = 300), then scaled to the painted resolution.
inline constexpr float kDesignW = 260, kDesignH = 340;
inline constexpr float kScale = kPixelsPerUnit * kBodyWidth / kDesignW;  // design px -> image px
inline constexpr float kInk = 3.5f;

// Head geometry in design space.
inline constexpr float HX = 130, HY = 108, HRX = 78, HRY = 80;

enum class Hair { Ponytail, Spiky, Afro, Bald, Bob, Short, Pigtails, Cap, Slick, Crown, Bun };
enum class Outfit { Tee, Hoodie, Sweater, Suit, Dress, Jacket, Overalls, Cardigan, GoldSuit };

struct Look {
  Color skin, hair, outfit, accent;
  Hair hairStyle;
  Outfit outfitStyle;
  bool glasses = false, sunglasses = false, monocle = false, beard = false, mustache = false, curledMustache = false,
       freckles = false, earrings = false, bowtie = false, pearls = false, lashes = false, beret = false;
  Color eye = Color::rgb(0x4A2C17);
  Color hat = Color::rgb(0x2F80ED);
};

// The eleven characters, by look number.
const std::array<Look, kLooks>& looks();

// ---- the hand
Color ink(Color base);
// Body gradient, inner shade, gloss and outline: the standard cartoon treatment of one part.
void toon(Painter& p, const Path& path, Color base, bool shine = true, float outline = kInk);
// Several circles drawn as one puffy shape with a single outer outline.
void cloud(Painter& p, const std::vector<std::array<float, 3>>& circles, Color fill, Color line, float width);
void heart(Painter& p, float cx, float cy, float s, Color base);
void star(Painter& p, float cx, float cy, float r, Color base);
void sparkle(Painter& p, float cx, float cy, float r, Color c);
void teardrop(Painter& p, float cx, float cy, float s);
// Pictures are painted at the size they are shown: the design fills whatever
// image it is given (w = h = 0 keeps the design size).
void fitDesign(Painter& p, const Image& img, int dw, int dh);

// ---- the parts, in the order they are painted
void backHair(Painter& p, const Look& L);                // CharacterHair.cpp
void torso(Painter& p, const Look& L);                   // CharacterBody.cpp
void collarV(Painter& p, Color c, float depth, float halfW = 26);
void ears(Painter& p, const Look& L);                    // CharacterFace.cpp
void head(Painter& p, const Look& L, Mood mood);
void frontHair(Painter& p, const Look& L);               // CharacterHair.cpp
void hats(Painter& p, const Look& L);
void brows(Painter& p, const Look& L, Mood mood);        // CharacterFace.cpp
void eyes(Painter& p, const Look& L, Mood mood);
void eyewear(Painter& p, const Look& L);
void nose(Painter& p, const Look& L);
void moustache(Painter& p, const Look& L);
void mouth(Painter& p, const Look& L, Mood mood);
void cheeks(Painter& p, const Look& L, Mood mood);
void moodEffects(Painter& p, Mood mood);                 // CharacterMoods.cpp

}  // namespace ss::draw::customer_art
