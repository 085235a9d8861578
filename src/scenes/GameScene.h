#pragma once

#include "core/Constants.h"
#include "core/SceneManager.h"
#include "scenes/ObjectLayer.h"
#include "scenes/Weather.h"

class BonusListLayer;
class ItemListLayer;

/// The scene in which the game is played. It stacks the views, of which only the top one shows, and holds the bars,
/// the buttons and the weather around them.
class GameScene : public Vorn::Scene, public PlayScreen {
 public:
  /// Makes the views that a game can start with.
  struct Rooms {
    std::function<Ptr<ObjectLayer>()> grove;
    std::function<Ptr<ObjectLayer>()> house;
    std::function<Ptr<ObjectLayer>()> tutorial;
  };

  static Ptr<GameScene> create(Rooms rooms);
  /// Null while another scene is current.
  static GameScene* current() { return SceneManager::getInstance().currentSceneAs<GameScene>(); }
  explicit GameScene(Rooms rooms);
  ~GameScene() override;

  void init() override;

  void addObjectLayer(const Ptr<ObjectLayer>& view);
  /// Never takes the last view off.
  void removeObjectLayer(int count = 1);
  /// Null only while the tutorial is on offer.
  ObjectLayer* getCurrentObjectLayer() const { return objectLayers.empty() ? nullptr : objectLayers.back(); }
  /// Bottom first.
  const std::vector<ObjectLayer*>& getObjectLayers() const { return objectLayers; }

  ItemListLayer& getItemListLayer() const { return itemList; }
  BonusListLayer& getBonusListLayer() const { return bonusList; }
  Node& header() const { return layout.child(Constants::GameScene::HEADER); }
  Node& footer() const { return layout.child(Constants::GameScene::FOOTER); }
  Node& backButton() const { return footer().child(Constants::GameScene::BACK); }
  Node& leftButton() const { return footer().child(Constants::GameScene::LEFT); }
  Node& rightButton() const { return footer().child(Constants::GameScene::RIGHT); }
  /// A white sheet over everything, transparent until an opening or a change of area tints and fades it.
  Node& curtain() const { return layout.child("white"); }
  Node& sky() const { return layout.child("sky"); }
  Node& viewHolder() const { return layout.child(Constants::GameScene::LAYER); }
  /// Holds the item close-up, and the shade that keeps touches from the room meanwhile.
  Node& closeUpHolder() const { return layout.child("itemViewLayer"); }
  Node& closeUpShade() const { return layout.child("layerTouchBlock"); }

  /// Sets the buttons for this view as the top one.
  void setBtnVisble(const ObjectLayer& view);
  void setBtnVisble(bool left, bool right, bool back);
  /// Shows the bars once the openings have been seen.
  void setVisibleAds();
  void changeCherryBlossom() { weather.swapPetalLayers(); }
  void scrollCherryBlossom(float entryX, const Action& slide) { weather.scrollPetals(entryX, slide); }
  void stopRain() { weather.stopRain(); }

  void touch(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;
  void touchCancelled(Vec2 point) override;

  ItemBar& itemBar() override;
  void hiddenButtons() override { setBarsVisible(false); }
  void showButtons() override { setBarsVisible(true); }
  /// False switches the back button off and blocks the rest of the screen.
  void setTouchBlockEnabled(bool enabled) override;
  void showCherryBlossom() override { weather.setPetalsVisible(true); }
  void hideCherryBlossom() override { weather.setPetalsVisible(false); }
  void setRainInFront(bool inFront) override { weather.setRainInFront(inFront); }
  bool giveMiniGameHint() override;
  void onContactBegin(const engine::Contact& contact) override;
  /// Stores the play statistics.
  void save() override;
  void resetStatistics() { playTime = touchCount = 0; }

 private:
  void setUp();
  void setupButtons();
  void adjusumentBarSize();
  void setTouchEvent();
  bool isViewTouchable() const;
  /// Null once that view has closed.
  ObjectLayer* viewOfTouch() const;
  void setupDefaultRoom();
  void showOpening();
  void finishStartUp();
  void showFrameLayer();
  void setupTutorial();
  void popView();
  void goBack();
  void turn(ObjectLayer::Direction direction);
  void setBarsVisible(bool visible);
  void rewardUpdate();

  Rooms rooms;
  Node& layout;
  ItemListLayer& itemList;
  BonusListLayer& bonusList;
  Weather weather;
  std::vector<ObjectLayer*> objectLayers;
  /// The view that the touch under way began on. It alone hears the rest of that touch, even when another view comes
  /// to the top meanwhile, so a view never acts on a touch that began before it was on top.
  std::weak_ptr<ObjectLayer> touchedView;
  Vec2 swipeStart;
  int playTime;
  int touchCount;
};
