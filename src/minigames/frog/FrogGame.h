#pragma once

#include "core/DataManager.h"
#include "minigames/MiniGame.h"
#include "minigames/frog/LilyPond.h"

/// The lily-pad puzzle: the player turns the pads' arrows, then taps the frog and watches it follow them.
class FrogGame : public View<FrogGame, MiniGame> {
 public:
  static constexpr auto LAYER_NAME = "FrogGame.csb";

  FrogGame() : View(DataManager::FROG_GAME) {}

  /// The level as it stands before the frog's first hop.
  const LilyPond& freshPond() const { return fresh; }

 private:
  void init() override;
  void setup();
  void readPond();
  static void turnPad(Node& pad);
  void startRun();
  void hop(Heading heading);
  void land();
  void changeKaeruTexture();
  void restart();
  void resetLevel();
  void levelUp();
  void clearAnimation();
  void finish();

  Node& board() const { return part<Node>("base/root"); }
  Image& frog() const { return board().child<Image>("kaeru"); }
  Node& cellAt(Cell cell) const { return board().child(pond.spots.numberOf(cell)); }
  std::vector<Node*> padsLeft() const;

  int level = 1;
  LilyPond fresh;
  LilyPond pond;
  /// What the hop in progress will come to.
  LilyPond::Landing landing = LilyPond::Landing::Pad;
};
