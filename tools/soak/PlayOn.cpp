#include <span>

#include "core/Play.h"
#include "core/SceneManager.h"
#include "soak/Soak.h"

namespace {

using Lines = std::vector<std::string>;

/// A player who comes back to a saved game.
class Comeback {
 public:
  Comeback(const Route& route, const SavedFiles& saved) : route(route), game({}, saved), player(game) {
    // The last ending takes the collectibles away again, so it must be caught as it happens.
    game.afterStep = [this, hadLast = false]() mutable {
      hasWon = hasWon || (hadLast && SceneManager::getInstance().getSceneType() == SceneType::CLEAR);
      hadLast = isGot(ItemType::HelicopterCollectible);
    };
    reachHub(player);
  }

  /// Tries the lines, passing over those that no longer apply, and answers whether the deed is then done.
  bool finishes(const Route::Deed& deed, const Lines& lines) {
    if (hasWon || deed.isPassage() || deed.isDone()) return true;
    route.goToStartOf(deed, player);
    Player hasty(game);
    hasty.patienceSeconds = 12;
    Script script(hasty, ".", ".");
    for (const std::string& line : lines) attempt(script, line);
    attempt(script, "home");
    reachHub(player);
    return hasWon || deed.isDone();
  }

  void playToTheEnd(std::size_t firstDeed) {
    for (const Route::Deed& deed : std::span(route.deeds).subspan(firstDeed)) {
      if (hasWon || deed.isPassage() || deed.isDone()) continue;
      route.play(deed, player);
      reachHub(player);
    }
    if (!hasWon) throw PlayError("the route does not lead to the last ending");
  }

 private:
  static void attempt(Script& script, const std::string& line) {
    try {
      script.playLine(line);
    } catch (const PlayError&) {
      return;
    }
  }

  const Route& route;
  HeadlessGame game;
  Player player;
  bool hasWon = false;
};

/// The whole deed again; or else its first lines, which lead back to its place, and the rest from where it broke off.
std::vector<Lines> waysToFinish(const Lines& lines, std::size_t brokenOff) {
  std::vector<Lines> ways{lines};
  for (std::size_t wayIn = 1; wayIn <= brokenOff; ++wayIn) {
    for (const std::size_t resume : {brokenOff + 1, brokenOff}) {
      Lines& way = ways.emplace_back(lines);
      way.erase(way.begin() + static_cast<long>(wayIn), way.begin() + static_cast<long>(resume));
    }
  }
  return ways;
}

}  // namespace

void playOnFrom(const Route& route, const Route::Moment& moment) {
  const Route::Deed& deed = route.deeds.at(moment.deed);
  for (const Lines& way : waysToFinish(deed.lines, moment.line)) {
    Comeback comeback(route, moment.saved);
    if (comeback.finishes(deed, way)) return comeback.playToTheEnd(moment.deed + 1);
  }
  throw PlayError("cannot finish " + deed.file.string() + " after \"" + deed.lines.at(moment.line) + "\"");
}
