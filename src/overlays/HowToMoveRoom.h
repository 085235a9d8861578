#pragma once

#include "overlays/GuideLayer.h"

/// The card, shown once, that explains the bonus stage's way between the grove and the house.
class HowToMoveRoom : public GuideLayer {
 public:
  static Ptr<HowToMoveRoom> create() { return std::make_shared<HowToMoveRoom>(); }

  HowToMoveRoom() : GuideLayer("HowToMoveRoom.csb", "game") {
    complete(ConditionType::HowToMoveCardSeen);
    setCaption(layout.child("game"), JAPANESE_CAPTION, SentenceType::HowToMoveRoom);
    setWidgetEvent(layout.child("touch").run(delay(2), appear()), [this] { fadeAway(1); });
  }
};
