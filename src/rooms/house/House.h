#pragma once

#include "rooms/shared/Hub.h"

/// The main room of the old house, from which every indoor view is reached.
class House : public View<House, Hub> {
 public:
  static constexpr auto LAYER_NAME = "House.csb";

  /// Loads the sprite sheets, whose frames the layout shows.
  House();

  Role role() const override { return Role::HouseHub; }
  void loadLayer() override;

 private:
  void init() override;
  void setupFrontObjects();
  void setupRightObjects();
  void setupBackObjects();
  void setupLeftObjects();
  void showFront();
  void showRight();
  void showBack();
  void showLeft();
};
