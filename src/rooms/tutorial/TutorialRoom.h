#pragma once

#include "scenes/ObjectLayer.h"

/// The small room in which a new player learns to play: a locked box, a poster, and a door barred by a wooden corn cob.
/// Leaving it, by the door or the skip button, starts the story.
class TutorialRoom : public View<TutorialRoom> {
 public:
  static constexpr auto LAYER_NAME = "TutorialRoom.csb";

  Role role() const override { return Role::TutorialRoom; }
  void loadLayer() override;

 private:
  void init() override;
  void setupSkipButton();
  void onTapCloseUp(const char* name, Callback open);
  void useDoor();
  void escape();
  static void skip();

  bool hasOpenedCloseUp = false;
};
