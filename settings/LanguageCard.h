// The language choice on the menu's settings card: a button beside Close
// showing the language in use ("LanguageButton"), and the card it opens
// ("LanguageCard") listing every language by its own name ("Language-de",
// ...). A choice is kept in the store and applied at once: the menu is built
// again in the new language with the settings card open.
#pragma once

#include "engine/core/Scene.h"

namespace ss {

class ModalCard;

namespace kit {

// Adds the choice to a settings card made by settingsCard() in that canvas.
// Its objects are made when the card first opens (a menu whose card is never
// opened holds none of them).
void addLanguageChoice(Scene& s, GameObject& canvas, ModalCard& settings);

// Opens the settings card at once if the menu is being built again after a
// language switch; call after building the menu's cards.
void reopenAfterLanguageSwitch(Engine& engine, ModalCard& settings);

}  // namespace kit
}  // namespace ss
