#pragma once

#include "core/Kept.h"
#include "scenes/ObjectLayer.h"

/// The shadow-clone game: four rows of ninjas, in each of which only the real one has the right shadow.
class OnsenKagebunshin : public View<OnsenKagebunshin> {
 public:
  static constexpr auto LAYER_NAME = "OnsenKagebunshin.csb";

  /// The turns won. A wrong guess ends the visit but costs none of them.
  static inline Kept<int> CorrectCount{0};

  void loadLayer() override;

 private:
  void init() override;
  void setup();
  void smoke();
  void attack();
  Node& row(int turn) const { return node<Node>(turn); }
};
