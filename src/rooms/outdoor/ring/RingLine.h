#pragma once

#include "scenes/ObjectLayer.h"

/// The two starting lines inside the ring's rope. A strip of tape makes them the H of a landing pad.
class RingLine : public View<RingLine> {
 public:
  static constexpr auto LAYER_NAME = "RingLine.csb";

  void mix() override;

 private:
  void init() override;
  void callHelicopter() const;
};
