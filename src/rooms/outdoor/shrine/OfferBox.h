#pragma once

#include <array>

#include "core/Kept.h"
#include "rooms/shared/GuardedRoom.h"

/// The temple's offering box. In the story four screws and a sleeping cat hold its lid down; in the bonus stage a lock
/// does.
class OfferBox : public View<OfferBox, GuardedRoom> {
 public:
  static constexpr auto LAYER_NAME = "OfferBox.csb";
  static constexpr int SCREW_COUNT = 4;
  /// Which screws are still in.
  static inline Kept<std::array<bool, SCREW_COUNT>> currentScrewFlgs{{true, true, true, true}};

  /// Shows those of the facing's screws, named 1 to `count`, that are still in.
  static void showScrews(const Node& facing, int count);
  void loadLayer() override;
  /// Lets the smoke of the fanned fish drift by, to the cat that it lures away: the cat still sits there, though the
  /// fan is used up already.
  void showSmoke() {
    node<Node>("particle").setVisible(true);
    node<Node>("cat").setVisible(true);
  }

 private:
  static bool isScrewIn(int number);
  /// Whether every screw is out.
  static bool isOpen();

  void init() override;
  void setupScrew(int number);
  void unscrew(int number);
  void tryLid();
  void open();
};
