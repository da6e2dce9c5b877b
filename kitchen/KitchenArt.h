// The kitchen's pictures: every ingredient layer in its raw, cooked and burnt
// looks, whole burgers for the order bubbles, the trays, plates, grill, bin
// and the worktop. Painted once into the sprite registry.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/Painter.h"
#include "engine/render/Sprites.h"

namespace ss::kitchen_art {

// Looks of a piece: as it comes from its tray (raw for the patty), cooked, burnt.
enum class Look { Fresh = 0, Cooked = 1, Burnt = 2 };

// One ingredient layer drawn with its middle at (cx, cy), `unit` pixels per
// world unit; a burger is about one unit wide.
void paintLayer(draw::Painter& p, int id, Look look, float cx, float cy, float unit);

// Sprite names.
std::string pieceSprite(int id, Look look);
std::string productSprite(int index);
std::string traySprite(int id);
inline constexpr const char* kPlate = "stations/plate";
inline constexpr const char* kPlateShadow = "stations/plate-shadow";
inline constexpr const char* kGrill = "stations/grill";
inline constexpr const char* kLightNormal = "stations/light-normal";
inline constexpr const char* kLightWarm = "stations/light-warm";
inline constexpr const char* kLightBurnt = "stations/light-burnt";
inline constexpr const char* kLightBrewing = "stations/light-brewing";
inline constexpr const char* kBinClosed = "stations/bin-closed";
inline constexpr const char* kBinOpen = "stations/bin-open";
inline constexpr const char* kHighlight = "stations/highlight";
inline constexpr const char* kReachMarker = "stations/reach-marker";
inline constexpr const char* kSteam = "stations/steam";
inline constexpr const char* kSmoke = "stations/smoke";
inline constexpr const char* kSpark = "stations/spark";
inline constexpr const char* kFlame = "stations/flame";
inline constexpr const char* kWorktop = "stations/worktop";
inline constexpr const char* kWall = "stations/wall";
inline constexpr const char* kCondiments = "stations/condiments";

// The tiled wall behind the stations and the tops of its shelf boards (world y).
inline constexpr float kWallTopY = 1.62f;  // just under the counter
inline constexpr float kWallHeight = 8.0f;
inline constexpr float kShelfTops[] = {1.02f, -1.97f, -3.07f, -4.17f};

// Display heights of a piece, in world units, as its dispenser scales it.
inline constexpr float kPieceWidth = 1.105f;
inline constexpr float kPieceHeight = 0.35f;
inline constexpr float kRawPieceHeight = 0.42f;

// The shared hand, for pictures painted in world units (px = one pixel in user units).
void toon(draw::Painter& p, const draw::Path& path, draw::Color base, float px, bool shine = true, float outlinePx = 3.2f);
void softShadow(draw::Painter& p, const draw::Path& path, float px, float alpha = 0.35f, float blurPx = 5, float dyPx = 4);
// A fixed scatter in [0, 1] (the art is identical on every run).
float hash01(int i, int salt);

// Paints everything the kitchen needs; the product pictures follow the recipes given.
void paintAll(SpriteRegistry& reg, const std::vector<std::vector<int>>& recipes);

}  // namespace ss::kitchen_art
