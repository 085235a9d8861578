#include <iterator>
#include <span>
#include <sstream>

#include "core/Play.h"
#include "core/SceneManager.h"
#include "engine/Stage.h"
#include "play/Names.h"
#include "scenes/ObjectLayer.h"
#include "soak/Soak.h"

namespace {

using Lines = std::vector<std::string>;

Lines wordsOf(const std::string& line) {
  std::istringstream text(line);
  return {std::istream_iterator<std::string>(text), {}};
}

bool isWithin(const Node* node, const Node& ancestor) {
  return node != nullptr && (node == &ancestor || isWithin(node->parent(), ancestor));
}

/// The items that the deed brings which are in the bar now.
std::vector<ItemType> broughtBy(const Route::Deed& deed) {
  std::vector<ItemType> items;
  for (const std::string& gain : deed.gains) {
    if (!gain.starts_with("got ")) continue;
    const auto item = static_cast<ItemType>(std::stoi(gain.substr(4)));
    if (isGot(item) && !isUsed(item)) items.push_back(item);
  }
  return items;
}

/// A player who comes back to a saved game.
class Comeback {
 public:
  Comeback(const Route& route, const SavedFiles& saved)
      : route(route), game({}, saved), player(game), hasty(game), script(hasty, ".", ".") {
    // The last ending takes the collectibles away again, so it must be caught as it happens.
    game.afterStep = [this, hadLast = false]() mutable {
      hasWon = hasWon || (hadLast && SceneManager::getInstance().getSceneType() == SceneType::CLEAR);
      hadLast = isGot(ItemType::HelicopterCollectible);
    };
    hasty.patienceSeconds = 12;
    reachHub(player);
  }

  /// Tries the lines, passing over those that no longer apply, and answers whether the deed is then done.
  bool finishes(const Route::Deed& deed, const Lines& lines) {
    if (hasWon || deed.isPassage() || deed.isDone()) return true;
    route.goToStartOf(deed, player);
    for (const std::string& line : lines) attempt(deed, line);
    tries("home");
    reachHub(player);
    // A scene that was cut short plays when its view is visited again, so a player goes back to where the deed was.
    for (const std::string& view : deed.views) {
      if (hasWon || deed.isDone()) break;
      try {
        route.goInto(view, hasty);
        hasty.home();
      } catch (const PlayError&) {
        tries("home");
      }
      reachHub(player);
    }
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
  bool tries(const std::string& line) {
    try {
      script.playLine(line);
      return true;
    } catch (const PlayError&) {
      return false;
    }
  }

  /// Plays the line, or else does what a player does who finds things otherwise than the walkthrough expects.
  void attempt(const Route::Deed& deed, const std::string& line) {
    if (tries(line)) return;
    const Lines words = wordsOf(line);
    const bool namesItem = words.size() >= 2 && (words[0] == "inspect" || words[0] == "select" || words[0] == "use");
    if (namesItem && isUsed(itemNamed(words[1]))) {
      // The item has left the bar: the place where it went takes a tap, and what came in its place is looked at.
      if (words[0] == "use" && words.size() == 3) {
        tries("tap " + words[2]);
        return;
      }
      for (const ItemType item : broughtBy(deed)) {
        if (tries(words[0] + " " + nameOf(item))) return;
      }
    } else if (words.size() == 3 && words[0] == "take" && tapsInFrontOf(words[2])) {
      tries(line);
    }
  }

  /// Taps the node's place if something else of the view would take the touch there, such as a lid over it.
  bool tapsInFrontOf(const std::string& path) {
    if (!tries("settle")) return false;
    const Node* node = Player::find(path);
    if (node == nullptr || Player::topView() == nullptr) return false;
    const Vec2 place = node->screenBox().center();
    const Node* taker = engine::stage().nodeAt(place);
    if (taker == nullptr || taker == node || !isWithin(taker, *Player::topView())) return false;
    hasty.tap(place);
    // Until what moved has come to rest.
    game.wait(1);
    return true;
  }

  const Route& route;
  HeadlessGame game;
  Player player;
  /// Gives up sooner on a line that no longer applies.
  Player hasty;
  Script script;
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
