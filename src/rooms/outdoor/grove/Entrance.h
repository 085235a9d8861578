#pragma once

#include "scenes/ObjectLayer.h"

/// The way into a building: one tap on "touch" slides the doors "left" and "right" apart, the next leads inside.
class Entrance : public ObjectLayer {
 protected:
  explicit Entrance(float doorWidth) : doorWidth(doorWidth) {}

  void init() override;
  /// Opens the view inside, while the screen is black.
  virtual void enter() = 0;

 private:
  void open();

  float doorWidth;
};
