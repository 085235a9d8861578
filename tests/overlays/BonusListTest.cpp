// A find that is not recorded, never gives input back, or does not end the bonus stage.
#include "OverlayTest.h"
#include "overlays/BonusListLayer.h"

using enum ItemType;

namespace {

// Collects the last find of a bonus stage and follows the list that slides in to count it.
// SweetShop offers one candy over most of the screen, and findTheFutonsCandyAfter takes it with
// some finds already held. The tests then step through time, reading the tally's picture, the
// input block and the scene type. Waits are tight, so a change in the list's timing shows up here.
struct SweetShop : View<SweetShop> {
  static constexpr auto LAYER_NAME = "Takeyabu.csb";

  void init() override {
    Node& candy = front().add(std::make_shared<Node>()).setName("candy").setSize({640, 700}).setTouchEnabled(true);
    setBonusGameItem(FutonCollectible, candy);
  }
};

class BonusListTest : public OverlayTest {
 protected:
  void findTheFutonsCandyAfter(const std::vector<ItemType>& found) {
    startInGrove({.done = {ConditionType::StoryCleared}, .holding = found});
    open<SweetShop>();
    play("tap candy; expect got FutonCollectible");
  }

  static std::string tally() { return dynamic_cast<Image&>(node("/BonusListLayer.csb/layer/label")).pictureName(); }

  // With these held, the futon's candy is the seventh find.
  const std::vector<ItemType> otherSix{PurpleDoorCollectible, OldManCollectible, TempleCollectible,
                                       InnDoorCollectible,    BottleCollectible, HelicopterCollectible};
};

TEST_F(BonusListTest, StaysOutOfTheStory) {
  startInGrove();
  EXPECT_FALSE(isOpen("BonusListLayer"));
}

TEST_F(BonusListTest, ShowsAFindThenGivesInputBack) {
  findTheFutonsCandyAfter({OldManCollectible});
  // The new find, /list/6, is hidden at first and appears while the list is up. The tally still
  // says 1 at the end of this line and 2 only 0.3 seconds later.
  play("wait 2.5; expect not shown /list/1 /list/6; expect shown /list/2 /list/6; wait 2.8");
  EXPECT_TRUE(Player::isInputBlocked());
  EXPECT_EQ(tally(), "number_1.png");
  wait(0.3f);
  EXPECT_EQ(tally(), "number_2.png");
  // Y grows upwards, so a top edge below 0 means the whole list has left the screen.
  EXPECT_LT(node("/list").screenBox().top(), 0);
  play("back; expect scene game");
}

TEST_F(BonusListTest, TheSeventhFindEndsTheStage) {
  findTheFutonsCandyAfter(otherSix);
  wait(6.3f);
  EXPECT_EQ(tally(), "number_7.png");
  // The seventh find is counted before the scene changes, so the player sees the full tally first.
  EXPECT_EQ(SceneManager::getInstance().getSceneType(), SceneType::GAME);
  wait(0.3f);
  EXPECT_EQ(SceneManager::getInstance().getSceneType(), SceneType::CLEAR);
}

TEST_F(BonusListTest, QuittingRightAfterTheSeventhFindKeepsTheEnding) {
  findTheFutonsCandyAfter(otherSix);
  // Restarts before the list has finished, so the ending has to come from what was saved.
  play("restart; include resume.play; expect scene clear");
  EXPECT_EQ(BonusListLayer::getGingerCount(), 0) << "or the next game would end at once, too";
}

}  // namespace
