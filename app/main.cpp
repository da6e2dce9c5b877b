// stack-serve: the desktop game, or with --headless the automation interface.
#include "app/Options.h"
#include "app/Runners.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  ss::app::Options options;
  const ss::app::ParseResult parsed = ss::app::parseOptions(argc, argv, options);
  if (parsed.status == ss::app::ParseResult::Status::Exit) return parsed.exitCode;
  ss::log::setQuiet(!options.verbose);
  if (options.verifyPath) return ss::app::runVerify(options);
  return options.headless ? ss::app::runHeadless(options) : ss::app::runDesktop(options);
}
