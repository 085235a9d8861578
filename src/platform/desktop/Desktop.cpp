/*
 * Parses the arguments, then prints the help, prints the version or plays the game. Standard
 * exceptions from any of these end here as a printed line and an exit status.
 */
#include "platform/desktop/Desktop.h"

#include <iostream>

#include "platform/desktop/GameLoop.h"

namespace platform {
namespace {

void play(const Options& options, const ApplicationFactory& makeApplication) {
  catchStopSignals();
  DesktopPlatform desktop(options, findResourceDirectory());
  // Locals are destroyed in reverse order, so the application goes before the engine, and the
  // engine before the platform whose services it uses.
  engine::Engine engine(desktop.services());
  const auto application = makeApplication();
  GameLoop(desktop, engine, *application).run();
}

}  // namespace

int runDesktop(const std::vector<std::string>& arguments, const ApplicationFactory& makeApplication) {
  try {
    const Options options = parseOptions(arguments);
    if (options.help) {
      std::cout << USAGE;
    } else if (options.version) {
      std::cout << "veruvo-voza " VERUVO_VERSION "\n";
    } else {
      play(options, makeApplication);
    }
    return 0;
  } catch (const UsageError& error) {
    printError(std::string(error.what()) + " (see --help)");
    return 2;
  } catch (const std::exception& error) {
    printError(error.what());
    return 1;
  }
}

}  // namespace platform
