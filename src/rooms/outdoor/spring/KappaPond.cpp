/*
 * Decides by stage and progress who occupies the pond: frogs to play with, a kappa to feed or a
 * crane to chase. A tap feeds the kappa if the cucumber is accepted, and otherwise tries to start
 * the frog game.
 */
#include "rooms/outdoor/spring/KappaPond.h"

#include "core/DataManager.h"
#include "engine/Engine.h"
#include "minigames/GameLayer.h"
#include "rooms/shared/Blackout.h"

using enum ConditionType;
using enum ItemType;

void KappaPond::showFrogs(const Node& pond) {
  const int nextLevel = engine::preferences().getInt(DataManager::FROG_GAME) + 1;
  for (int frog = 1; frog <= 3; ++frog) {
    // A stored level of 1 shows frog 2 alone until the game is won; used hot sauce shows all three
    // regardless.
    pond.child(frog).setVisible((frog == nextLevel && !isDone(FrogGameWon)) || isUsed(HotSauce));
  }
}

void KappaPond::init() {
  acceptItem(Cucumber, "touch",
             {.when = [] { return isDone(FrogGameWon); },
              .use = [this] { feedKappa(); },
              .otherwise = [this] { playUnlessOccupied(); }});
  acceptDrop(HotSauce, node("touch"), {.use = [this] { chaseCrane(); }});
}

void KappaPond::loadLayer() {
  node("crane").setOpaque(isBonusStage() && !isUsed(HotSauce));
  node("kyuri").setOpaque(!isBonusStage() && isUsed(Cucumber));
  node("kappa").setVisible(!isBonusStage() && isDone(FrogGameWon));
  showFrogs(front());
}

void KappaPond::playUnlessOccupied() {
  // The crane is hidden by opacity and the kappa by visibility, so each needs its own test.
  if (node("crane").opacity() > 0 || node("kappa").isVisible()) return;
  showNextLayer(GameLayer::createWithGameType(GameLayer::GameType::FROG));
}

void KappaPond::feedKappa() {
  holdInput(2.2f);
  node("kyuri").run(fadeIn(1), delay(1), [] { trade(Cucumber, GrillFish); });
}

void KappaPond::chaseCrane() {
  removeItem(HotSauce);
  // Covers 1.5 seconds of pouring and the five of the blackout. The view is reloaded in the dark,
  // so the crane's exit is not seen.
  holdInput(6.5f);
  const auto swallow = [this] {
    loadLayer();
    playEffect(fileName::DRINK);
    playEffectAfter(1.5f, fileName::FISHING_FINISH);
  };
  node("tabasco").run(fadeIn(1), delay(0.5f), [this, swallow] { blackout(*this, swallow); });
}
