// The menu's and the tournament lobby's pictures.
#pragma once

namespace ss {
void paintFrontendArt();
}  // namespace ss
