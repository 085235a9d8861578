#include <algorithm>

#include "core/Play.h"
#include "core/SceneManager.h"
#include "soak/Soak.h"

namespace {

bool hasGained(const Route::Deed& deed) {
  return std::ranges::includes(currentProgress(), deed.gains);
}

/// Goes through the deed's motions again, leaving out those that no longer apply.
void finish(const Route& route, const Route::Deed& deed, Player& player, const bool& hasEnded) {
  constexpr int MOST_ATTEMPTS = 3;
  for (int attempt = 0; !hasEnded && !hasGained(deed); ++attempt) {
    if (attempt == MOST_ATTEMPTS) throw PlayError("cannot finish " + deed.file.string());
    route.playFromHub(deed, player, true);
    if (SceneManager::getInstance().getSceneType() == SceneType::GAME) player.home();
    reachHub(player);
  }
}

}  // namespace

void playOnFrom(const Route& route, const Route::Moment& moment) {
  HeadlessGame game({}, moment.saved);
  Player player(game);
  // The seventh collectible is never seen in a save that outlives the ending, so watch for it.
  bool hasEnded = false;
  bool hadCollectible = false;
  game.afterStep = [&] {
    hasEnded = hasEnded || (hadCollectible && SceneManager::getInstance().getSceneType() == SceneType::CLEAR);
    hadCollectible = isGot(ItemType::HelicopterCollectible);
  };
  reachHub(player);
  for (std::size_t index = moment.deed; index < route.deeds.size() && !hasEnded; ++index) {
    const Route::Deed& deed = route.deeds[index];
    if (deed.isPassage()) continue;
    if (index == moment.deed) {
      finish(route, deed, player, hasEnded);
    } else if (!hasGained(deed)) {
      route.playFromHub(deed, player);
      reachHub(player);
    }
  }
  if (!hasEnded) throw PlayError("the route does not lead to the ending");
}
