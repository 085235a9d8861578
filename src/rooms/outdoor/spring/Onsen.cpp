/*
 * Leads from the bath to its pipe and its bottles. Corking the pipe shakes it, then goes back
 * behind a curtain; the bottles just shrink.
 */
#include "rooms/outdoor/spring/Onsen.h"

using enum ItemType;

void Onsen::init() {
  onTap("liquor", opens<OnsenLiquor>());
  onTap("bamboo", opens<OnsenBamboo>());
}

void Onsen::loadLayer() {
  showWhen({{"bamboo", !isUsed(PipeCork)}, {"not", isUsed(PipeCork)}});
}

void OnsenBamboo::init() {
  acceptItem(PipeCork, "touch");
}

void OnsenBamboo::mix() {
  removeItem(PipeCork);
  holdInput(6);
  playEffect(fileName::DHUKUSHI);
  node("bamboo/cork").run(fadeIn(0.5f));
  // The twenty shakes take 2 seconds after the delay and end at 3.5, so the pipe still shakes when
  // the curtain is called at 3.
  node("bamboo").run(delay(1.5f), repeat(20, moveBy(0.05f, {10, 0}), moveBy(0.05f, {-10, 0})));
  after(3, [this] {
    behindCurtain([] {
      goBack();
      playEffect(fileName::FISHING_FINISH);
    });
  });
}

void OnsenLiquor::init() {
  for (int number = 1; number <= 4; ++number) {
    Node& bottle = node(number);
    setWidgetEvent(bottle, [&bottle] {
      playEffect(fileName::JUMP, 0.3f);
      // Each tap aims 0.14 below the present scale: from 1 to 0.86, then 0.72.
      bottle.run(scaleTo(0.5f, bottle.scale() - 0.14f).easeOut());
    });
  }
}
