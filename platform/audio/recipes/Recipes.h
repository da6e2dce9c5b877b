// The recipe of every clip the game uses; each returns finished mono samples at 48 kHz.
#pragma once

#include "platform/audio/Synth.h"

namespace ss::audio::recipes {

using synth::Buffer;

// Kitchen.
Buffer pick();
Buffer land();
Buffer fry();  // seamless loop
Buffer ready();
Buffer burn();
Buffer burnWarning();
Buffer trash();
Buffer lid();

// Orders and drinks.
Buffer orderOk();
Buffer orderWrong();
Buffer gotItem();
Buffer brew();
Buffer pour();

// Interface.
Buffer tap();
Buffer menuClick();
Buffer checkout();
Buffer notPossible();
Buffer spareWhoosh();
Buffer spareBack();

// Match flow.
Buffer count(int n);  // 3, 2, 1
Buffer go();
Buffer finalCountdown();
Buffer timeEnd();
Buffer win();
Buffer lose();

// Scoring.
Buffer score(int line);  // 1, 2, 3
Buffer scoreRollup();
Buffer scorePopup();
Buffer coin();
Buffer finish(int variant);  // 4, 5, 6

// Customer reactions.
Buffer cheer(int variant);  // 0..3

// Background music, seamless loop.
Buffer music();

}  // namespace ss::audio::recipes
