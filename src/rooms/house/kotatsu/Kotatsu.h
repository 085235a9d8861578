#pragma once

#include "scenes/ObjectLayer.h"

/// The heated table. A cat sleeps on the knife under its quilt; on top stands a box, and later a paper-sumo ring.
class Kotatsu : public View<Kotatsu> {
 public:
  static constexpr auto LAYER_NAME = "Kotatsu.csb";

  void loadLayer() override;

 private:
  void init() override;
  void tapQuilt();
  void open();
  void closeKotatsu();
  void moveQuilt(float scale);
  bool shows(std::string_view name) const { return node(name).isVisible(); }
};
