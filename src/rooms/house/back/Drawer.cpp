/*
 * Shows a chest from a distance and, after a tap, its three drawers up close. A tap on a drawer
 * closes whatever is open; if nothing is, it opens the drawer or leads to its lock. No flag
 * records which drawer is open: a drawer's scale is its state.
 */
#include "rooms/house/back/Drawer.h"

#include <algorithm>

#include "locks/BonusLocks.h"
#include "locks/HouseLocks.h"

using enum ItemType;

namespace {

// Also the mark of an open drawer: canOpen() compares with this exact value.
constexpr float OPEN_SCALE = 1.01f;
constexpr float CLOSED_SCALE = 0.96f;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float TABLET_SCALE = 0.8f;

struct Content {
  const char* path;
  ItemType item;
  bool isBonus = false;
};

// The part of the path before the slash names the drawer that holds the item.
constexpr Content CONTENTS[] = {
    {"open1/item", WaterBottle},      {"open2/item", Pawns},
    {"open3/item", BottleOpener},     {"open1/item2", HotSauce, true},
    {"open2/item2", BonusGlue, true}, {"open3/item2", BonusMatchBox, true},
};

}  // namespace

void DrawerView::init() {
  onTap("touch", opens<Drawer>());
  front().setScale(isTablet() ? TABLET_SCALE : 1.08f).setY(front().y() - (isTablet() ? 20 : 40));
  if (!isTablet()) node("obj_top").setScale(1, 1.32f);
}

void DrawerView::loadLayer() {
  showWhen({{"button", isBonusStage()}, {"bonusDoor", isBonusStage()}});
}

void Drawer::init() {
  setupButton(1, {.story = lock<DrawerInputTop>(), .bonus = lock<DrawerInputTop2>()});
  setupButton(2, {.story = lock<DrawerInputCenter>()});
  setupButton(3, {.story = lock<DrawerInputBottom>()});
  showWhen({{"bonusDoor", isBonusStage()}, {"open1/button", isBonusStage()}});
  for (const Content& content : CONTENTS) setItemEvent(content.item, content.path);
  setWidgetEvent(front(), [this] {
    if (!canOpen()) closeAll();
  });
  front().setScale(isTablet() ? TABLET_SCALE : 1).setY(isTablet() ? 660 : 630);
}

void Drawer::setupButton(int number, Guard guard) {
  Node& drawer = node("open" + std::to_string(number));
  drawers.push_back(&drawer);
  const Callback opening = [this, &drawer] { open(drawer); };
  // Set before the guard is copied into the tap handler and handed to openWhenSolved.
  guard.openingDelay = 0.9f;
  openWhenSolved(guard, opening);
  onTap("touch" + std::to_string(number),
        [this, guard, opening] { canOpen() ? unlockOr(guard.doorLock(), opening) : closeAll(); });
}

bool Drawer::canOpen() const {
  // The exact comparison relies on the slide ending at precisely OPEN_SCALE. In mid-slide a drawer
  // does not count as open, which is why open() and closeAll() ignore input for as long as it
  // lasts.
  return std::ranges::none_of(drawers, [](const Node* drawer) { return drawer->scale() == OPEN_SCALE; });
}

void Drawer::open(Node& drawer) {
  for (const auto& [path, item, isBonus] : CONTENTS) {
    // Items in the other drawers are hidden too. Opening the first in the bonus stage shows the
    // WaterBottle and the HotSauce, less those already got.
    node(path).setVisible(node(path).parent() == &drawer && !isGot(item) && (!isBonus || isBonusStage()));
  }
  playEffect(fileName::DRAWER_OPEN, 0.4f);
  ignoreInput(SLIDE_SECONDS);
  drawer.run(scaleTo(SLIDE_SECONDS, OPEN_SCALE), [this] {
    // Items can be touched only after the slide, and only those that are visible.
    for (const Content& content : CONTENTS) node(content.path).setTouchEnabled(node(content.path).isVisible());
  });
}

void Drawer::closeAll() {
  for (Node* drawer : drawers) drawer->run(scaleTo(SLIDE_SECONDS, CLOSED_SCALE));
  ignoreInput(SLIDE_SECONDS);
  playEffect(fileName::DOOR_CLOSE_LIGHT);
  // Disabled at once, so nothing can be taken from a drawer that is closing.
  for (const Content& content : CONTENTS) node(content.path).setTouchEnabled(false);
}
