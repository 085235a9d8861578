// Plays a script on the headless game, by touches only.
#include <iostream>

#include "play/Arguments.h"
#include "play/Script.h"

namespace {

constexpr auto USAGE =
    "usage: autoplay [--data-dir D] [--language L] [--screen WxH] [--seed N] [--shots DIR] [--resources DIR] SCRIPT|-";

void play(Arguments arguments) {
  const auto options = arguments.platformOptions();
  const std::filesystem::path shots = arguments.option("--shots").value_or(".");
  // Exactly one script is accepted, whether a file name or "-" for the standard input.
  if (arguments.operands().size() != 1) throw PlayError(USAGE);
  const std::string file = arguments.operands().front();

  HeadlessGame game(options);
  Player player(game);
  Script script(player, ".", shots);
  // The failure is caught while the game still exists, so the picture shows the state in which the
  // script stopped. Other kinds of exception pass straight to main, without a picture.
  try {
    file == "-" ? script.play(std::cin, "input") : script.playFile(file);
  } catch (const PlayError& error) {
    std::cerr << error.what() << '\n';
    game.saveScreenshot(shots / "failure.png");
    // The cause is already printed above, so this message only points to the picture.
    throw PlayError("see " + (shots / "failure.png").string());
  }
}

}  // namespace

int main(int count, char** values) {
  try {
    play({count, values});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "autoplay: " << error.what() << '\n';
    return 1;
  }
}
