// The id of this build's match simulation, carried by every run file: only a
// binary with the same id can re-run a recorded match and reach its score.
#pragma once

namespace ss {
const char* buildId();
}  // namespace ss
