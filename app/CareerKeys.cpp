// career-keys N: prints the --set-* options that start career level N in
// stack-serve exactly as the career map would, one word per line, so that
// scripts can run any level headless (scripts/career-curve.sh).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "career/CareerLevels.h"
#include "career/LevelKeys.h"

int main(int argc, char** argv) {
  const auto levels = ss::career::levels();
  const int n = argc == 2 ? std::atoi(argv[1]) : 0;
  if (n < 1 || n > static_cast<int>(levels.size())) {
    std::fprintf(stderr, "usage: career-keys LEVEL   (1..%zu)\n", levels.size());
    return 2;
  }
  for (const auto& k : ss::career::levelKeys(n, levels[static_cast<size_t>(n - 1)])) {
    if (k.isText) std::printf("--set-string\n%s=%s\n", k.key.c_str(), k.text.c_str());
    else std::printf("--set-int\n%s=%d\n", k.key.c_str(), k.number);
  }
  return 0;
}
