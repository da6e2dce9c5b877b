// stack-serve: the desktop game, or with --headless the automation interface.
#include "app/Options.h"
#include "app/Runners.h"
#include "engine/core/Log.h"

#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__) && !defined(__EMSCRIPTEN__)
  // A painted picture is megabytes, freed once uploaded. glibc would raise its
  // threshold for mapping big blocks after the first such free and keep the
  // later ones in its heap, where they stay in memory: a fixed threshold gives
  // each big block back to the system when it is freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  ss::app::Options options;
  const ss::app::ParseResult parsed = ss::app::parseOptions(argc, argv, options);
  if (parsed.status == ss::app::ParseResult::Status::Exit) return parsed.exitCode;
  ss::log::setQuiet(!options.verbose);
  if (options.verifyPath) return ss::app::runVerify(options);
  return options.headless ? ss::app::runHeadless(options) : ss::app::runDesktop(options);
}
