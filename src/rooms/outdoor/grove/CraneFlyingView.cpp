/*
 * Sends the crane across the sky once and lets the bow and arrow be used on it while it flies.
 */
#include "rooms/outdoor/grove/CraneFlyingView.h"

void CraneFlyingView::beatWings(Node& crane) {
  crane.child(1).run(forever(fadeOut(0.5f), fadeIn(0.5f)));
  crane.child(2).run(forever(fadeIn(0.5f), fadeOut(0.5f)));
}

void CraneFlyingView::init() {
  Node& crane = node("crane");
  crane.run(moveBy(8, {-1000, 0}).easeInOut());
  beatWings(crane);
  acceptItem(ItemType::BonusBowWithArrow, crane);
}

void CraneFlyingView::mix() {
  removeItem(ItemType::BonusBowWithArrow);
  holdInput(3.5f);
  playEffect(fileName::KNIFE);
  Node& arrow = node("arrow").setX(node("crane").x() - 20).setVisible(true);
  // The arrow is mirrored on the left side: a crane at x 330 puts it at 310, unmirrored, while one
  // at 310 puts it at 290, mirrored.
  arrow.setScale(arrow.x() > 300 ? 1 : -1, 1).run(scaleTo(0.5f, 0), [this] {
    behindCurtain([] {
      playEffectAfter(0.5f, fileName::DOWN_MAN);
      goBack();
    });
  });
}
