#pragma once

#include "scenes/ObjectLayer.h"

/// The tool box under a pile of cushions, which a first tap pushes off it.
class ToolBoxView : public View<ToolBoxView> {
 public:
  static constexpr auto LAYER_NAME = "ToolBoxView.csb";

  void loadLayer() override;

 private:
  void init() override;
};
