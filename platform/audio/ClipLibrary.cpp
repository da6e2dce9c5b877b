// Builds the clip table from the recipes. Each entry carries its length in
// samples, so a clip can be timed (and a headless run can finish) without
// synthesising it; the library's tests check every length against its recipe.
#include "platform/audio/ClipLibrary.h"

#include <functional>
#include <utility>

#include "platform/audio/Synth.h"
#include "platform/audio/recipes/Recipes.h"

namespace ss::audio {
namespace {

// One row of the clip table. frames is written by hand next to the recipe, so a recipe whose
// duration changes needs its row changed too: the lazy clip is given this length long before make
// runs.
struct Entry {
  const char* name;
  std::size_t frames;
  std::function<synth::Buffer()> make;
};

// Builds a fresh table on each call, so a caller may move make out of its own copy. The row order
// becomes the order that names() reports.
std::vector<Entry> entries() {
  using namespace recipes;
  return {
      {"pick", 3840, pick},
      {"land", 6240, land},
      {"fry", 72000, fry},
      {"ready", 86583, ready},
      {"burn", 36310, burn},
      {"burnWarning", 21013, burnWarning},
      {"trash", 28049, trash},
      {"lid", 39687, lid},
      {"orderOk", 85057, orderOk},
      {"orderWrong", 39360, orderWrong},
      {"gotItem", 17508, gotItem},
      {"brew", 91960, brew},
      {"pour", 40714, pour},
      {"tap", 1248, tap},
      {"menuClick", 8880, menuClick},
      {"checkout", 37061, checkout},
      {"notPossible", 15360, notPossible},
      {"count3", 24625, [] { return count(3); }},
      {"count2", 24479, [] { return count(2); }},
      {"count1", 24565, [] { return count(1); }},
      {"go", 49886, go},
      {"finalCountdown", 264000, finalCountdown},
      {"timeEnd", 86179, timeEnd},
      {"win", 90881, win},
      {"lose", 102720, lose},
      {"score1", 33376, [] { return score(1); }},
      {"score2", 33387, [] { return score(2); }},
      {"score3", 33356, [] { return score(3); }},
      {"scoreRollup", 72000, scoreRollup},
      {"scorePopup", 34373, scorePopup},
      {"coin", 27838, coin},
      {"cheer0", 22013, [] { return cheer(0); }},
      {"cheer1", 24000, [] { return cheer(1); }},
      {"cheer2", 30720, [] { return cheer(2); }},
      {"cheer3", 36960, [] { return cheer(3); }},
      {"finish4", 74966, [] { return finish(4); }},
      {"finish5", 79828, [] { return finish(5); }},
      {"finish6", 89422, [] { return finish(6); }},
      {"sfx7", 17280, spareWhoosh},
      {"sfx8", 9600, spareBack},
      {"music", 1080000, music},
  };
}

}  // namespace

// No recipe runs here; each clip only receives the function that can make it. Names must be
// unique: for a repeated one, emplace would keep the first clip while order_ listed the name
// twice.
ClipLibrary::ClipLibrary() {
  for (Entry& e : entries()) {
    order_.emplace_back(e.name);
    clips_.emplace(e.name, Clip::lazy(e.name, synth::kRate, e.frames, std::move(e.make)));
  }
}

// Runs the recipe anew from its own table and never looks at clips_, so the result is independent
// of what a lazy clip has cached.
std::vector<float> ClipLibrary::synthesise(std::string_view name) {
  for (Entry& e : entries())
    if (name == e.name) return e.make();
  return {};
}

// The map's std::less<> comparator lets find() take the string_view directly, without building a
// std::string for each lookup.
ClipPtr ClipLibrary::get(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::names() const { return order_; }

}  // namespace ss::audio
