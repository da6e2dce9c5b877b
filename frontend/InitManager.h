// The start-up scene's one component: hands over to the menu.
#pragma once

#include "engine/core/Engine.h"

namespace ss {

class InitManager : public ComponentT<InitManager> {
 public:
  static constexpr const char* kTypeName = "InitManager";
  void start() override;

 private:
  Task openMenu();
};

}  // namespace ss
