#pragma once

#include "overlays/Overlay.h"

class GameScene;

/// The bonus stage's tally of collectibles, and the box that slides in to take each find. It takes no touches.
class BonusListLayer : public Overlay {
 public:
  /// A hiding place goes by its collectible.
  using LocationType = ItemType;

  static constexpr int TotalObjectCount = 7;

  static Ptr<BonusListLayer> create(GameScene& scene) { return std::make_shared<BonusListLayer>(scene); }
  explicit BonusListLayer(GameScene& scene);

  static int getGingerCount();
  static bool isAllFound() { return getGingerCount() == TotalObjectCount; }

  /// Records a find and shows it. The caller has hidden the buttons and blocked input; this lifts both in the end.
  void addGinger(LocationType location);
  /// Leaves for the clear scene.
  void finishStage();
  /// Puts the tally beside the buttons of the footer.
  void alignWithFooter();

 private:
  void checkList(LocationType location);
  void showCount();
  Node& entryOf(LocationType location) const;

  GameScene& scene;
  Node& list;
};
