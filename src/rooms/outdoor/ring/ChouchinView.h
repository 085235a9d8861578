#pragma once

#include "rooms/shared/SwapPuzzle.h"

/// Five paper lanterns whose zodiac pictures trade places, two of them still to be found. In the order that the inked
/// brush reveals, they raise the curtain of the sumo ring.
class ChouchinView : public View<ChouchinView, SwapPuzzle> {
 public:
  static constexpr auto LAYER_NAME = "ChouchinView.csb";
  /// What each lantern shows. It lasts while the game runs, through a new game too.
  static Kept<Arrangement> currentFileNames;
  static const Arrangement correctFileNames;

  ChouchinView();

  /// Gives one lantern, here or on the hub, its picture.
  static void setupTexture(Image& lantern);
  bool canMix() override;
  void mix() override;

 private:
  void init() override;
  void onPieceTouch(Image& lantern, TouchPhase phase) override;
  bool isReadyToSolve() const override;
  void solve() override;

  /// The empty lantern that `mix` fills.
  Image* receiver = nullptr;
};

/// The lanterns' reward: the ring's curtain rises on the wrestler.
class ChouchinAction : public View<ChouchinAction> {
 public:
  static constexpr auto LAYER_NAME = "ChouchinAction.csb";

 private:
  void init() override;
};
