#pragma once

#include <array>

#include "locks/Lock.h"

/// The front of the temple. Its two bell ropes are a lock that stays in view: pulled in the right order, they rise and
/// clear the way in.
class TempleView : public View<TempleView, PressOrderLock> {
 public:
  static constexpr auto LAYER_NAME = "TempleView.csb";
  static constexpr std::array CORRECT_ARRAY{2, 1, 2, 1, 2, 1};

  TempleView();
  void loadLayer() override;

 private:
  void init() override;
  void setupButton(int number) override;
  void closeSolved() override;
  void pull(int number);
  void raiseRopes();

  Node& rope(int number) const { return node("bell" + std::to_string(number)); }
};
