/*
 * Opens the garden's views and plays the scene that ends the rain. RainStopped clears the sky for
 * the views that call showSky, and also keeps the scene from starting twice.
 */
#include "rooms/house/garden/Garden.h"

#include "rooms/house/garden/BridgeView.h"
#include "rooms/house/garden/GardenStone.h"
#include "rooms/house/garden/Lantern.h"
#include "rooms/house/garden/Shishiodoshi2.h"
#include "scenes/GameScene.h"

using enum ConditionType;
using enum ItemType;

void Garden::showSky(const ObjectLayer& view) {
  view.node("overcast").setVisible(!isDone(RainStopped));
}

void Garden::init() {
  showRain();
  onTap("lantern", opens<Lantern>());
  onTap("stone", opens<GardenStone>());
  onTap("shishiodoshi", opens<Shishiodoshi2>());
  onTap("bridge", opens<BridgeView>());
}

void Garden::loadLayer() {
  showWhen({
      {"back", !isDone(RainStopped)},
      {"phone", isDone(RainStopped) && !isUsed(DrinkWithStraw)},
      {"down", isUsed(GardenSpanner)},
  });
  // Comes after showWhen, which still saw the rain and left "back" visible for clearUp to fade.
  if (isDone(DollsSolved) && !isDone(RainStopped)) clearUp();
}

void Garden::clearUp() {
  // The dolls' own block is gone if the game was quit after solving them.
  constexpr float SCENE_SECONDS = 11;
  blockTouches(SCENE_SECONDS);
  hideButtons(SCENE_SECONDS);
  complete(RainStopped);
  after(2, [] {
    if (GameScene* scene = GameScene::current()) scene->stopRain();
  });
  after(6, [this] {
    node("back").run(fadeOut(1));
    node("phone").setOpacity(0).setVisible(true).run(fadeIn(1));
  });
  // The fades run from 6 to 7 seconds. The block of 11 leaves 3 for the curtain after this point.
  after(8, [this] { behindCurtain([] { goBack(); }); });
}
