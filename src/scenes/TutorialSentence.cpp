/*
 * Puts one instruction panel over the running game scene and takes it away at a tap. The
 * constructor raises the shared step and aligns markers with the live scene's controls, so a
 * GameScene must be current first. The panel then waits as long as that new step demands and fades
 * in, and the tap fades it out and removes the whole layer.
 */
#include "scenes/TutorialSentence.h"

#include "engine/Label.h"
#include "engine/Layout.h"
#include "overlays/ItemListLayer.h"
#include "scenes/GameScene.h"

namespace {

/// A panel's blinking ring around the control that it explains.
constexpr auto HIGHLIGHT = "fade";

void placeOverSlot(Node& marker, int slot) {
  const GameScene& scene = *GameScene::current();
  marker.setPosition({scene.getItemListLayer().slotButton(slot).x(), scene.header().y() - 150});
  marker.setScale(isTablet() ? 0.75f : 1);
}

void demonstrateDrag(Node& panel, Vec2 target) {
  placeOverSlot(panel.child(HIGHLIGHT), 0);
  Node& hand = panel.child("hand");
  // Runs at once and again at the end of each round. The slot's position is copied, and the hand
  // is made opaque because the fade-out has left it invisible.
  const Callback toSlot = [&hand, slot = panel.child(HIGHLIGHT).position()] { hand.setPosition(slot).setOpaque(true); };
  toSlot();
  hand.run(forever(delay(1.5f), moveTo(1.5f, target).easeInOut(), fadeOut(0.2f), toSlot));
}

void bringUp(Node& panel, SentenceType instruction) {
  panel.setTouchEnabled(true).run(fadeIn(1).easeOut());
  setText(panel.child<Label>("label"), instruction).setOpacity(0).run(delay(1), fadeIn(0.2f));
  if (Node* highlight = panel.find(HIGHLIGHT)) highlight->run(delay(1), forever(fadeOut(0.5f), fadeIn(0.5f)));
}

}  // namespace

void TutorialSentence::show(SentenceType instruction) {
  currentScene().add(create()).showLayer(instruction);
}

TutorialSentence::TutorialSentence() : layout(add(engine::loadLayout(LAYER_NAME))) {
  ++*count;
  pointAtControls();
}

Node& TutorialSentence::panelOf(SentenceType instruction) const {
  // The layout's panels are numbered from 1 in the order of the enum, so TutorialLookCloser is 1
  // and the value after it is 2.
  return layout.child(static_cast<int>(instruction) - static_cast<int>(SentenceType::TutorialLookCloser) + 1);
}

void TutorialSentence::pointAtControls() {
  const GameScene& scene = *GameScene::current();
  Node& arrowRing = panelOf(SentenceType::TutorialTurn).child(HIGHLIGHT);
  arrowRing.setY(scene.footer().y() + 150).setScale(scene.leftButton().scale());
  placeOverSlot(panelOf(SentenceType::TutorialCombine).child("handle"), 1);
  demonstrateDrag(panelOf(SentenceType::TutorialCombine), {320, 692.5f});
  demonstrateDrag(panelOf(SentenceType::TutorialUseItem), {320, 662.5f});
}

void TutorialSentence::showLayer(SentenceType instruction) {
  // The handle's close-up has only just opened, and gets a moment to itself.
  const float wait = count == CombineItems ? 1 : 0;
  Node& panel = panelOf(instruction);
  // The text is fully there 1.2 seconds after the panel starts to appear, so 1.5 keeps a tap from
  // dismissing it unread. With the wait at CombineItems the block lasts 2.5.
  blockTouches(wait + 1.5f);
  setWidgetEvent(panel, [this, &panel] { dismiss(panel); });
  after(wait, [&panel, instruction] { bringUp(panel, instruction); });
}

void TutorialSentence::dismiss(Node& panel) {
  blockTouches(0.5f);
  panel.run(fadeOut(0.5f).easeOut(), [this] { removeFromParent(); });
  if (Node* highlight = panel.find(HIGHLIGHT)) highlight->stopActions();
}
