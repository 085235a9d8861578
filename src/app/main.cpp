/*
 * Hands the desktop runner the arguments after the program name and a factory for the game.
 */
#include "app/AppDelegate.h"
#include "platform/desktop/Desktop.h"

int main(int argc, char** argv) {
  return platform::runDesktop({argv + 1, argv + argc}, [] { return std::make_unique<AppDelegate>(); });
}
