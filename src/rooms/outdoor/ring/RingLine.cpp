#include "rooms/outdoor/ring/RingLine.h"

#include "scenes/GameScene.h"

void RingLine::init() {
  acceptItem(ItemType::Tape, "touch");
}

void RingLine::mix() {
  removeItem(ItemType::Tape);
  holdInput(7);
  playEffect(fileName::CUTTER);
  node("obj").run(fadeIn(1), delay(1), callHelicopter);
}

void RingLine::callHelicopter() {
  GameScene* scene = GameScene::current();
  if (scene == nullptr) return;
  const auto arrive = [] {
    playEffect(fileName::HELICOPTER);
    goBack();
  };
  scene->curtain().setColor(Color::BLACK).run(fadeIn(1), delay(1), arrive, delay(2), fadeOut(1));
}
