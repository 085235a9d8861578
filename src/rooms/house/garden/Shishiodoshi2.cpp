/*
 * Without the spanner a tap only rocks the bolt; with it, mix removes the bolt, runs the water and
 * has tipPipe bring up the key. On later visits loadLayer sets up the same result without the
 * scene.
 */
#include "rooms/house/garden/Shishiodoshi2.h"

#include "rooms/house/garden/Garden.h"

using enum ItemType;

void Shishiodoshi2::init() {
  acceptItem(GardenSpanner, "touch", {.otherwise = [this] { rockBolt(); }});
  setItemEvent(Key, "item");
}

void Shishiodoshi2::loadLayer() {
  Garden::showSky(*this);
  node("open").setOpaque(isUsed(GardenSpanner));
  showWhen({{"item", isUsed(GardenSpanner) && !isGot(Key)}, {"bolt", !isUsed(GardenSpanner)}});
}

void Shishiodoshi2::rockBolt() {
  // Once the spanner is used, there is no bolt left to rock.
  if (isUsed(GardenSpanner)) return;
  playEffect(fileName::WATER_CLOSE);
  node("bolt").run(rotateBy(0.25f, -45), rotateBy(0.25f, 45));
  hideButtons(1);
  ignoreInput(0.5f);
}

void Shishiodoshi2::mix() {
  // As long as the water's sequence, the longest one: 1.5 + 1 + 0.5 + 0.5 seconds.
  holdInput(3.5f);
  playEffectAfter(1.5f, fileName::SCWREW);
  playEffectAfter(1.5f, fileName::TEA);
  removeItem(GardenSpanner);
  // Visible but transparent, because loadLayer hid the key and tipPipe only fades it in.
  node("item").setOpacity(0).setVisible(true);
  node("bolt").setVisible(false);
  Node& spanner = node(1);
  Node& water = node(2);
  spanner.run(fadeIn(1), delay(0.5f), fadeOut(1));
  water.run(
      delay(1.5f), fadeIn(1), [this] { tipPipe(); }, delay(0.5f), fadeOut(0.5f));
}

void Shishiodoshi2::tipPipe() {
  node("open").run(fadeIn(1));
  node("item").run(fadeIn(1));
  playEffectAfter(0.5f, fileName::SHISHIODOSHI);
}
