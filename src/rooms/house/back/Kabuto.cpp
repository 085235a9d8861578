/*
 * The stand takes the helmet and goes back, and the display then shows it and frees the panels.
 * The first time, the display also slides the two middle panels by itself.
 */
#include "rooms/house/back/Kabuto.h"

using enum ConditionType;
using enum ItemType;

namespace {
constexpr int PANELS[] = {1, 2, 3, 4};
}

void KabutoView::init() {
  onTap("touch", opens<Kabuto>());
  for (const int number : PANELS) setWidgetEvent(node(number), [this, number] { slidePanel(number); });
  setItemEvent(Pick, "item");
}

void KabutoView::loadLayer() {
  node("kabuto").setVisible(isUsed(Helmet));
  for (const int number : PANELS) node(number).setTouchEnabled(isUsed(Helmet));
  if (!isUsed(Helmet) || isDone(HelmetPanelsReleased)) return;
  // Marked before the slide, so that later visits do not repeat it.
  complete(HelmetPanelsReleased);
  // The stand's own block is gone if the game was quit as the helmet went on.
  blockTouches(1);
  after(1, [this] {
    slidePanel(2);
    slidePanel(3);
  });
}

void KabutoView::slidePanel(int number) {
  fusumaAction(node(number));
  // Panel 2 bares the pick by standing to the right and panel 3 by standing to the left, so either
  // one is enough.
  const bool isMiddleOpen = node(2).tag() == SLIDES_RIGHT || node(3).tag() == SLIDES_LEFT;
  node("item").setTouchEnabled(isMiddleOpen && !isGot(Pick));
}

void Kabuto::init() {
  acceptItem(Helmet, "touch");
}

void Kabuto::loadLayer() {
  node("obj").setOpaque(isUsed(Helmet));
}

void Kabuto::mix() {
  removeItem(Helmet);
  // Outlasts the 2 seconds until goBack, and so reaches into the scene that the display plays
  // next.
  holdInput(4);
  playEffect(fileName::GREATE);
  node("obj").run(fadeIn(1), delay(1), [] { goBack(); });
}
