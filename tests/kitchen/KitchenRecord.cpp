// kitchen_record OUT [SEED] [SECONDS]: lets the autoplayer play a tournament
// match from the moment the kitchen scene loads and writes its finger input
// and the result to OUT, the golden recording GoldenReplayTest plays back.
#include <cstdio>
#include <cstdlib>

#include "matchmodel/MatchState.h"
#include "tests/kitchen/KitchenLab.h"
#include "tests/kitchen/Replay.h"

using namespace ss;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kitchen_record OUT [SEED] [SECONDS]\n");
    return 2;
  }
  test::Recording r;
  r.seed = argc >= 3 ? std::strtoull(argv[2], nullptr, 10) : 5;
  const double seconds = argc >= 4 ? std::atof(argv[3]) : 64;
  r.frames = static_cast<int>(seconds * 60 + 0.5);
  {
    test::KitchenLab lab(r.seed);
    lab.engine().runOptions().autoplay = true;
    lab.load("Game");
    for (int f = 1; f <= r.frames; ++f) {
      lab.frame();
      test::diffInput(f, lab.engine().input(), r.events);
    }
    r.result = {lab.match().money, lab.match().penalties, lab.match().served};
  }
  std::printf("money %d, penalties %d, served %d, %zu touch events\n", r.result.money, r.result.penalties, r.result.served, r.events.size());
  return test::writeRecording(argv[1], r) ? 0 : 1;
}
