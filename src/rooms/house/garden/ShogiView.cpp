/*
 * Leads to the picture puzzle and to the cracker, where each bite hides one more wedge in the
 * order of their numbers.
 */
#include "rooms/house/garden/ShogiView.h"

#include "minigames/GameLayer.h"
#include "rooms/house/garden/Garden.h"

void ShogiView::init() {
  onTap("shogi", [this] { showNextLayer(GameLayer::createWithGameType(GameLayer::GameType::SHOGI)); });
  onTap("zabuton", opens<RiceCracker>());
}

void ShogiView::loadLayer() {
  Garden::showSky(*this);
  showWhen({{"zabuton", isBonusStage()}, {"riceCracker", isBonusStage()}});
}

void RiceCracker::init() {
  onTap("touch", [this] { bite(); });
}

void RiceCracker::bite() {
  constexpr int WEDGES = 5;
  // Runs from 0 to 5. The sixth bite gives 6 % 6 = 0, and all five wedges show again.
  wedgesEaten = (wedgesEaten + 1) % (WEDGES + 1);
  playEffect(fileName::EAT);
  for (int wedge = 1; wedge <= WEDGES; ++wedge) node(wedge).setVisible(wedge > wedgesEaten);
}
