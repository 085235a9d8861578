#pragma once

#include "rooms/shared/GuardedRoom.h"

/// The chest of drawers from a step away.
class DrawerView : public View<DrawerView> {
 public:
  static constexpr auto LAYER_NAME = "DrawerView.csb";

  void loadLayer() override;

 private:
  void init() override;
};

/// The three locked drawers, of which one at a time slides out. They scale about a point far above, and so move down.
class Drawer : public View<Drawer, GuardedRoom> {
 public:
  static constexpr auto LAYER_NAME = "Drawer.csb";

 private:
  void init() override;
  void setupButton(int number, Guard guard);
  bool canOpen() const;
  void open(Node& drawer);
  void closeAll();

  std::vector<Node*> drawers;
};
