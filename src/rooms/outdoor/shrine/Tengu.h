#pragma once

#include "scenes/ObjectLayer.h"

/// The duel at the gate. The tengu serves a shuttlecock, the "wing", which grows as it comes nearer. Four returns in
/// one visit beat him and open the way to the temple; one miss sends the player back.
class Tengu : public View<Tengu> {
 public:
  static constexpr auto LAYER_NAME = "Tengu.csb";

  void loadLayer() override;
  void touch(Vec2 point) override { touchPoint = point; }
  void touchMoved(Vec2 point) override { touchPoint = point; }
  void touchEnded(Vec2 /*point*/) override { touchPoint.reset(); }

 private:
  void init() override;
  void update(float seconds) override;
  void setupObejct(Node& object) const;
  void shootWing();
  bool isWingWithinReach() const;
  void returnWing();
  void lobWingBack();
  void smashWing();
  void stopWingFlight() const;
  void lose();
  void win();

  Node& wing() const { return node("wing"); }

  /// On the screen, while a finger is down.
  std::optional<Vec2> touchPoint;
  bool wingReturnable = false;
  int returnCount = 0;
};
