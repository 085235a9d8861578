#pragma once

#include "core/Kept.h"
#include "scenes/ObjectLayer.h"

/// The bout. Tilting the device, or holding one half of the screen, makes the wrestler lean; while he stands on one leg
/// the banana peel trips him. He keeps a full lean for a while after the release, so one finger is enough.
class Ring : public View<Ring> {
 public:
  static constexpr auto LAYER_NAME = "Ring.csb";

  void loadLayer() override;
  bool canMix() override;
  void mix() override;
  void touch(Vec2 point) override;
  void touchEnded(Vec2 point) override;

 private:
  enum class Lean { None, Left, Right };
  /// He follows the player only while he is free. A released full lean leaves him hanging for a while.
  enum class State { Free, Hanging, Tripped };

  void init() override;
  void update(float seconds) override;
  void onAcceleration(Vec2 acceleration) override;
  void followHold(float seconds);
  void leanFurther(float seconds);
  void release();
  void swingBack();
  void stamp();
  Node& standing() const { return node("sumo"); }
  Node& leaning(Lean side) const { return node(side == Lean::Left ? 1 : 2); }
  /// The picture of the wrestler at the end of his lean, or null while he is not.
  Node* fullLean() const;
  bool canBeTripped() const;

  /// Whether this run has already stored that the device can be tilted.
  static inline Kept<bool> canAcceleration{false, KeptUntil::Exit};

  State state = State::Free;
  Lean lean = Lean::None;
  bool isHolding = false;
  float holdTime = 0;
};
