// The start-up scene's one component: hands over to the menu.
#pragma once

#include "engine/core/Engine.h"

namespace ss {

class StartupHandOff : public ComponentT<StartupHandOff> {
 public:
  static constexpr const char* kTypeName = "InitManager";
  void start() override;

 private:
  Task openMenu();
};

}  // namespace ss
