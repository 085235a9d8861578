#pragma once

#include "core/DataManager.h"
#include "core/Kept.h"
#include "minigames/MiniGame.h"
#include "minigames/sushi/SushiCounter.h"

/// The serving game: the player drags each plate off the belt to the customer who ordered it, before it rides away.
class SushiGame : public View<SushiGame, MiniGame> {
 public:
  static constexpr auto LAYER_NAME = "SushiGame.csb";

  /// Failed tries at the story's stage, each of which makes the next one easier.
  static inline Kept<int> missCount{0, KeptUntil::NewGame};

  SushiGame() : View(DataManager::SUSHI_GAME) {}

  void touch(Vec2 point) override { lastTouch = point; }
  void touchMoved(Vec2 point) override { lastTouch = point; }
  void touchEnded(Vec2 point) override { lastTouch = point; }

 private:
  void init() override;
  void setUpBelts();
  void setup();
  void setupYunomi();
  void showRequest(int number);

  void update(float seconds) override;
  void scrollBelts(float step);
  /// Answers a plate that has ridden off the belt, if any.
  const Node* carryPlates(float step);
  void carryPrize(float step);
  void createSushi();

  void onPlateTouch(Node& plate, TouchPhase phase);
  void onCupTouch(TouchPhase phase);
  /// The number of the customer under the finger.
  std::optional<int> getParson() const;
  void flyTo(int number, Node& dish) const;
  void presentSushi(int number, Node& plate);
  void presentTea(int number);
  void cancelSushi(Node& plate);
  void returnCup();
  void changeRequest();

  void clearAnimation();
  void missPlate(const Node& plate);
  void showResult() const;
  void finish();

  Node& customer(int number) const { return part<Node>("people").child(number); }
  Image& cup() const { return part("yunomi"); }
  Node& prize() const { return part("item"); }

  SushiCounter counter{record(), missCount};
  /// The two pictures of each belt, the left one first.
  std::vector<std::pair<Node*, Node*>> beltImages;
  std::vector<Node*> plates;
  /// Since plates were last put on.
  float beltTravel = 0;
  /// Where the dragged plate would be, had it stayed on the belt.
  Vec2 dragStart;
  Vec2 lastTouch;
};
