// Builds the clip table from the recipes.
#include "platform/audio/ClipLibrary.h"

#include <functional>
#include <utility>

#include "platform/audio/Synth.h"
#include "platform/audio/recipes/Recipes.h"

namespace ss::audio {
namespace {

struct Entry {
  const char* name;
  std::function<synth::Buffer()> make;
};

std::vector<Entry> entries() {
  using namespace recipes;
  return {
      {"pick", pick},
      {"land", land},
      {"fry", fry},
      {"ready", ready},
      {"burn", burn},
      {"burnWarning", burnWarning},
      {"trash", trash},
      {"lid", lid},
      {"orderOk", orderOk},
      {"orderWrong", orderWrong},
      {"gotItem", gotItem},
      {"brew", brew},
      {"pour", pour},
      {"tap", tap},
      {"menuClick", menuClick},
      {"count3", [] { return count(3); }},
      {"count2", [] { return count(2); }},
      {"count1", [] { return count(1); }},
      {"go", go},
      {"finalCountdown", finalCountdown},
      {"timeEnd", timeEnd},
      {"win", win},
      {"lose", lose},
      {"score1", [] { return score(1); }},
      {"score2", [] { return score(2); }},
      {"score3", [] { return score(3); }},
      {"scoreRollup", scoreRollup},
      {"scorePopup", scorePopup},
      {"coin", coin},
      {"cheer0", [] { return cheer(0); }},
      {"cheer1", [] { return cheer(1); }},
      {"cheer2", [] { return cheer(2); }},
      {"cheer3", [] { return cheer(3); }},
      {"finish4", [] { return finish(4); }},
      {"finish5", [] { return finish(5); }},
      {"finish6", [] { return finish(6); }},
      {"sfx7", spareWhoosh},
      {"sfx8", spareBack},
      {"music", music},
  };
}

}  // namespace

ClipLibrary::ClipLibrary() {
  for (const Entry& e : entries()) {
    auto clip = std::make_shared<Clip>();
    clip->name = e.name;
    clip->sampleRate = synth::kRate;
    clip->samples = e.make();
    order_.emplace_back(e.name);
    clips_.emplace(e.name, std::move(clip));
  }
}

ClipPtr ClipLibrary::get(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::names() const { return order_; }

}  // namespace ss::audio
