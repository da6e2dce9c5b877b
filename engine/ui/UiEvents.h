// Taps on interface buttons: a button clicks when a press that began on it is
// released over it. Runs after the press reports, before the per-frame steps.
#pragma once

namespace ss {
class Engine;
namespace UiEvents {
void dispatch(Engine& engine);
}
}  // namespace ss
