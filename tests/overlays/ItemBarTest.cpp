// An item that is used twice, lost, or used by a touch that was not meant to use it.
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "engine/Stage.h"
#include "overlays/ItemListLayer.h"
#include "overlays/ItemViewLayer.h"
#include "scenes/GameScene.h"
#include "support/GameTest.h"

using enum ItemType;

namespace {

/// Takes the carrot anywhere on the screen, the bar included, and offers the cucumber.
struct Hutch : View<Hutch> {
  static constexpr auto LAYER_NAME = "Takeyabu.csb";

  void init() override {
    // Reaches under the bar on purpose. Otherwise a tap on a slot could never be mistaken for a
    // drop on the view, and the first test would prove nothing.
    Node& everywhere = front().add(std::make_shared<Node>()).setName("hutch").setSize({640, 1185});
    acceptItem(Carrot, everywhere.setTouchEnabled(true));
    setItemEvent(Cucumber,
                 front().add(std::make_shared<Node>()).setName("cucumber").setSize({99, 400}).setTouchEnabled(true));
  }

  // Counts uses and blocks input for two seconds. The carrot is not removed, so one test can use
  // it several times.
  void mix() override {
    ++uses;
    ignoreInput(2);
  }

  int uses = 0;
};

class ItemBarTest : public GameTest {
 protected:
  static ItemListLayer& bar() { return GameScene::current()->getItemListLayer(); }
};

TEST_F(ItemBarTest, AnItemIsUsedByADropOrBySelectingAndTapping) {
  startInGrove({.holding = {Carrot, Ink}});
  const Hutch& hutch = open<Hutch>();
  // Nothing is selected at the first tap, and Ink is not what the hutch takes, so neither the taps
  // nor the drop may count.
  play("tap hutch; use Ink hutch; tap hutch");
  EXPECT_EQ(hutch.uses, 0);
  play("select Carrot; wait 1");
  EXPECT_EQ(hutch.uses, 0) << "a tap on the slot is no drop on what lies beneath the bar";
  play("tap hutch; use Carrot hutch");
  // One use from the tap with Carrot selected and one from the drop.
  EXPECT_EQ(hutch.uses, 2);
  EXPECT_EQ(node("@Carrot").scale(), 1);
}

TEST_F(ItemBarTest, TheBlockThatAUseLaysOutlastsTheDrop) {
  startInGrove({.holding = {Carrot}});
  open<Hutch>();
  // The hutch blocks input for 2 seconds. At 1.8 it must still hold, and 0.3 later it must be
  // over. If the end of the drop lifted the block, the first check would fail.
  play("use Carrot hutch; wait 1.8");
  EXPECT_TRUE(Player::isInputBlocked());
  wait(0.3f);
  EXPECT_FALSE(Player::isInputBlocked());
}

TEST_F(ItemBarTest, ASecondFingerOnTheBarDoesNotStrandADraggedItem) {
  startInGrove({.holding = {Carrot, Ink}});
  engine::stage().setMultiTouchEnabled(true);
  // Noted before the drag, as the place the slot must return to.
  const Vec2 home = node("@Carrot").position();
  // Touch id 1 marks a second finger, apart from the one that holds the carrot.
  const Touch second{player().aimAt("@Ink"), 1};
  play("press @Carrot; move 320 600");
  // The second finger taps another slot while the carrot is in mid-air. The bar must still finish
  // the first finger's drag and bring the carrot home.
  engine::stage().touchBegan(second);
  engine::stage().touchEnded(second);
  play("release; wait 0.3");
  EXPECT_EQ(node("@Carrot").position(), home);
}

TEST_F(ItemBarTest, AFullBarRefusesAPickupUntilThereIsRoom) {
  Given twelve;
  // Twelve items fill the bar, and Ink is among them: removing it below is what makes room.
  for (int id = 1001; id <= 1012; ++id) twelve.holding.push_back(static_cast<ItemType>(id));
  startInGrove(twelve);
  open<Hutch>();
  // The refused cucumber stays in the room, so it can be taken later. The message has to be
  // answered first.
  play("tap cucumber; wait 1; expect not got Cucumber; tap /frame/Yes");
  removeItem(Ink);
  play("take Cucumber cucumber; expect shown @Cucumber; expect not shown @Ink");
  killAndResume();
  play("expect shown @Cucumber; expect used Ink");
}

TEST_F(ItemBarTest, SwappingCloseUpsLeavesOneOpen) {
  startInGrove({.holding = {Carrot, Hammer}});
  // The wait lets the first close-up finish leaving. Its end must not clear the flag that now
  // belongs to the hammer's close-up.
  play("inspect Carrot; inspect Hammer; wait 1");
  EXPECT_TRUE(GameManager::getInstance().isItemViewLayer());
  EXPECT_EQ(bar().closeUp()->getItemType(), Hammer);
  play("expect not shown /footer/right; close; expect shown /footer/right");
}

TEST_F(ItemBarTest, TheHangingKettleStaysOutOfTheBar) {
  startInHouse({.holding = {Coin, EmptyKettle}});
  isKettleOverHearth = true;
  // Switches the bar both ways so that it is drawn again with the kettle over the hearth.
  bar().hidden(false);
  bar().hidden(true);
  play("expect shown @Coin; expect not shown @EmptyKettle");
  // Removing an item rebuilds the slots, a second way by which the kettle might slip back in.
  removeItem(Coin);
  play("expect not shown @EmptyKettle");
}

TEST_F(ItemBarTest, ABlockOutlivesTheViewThatLaidItAndStillEnds) {
  startInGrove();
  open<Hutch>();
  play("tap cucumber");
  // The view is removed while the block from the pickup is still due to end, so its ending cannot
  // depend on the view.
  GameScene::current()->removeObjectLayer();
  wait(0.3f);
  EXPECT_FALSE(Player::isInputBlocked());
}

}  // namespace

namespace {

std::vector<ItemType> slotsInOrder() {
  std::vector<ItemType> shown;
  for (int index = 0; index < ItemListLayer::SLOT_COUNT; ++index) {
    const Node& slot = GameScene::current()->getItemListLayer().slotButton(index);
    // A tag of 0 marks an empty slot; any other is the item's number.
    if (slot.tag() != 0) shown.push_back(static_cast<ItemType>(slot.tag()));
  }
  return shown;
}

bool looksSelected(const std::string& slot) {
  // The selected slot's picture is fully opaque, and the tests read the selection from that.
  return Player::find(slot)->child<Image>("itemImage").opacity() == 255;
}

TEST_F(ItemBarTest, ARemovalRebuildsTheBarInTableOrder) {
  startInGrove();
  ItemManager& items = ItemManager::getInstance();
  items.addItem(Hammer);
  items.addItem(Carrot);
  items.addItem(Hammer);
  play("settle; close; settle");
  EXPECT_EQ(slotsInOrder(), (std::vector{Hammer, Carrot})) << "in the order of pickup, each once";

  play("select Hammer");
  // Goes to the bar alone and not through the item manager, so a rebuild has no record of it to
  // restore.
  bar().addItem(ScrewdriverShaft, false);
  // Ink is not in the bar, yet the call still rebuilds it. That turns the pickup order, Hammer
  // then Carrot, into Carrot then Hammer.
  bar().removeItem(Ink, true);
  EXPECT_FALSE(items.getItem(Ink).isUse()) << "an item that the bar does not show is not used up";
  EXPECT_EQ(slotsInOrder(), (std::vector{Carrot, Hammer})) << "the tutorial's part does not come back";
  EXPECT_FALSE(looksSelected("@Hammer"));
  EXPECT_EQ(bar().getCurrentItemType(), Hammer) << "the selection outlives a rebuild";

  // Removing the selected item itself does clear the selection, unlike the rebuild above.
  bar().removeItem(Hammer, true);
  EXPECT_EQ(bar().getCurrentItemType(), ItemType::None);
  EXPECT_TRUE(items.getItem(Hammer).isUse());
}

TEST_F(ItemBarTest, OnlyAFingerThatLeavesTheSlotDownOrSidewaysDragsIt) {
  struct Move {
    Vec2 by;
    bool drags;
  };
  // The limit is 20 units: 20 down or sideways is still a tap, 21 is a drag. Going up 60 does not
  // count, but 21 to the left does, even while the finger also rises by 40.
  for (const auto& [by, drags] : {Move{{0, 60}, false}, Move{{20, -20}, false}, Move{{-20, 0}, false},
                                  Move{{0, -21}, true}, Move{{21, 0}, true}, Move{{-21, 40}, true}}) {
    SCOPED_TRACE(testing::Message() << by.x << ", " << by.y);
    startInGrove({.holding = {Carrot}});
    const Vec2 start = player().aimAt("@Carrot");
    player().press(start);
    player().moveTo(start + by);
    // A slot grows while it is dragged, so its scale tells whether a drag has begun.
    EXPECT_EQ(node("@Carrot").scale() > 1, drags);
    player().release();
    play("settle");
    EXPECT_TRUE(looksSelected("@Carrot")) << "a tap selects, and so does the start of a drag";
    EXPECT_EQ(node("@Carrot").scale(), 1);
  }
}

}  // namespace
