/*
 * Runs everything as one chain on the curtain; without a current scene the deed is dropped.
 */
#include "rooms/shared/Blackout.h"

#include "scenes/GameScene.h"

void blackout(const Node& view, Callback deed) {
  GameScene* scene = GameScene::current();
  if (scene == nullptr) return;
  scene->curtain().setColor(Color::BLACK).run(fadeIn(1), delay(1), view.tied(std::move(deed)), delay(2), fadeOut(1));
}
