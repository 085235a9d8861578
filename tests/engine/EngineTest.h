/*
 * Runs the engine on a headless machine, one frame at a time and only when a test steps it. Tests
 * add squares to the scene that is already running, and touches and callbacks leave their names in
 * one shared list. The order of that list is what the tests check.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "platform/headless/HeadlessPlatform.h"

/// A running engine with an empty scene and no game.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    machine.files->createDirectory("/assets/res/");
    engine.assets.addSearchPath("res");
    engine.stage.runScene(scene);
  }

  void step(int count = 1) {
    for (; count > 0; --count) engine.step();
  }

  /// A touchable square at the origin that notes its touches under its name.
  engine::Node& addSquare(engine::Node& parent, const std::string& name) {
    auto& square = parent.add(std::make_shared<engine::Node>()).setName(name).setSize({100, 100}).setTouchEnabled(true);
    return square.onTouch([this, name](engine::TouchPhase phase, const engine::Touch&) {
      events.push_back(name + " " + std::array{"began", "moved", "ended", "cancelled"}.at(static_cast<int>(phase)));
    });
  }

  auto note(const std::string& event) {
    return [this, event] { events.push_back(event); };
  }

  void ship(const std::string& name, const std::string& bytes) { machine.files->write("/assets/res/" + name, bytes); }

  std::vector<std::string> events;
  // The engine is built from this machine's services, so the machine must be declared first, which
  // also makes it the last to go.
  platform::HeadlessPlatform machine{{.resourceDirectory = "/assets"}};
  engine::Engine engine{machine.services()};
  engine::Ptr<engine::Scene> scene = std::make_shared<engine::Scene>();
};
