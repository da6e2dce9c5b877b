// Stand-in scenes used until the game registers its own: a start-up scene that
// opens the menu, a menu with a Play button, and a small kitchen with a plate
// that reacts to taps, all drawn with the procedural kit.
#pragma once

namespace ss {
class Engine;
}

namespace ss::app {

// Registers "Startup", "Menu" and "Game".
void registerPlaceholderScenes(Engine& engine);

}  // namespace ss::app
