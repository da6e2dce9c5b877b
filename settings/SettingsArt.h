// The settings card's pictures: its panel, sized for its rows, the rows, the
// On/Off switch and the icon of each row.
#pragma once

namespace ss {

class SpriteRegistry;

// Rows of switches on the settings card; its panel picture is painted to fit them.
inline constexpr int kSettingsRows = 5;
// The settings panel's height in the canvas's reference units, title and Close included.
inline constexpr float kSettingsPanelHeight = (kSettingsRows - 1) * 160.f + 520.f;
void paintSettingsArt(SpriteRegistry& reg);
}  // namespace ss
