#pragma once

#include "core/DataManager.h"
#include "minigames/MiniGame.h"
#include "minigames/skate/IceBoard.h"

/// The ice-slide puzzle: taps break stones, and swipes slide the red koi over the ice towards the golden one.
class SkateGame : public View<SkateGame, MiniGame> {
 public:
  static constexpr auto LAYER_NAME = "SkateGame.csb";

  SkateGame() : View(DataManager::SKATE_GAME) {}

  const IceBoard& iceBoard() const { return ice; }

  void touch(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void onContactBegin(const engine::Contact& contact) override;
  bool canShowHint() override { return !isDone(ConditionType::IceGameWon) || isBonusStage(); }
  /// Breaks the stones of a solution for good.
  void incentive() override;

 private:
  void init() override;
  void setup();
  void setUpFigures();
  void setUpStones();
  void setUpHoles();
  void startAnimation();
  void showStroke(const std::string& frameSuffix);
  void onStoneTouch(Cell cell, TouchPhase phase);
  void breakStone(Cell cell, IceBoard::Stone result, float volume);
  void showStones();
  void slide(Heading heading);
  Vec2 getNextPosition(Cell end) const;
  void restart();
  void resetLevel();
  void clearAnimation();
  void finalClear();
  void swimAway();
  void levelUp();

  Node& board() const { return part<Node>("base/root/base"); }
  Image& skater() const { return board().child<Image>("santa"); }
  Image& partner() const { return board().child<Image>("goal"); }

  int level = 1;
  IceBoard ice;
  Grid<Node*> stones;
  float cellSize = 0;
  Vec2 swipeOrigin;
  bool isTapValid = true;
  bool isSliding = false;
  /// Whether swipes and contacts count.
  bool playing = false;
};
