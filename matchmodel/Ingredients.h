// The ingredient numbers that rules single out. A stack is built from the
// bottom bun up and is finished once its top bun is on; the patty is the one
// ingredient that is grilled (and the one a burnt piece is).
#pragma once

namespace ss::ingredients {

constexpr int kBottomBun = 1;
constexpr int kTopBun = 10;
constexpr int kPatty = 2;

}  // namespace ss::ingredients
