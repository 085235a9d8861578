#pragma once

#include "rooms/shared/Hub.h"

/// The bamboo grove, from which every outdoor view is reached. In the bonus stage a fifth facing leads to the house.
class Takeyabu : public View<Takeyabu, Hub> {
 public:
  static constexpr auto LAYER_NAME = "Takeyabu.csb";

  /// Loads the sprite sheets, whose frames the layout shows.
  Takeyabu();

  Role role() const override { return Role::GroveHub; }
  void loadLayer() override;

 private:
  void init() override;
  void setupFrontObjects();
  void setupRightObjects();
  void setupBackObjects();
  void setupLeftObjects();
  void setupStage();
  void showFront();
  void showRight();
  void showBack();
  void showLeft();
  void moveObject();
  void flyCrane();
  void flyBird(int index);
};
