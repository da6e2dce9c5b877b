// The ingredient numbers that rules single out. A stack is built from the
// bottom bun up and is finished once its top bun is on.
#pragma once

namespace ss::ingredients {

constexpr int kBottomBun = 1;
constexpr int kTopBun = 10;

}  // namespace ss::ingredients
