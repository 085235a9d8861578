#pragma once

#include "scenes/ObjectLayer.h"

/// Two doors that meet in the middle: one tap on "touch" slides "left" and "right" apart, the next leads through.
class DoubleDoors : public ObjectLayer {
 protected:
  explicit DoubleDoors(float doorWidth) : doorWidth(doorWidth) {}

  void init() override;
  bool isShut() const { return node("left").x() > 300; }
  virtual void open();
  virtual void goThrough() = 0;

 private:
  float doorWidth;
};
