#pragma once

#include "scenes/ObjectLayer.h"

/// The door painted with a kimono, between two shamisen players. It is stuck until both can play.
class KimonoView : public View<KimonoView> {
 public:
  static constexpr auto LAYER_NAME = "KimonoView.csb";

  void loadLayer() override;

 private:
  void init() override;
  void touchDoor(TouchPhase phase);
  void rattleDoor(float gap) const;
  void open();
  /// Starts the tune of the bonus stage.
  void action();
  void playNote(int player) const;

  bool isDoorOpen = false;
};
