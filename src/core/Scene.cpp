/*
 * Gives scenes the stage's size and forwards touches to a scene, leaving a touch unclaimed while
 * no scene is set.
 */
#include "core/Scene.h"

#include "engine/Stage.h"

Vorn::Scene::Scene() {
  setSize(engine::Stage::SIZE);
}

Ptr<Interface> Interface::create() {
  auto input = std::make_shared<Interface>();
  input->setTouchEnabled(true).setSwallowTouches(false);
  return input;
}

bool Interface::onTouchBegan(const Touch& touch) {
  if (scene != nullptr) scene->touch(touch.location);
  return scene != nullptr;
}
