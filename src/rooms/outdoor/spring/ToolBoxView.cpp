/*
 * Uncovers the tool box in two taps: the first shrinks the cushions and turns their touch area
 * off, the second opens the box.
 */
#include "rooms/outdoor/spring/ToolBoxView.h"

#include "rooms/outdoor/spring/Boxes.h"

using enum ItemType;

void ToolBoxView::init() {
  onTap("touch", [this] {
    node("zabuton").run(scaleTo(0.5f, 0.9f));
    node("touch").setTouchEnabled(false);
    playEffect(fileName::CUSHION);
  });
  onTap("box", [this] {
    showNextLayer(ToolBox::create());
    node("touch").setTouchEnabled(true);
    // Resets the pile for the next visit; a shrink still running would undo that.
    node("zabuton").stopActions().setScale(1);
  });
  setItemEvent(BonusMatchStick, "matchStick");
}

void ToolBoxView::loadLayer() {
  showWhen({{"button", isBonusStage()}, {"matchStick", isBonusStage() && !isGot(BonusMatchStick)}});
}
