#pragma once

#include "scenes/ObjectLayer.h"

/// The fish under the bridge. It ignores a bare hook, and bites at the worm.
class BridgePond : public View<BridgePond> {
 public:
  static constexpr auto LAYER_NAME = "BridgePond.csb";

  void loadLayer() override;

 private:
  void init() override;
  void castBareHook();
  void castBait();
  /// Holds the input for a cast, and answers the line to lower.
  Node& prepareLine(bool baited);
};

/// The pond in the bonus stage. Four balls drift across it, each its own way: the clue to the white box.
class BridgePondLookup : public View<BridgePondLookup> {
 public:
  static constexpr auto LAYER_NAME = "BridgePondLookup.csb";

 private:
  void init() override;
  void drift(int ball, Vec2 way);
};
