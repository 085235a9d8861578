#pragma once

#include "core/DataManager.h"
#include "core/Kept.h"
#include "minigames/MiniGame.h"
#include "minigames/slide/SlideBoard.h"

/// The slide puzzle in the feast box: each tier holds a picture in more tiles than the last.
class SlidePuzzle : public View<SlidePuzzle, MiniGame> {
 public:
  static constexpr auto LAYER_NAME = "SlidePuzzle.csb";

  /// The mark that no board is held.
  static inline const SlideBoard::Arrangement defaultTiles{0};
  /// The unfinished board, held for the next visit.
  static inline Kept<SlideBoard::Arrangement> currentTiles{defaultTiles};
  static inline Kept<int> hintCount{0, KeptUntil::NewGame};

  SlidePuzzle() : View(DataManager::SLIDE_PUZZLE_GAME) {}

  bool canShowHint() override;
  /// Lays out a board that has one more row finished, and shows the tiles' numbers.
  void incentive() override;

 private:
  void init() override;
  void liftLid();
  void setupButtons();
  /// Shows the finished picture, as large as the screen below the box allows.
  void showCard() const;
  SlideBoard::Arrangement getRandomNum();
  void setupTiles(const SlideBoard::Arrangement& arrangement);
  void addTile(int number);
  void replaceTile(int number);
  void clearAnimation();
  void dropBoard();
  void next();

  int side() const { return level + 2; }
  int tileCount() const { return side() * side(); }
  Node& tier() const { return part<Node>("base_" + std::to_string(level)); }
  Node& card() const { return part<Node>("card"); }
  float tileSize() const { return tier().size().width / static_cast<float>(side()); }
  Vec2 positionOf(int tile) const;

  int level = 1;
  int lastRandomRow = -1;
  /// Empty until the lid is off.
  std::optional<SlideBoard> board;
};
