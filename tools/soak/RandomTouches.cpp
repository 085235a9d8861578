/*
 * Plays at random from a save, with all draws taken from one seeded generator so that a run can be
 * repeated. `touch` makes one move: now and then a restart, a trip to the background or a tilt,
 * then a gesture and perhaps a pause. Meanwhile `watch` runs as the game's `afterStep` hook and
 * throws on a logged error or on input that stays blocked.
 */
#include <random>

#include "engine/Scene.h"
#include "engine/Stage.h"
#include "scenes/ObjectLayer.h"
#include "soak/Soak.h"

namespace {

/// A restless player. Most of its touches are aimed at something touchable, since few of the screen's points are.
class Monkey {
 public:
  // `random` must be declared before `game`, because `pickDevice` already draws from it while
  // `game` is being built.
  Monkey(const SavedFiles& saved, std::uint32_t seed) : random(seed), game(pickDevice(seed), saved), player(game) {
    game.afterStep = [this] { watch(); };
  }

  void touch() {
    const int roll = below(1000);
    // Out of 1000 rolls, 2 restart the game, 6 send it to the background and 8 tilt it.
    if (roll < 2) {
      game.restart();
      blockedSteps = 0;
    } else if (roll < 8) {
      game.application().enterBackground();
      game.application().enterForeground();
    } else if (roll < 16) {
      engine::stage().tilt({static_cast<float>(below(3) - 1) / 2, 0});
    }
    gesture();
    game.wait(below(8) == 0 ? static_cast<float>(below(30)) / 10 : 0);
  }

 private:
  int below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }

  platform::HeadlessOptions pickDevice(std::uint32_t seed) {
    using enum engine::Language;
    return {.language = std::array{English, Japanese, English, Korean, English, Chinese}.at(below(6)),
            .screen = {640, std::array{853, 1136, 1385}.at(below(3))},
            .seed = seed};
  }

  Vec2 pointIn(const Rect& area) {
    const auto share = [this] { return static_cast<float>(below(1000)) / 1000; };
    return area.origin + Vec2{area.size.width * share(), area.size.height * share()};
  }

  Vec2 pickPoint() {
    const Rect screen = game.platform.frame.rect();
    // One blind point is put in first, so the list is never empty and `below` never divides by
    // zero.
    std::vector<Vec2> points{pointIn(screen)};
    for (const engine::Placement& placed : engine::stage().runningScene()->visibleNodes()) {
      // The menu's button gets no more than its share of blind touches, or half the run would be spent there.
      if (!placed.node->isTouchEnabled() || (placed.node->name() == "menu" && below(10) != 0)) continue;
      const Vec2 point = pointIn(placed.toScreen.bounds({{}, placed.node->size()}));
      if (screen.contains(point)) points.push_back(point);
    }
    return points.at(below(static_cast<int>(points.size())));
  }

  void gesture() {
    // Rolls 0 to 2 drag, 0 and 9 hold before the release, and the rest are plain taps; 0 drags and
    // then holds.
    const int roll = below(10);
    player.press(pickPoint());
    if (roll < 3) player.moveTo(pickPoint(), 0.05f);
    if (roll == 0 || roll == 9) game.wait(static_cast<float>(below(15)) / 10);
    player.release();
  }

  void watch() {
    constexpr int MOST_BLOCKED_STEPS = 40 * engine::Stage::STEPS_PER_SECOND;
    constexpr int STEPS_BETWEEN_LOOKS = 10;
    if (++steps % STEPS_BETWEEN_LOOKS != 0) return;
    // Counts in steps although it looks only at every tenth, so the limit stands for 40 seconds of
    // game time. A single look that finds input free starts the count again.
    blockedSteps = isStuck() ? blockedSteps + STEPS_BETWEEN_LOOKS : 0;
    if (blockedSteps > MOST_BLOCKED_STEPS) throw PlayError("input stays blocked in " + Player::viewName());
    if (!game.platform.errors.empty()) throw PlayError(game.platform.errors.front());
    game.platform.logLines.clear();
  }

  /// Behind a blocker, or in a view without the buttons that lead out of it.
  static bool isStuck() {
    if (Player::isInputBlocked()) return true;
    const Node* footer = Player::find("/footer");
    const Node* taker = engine::stage().nodeAt({320, 800});
    const bool isBare = taker == nullptr || taker->path().starts_with("GameScene.csb/");
    // The footer is looked into only when there is a top view and nothing else would take the
    // touch at the probed point.
    return Player::topView() != nullptr && isBare && (!footer->isVisible() || !footer->child("back").isTouchEnabled());
  }

  std::mt19937 random;
  HeadlessGame game;
  Player player;
  int steps = 0;
  int blockedSteps = 0;
};

}  // namespace

void touchAtRandom(const SavedFiles& saved, int touches, std::uint32_t seed) {
  Monkey monkey(saved, seed);
  for (int count = 0; count < touches; ++count) monkey.touch();
}
