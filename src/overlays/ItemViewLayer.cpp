/*
 * Shows one item above the room and takes over the room's buttons and panels until it closes. The
 * item inside decides whether a drop combines, while this layer checks that the drop lands near
 * the centre. Closing restores the room at once, but the layer lives on until it has flown into
 * the bar.
 */
#include "overlays/ItemViewLayer.h"

#include "core/AdManager.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "engine/Layout.h"
#include "overlays/ItemListLayer.h"
#include "scenes/GameScene.h"
#include "scenes/TutorialSentence.h"

namespace Names = Constants::ItemViewLayer;

Ptr<ItemViewLayer> ItemViewLayer::createWithItemType(ItemType type, GameScene& scene) {
  return std::make_shared<ItemViewLayer>(type, scene);
}

ItemViewLayer::ItemViewLayer(ItemType type, GameScene& scene)
    : scene(scene),
      itemType(type),
      layout(add(engine::loadLayout(Names::NAME))),
      panel(layout.child(Names::LAYER)),
      panelCloseButton(panel.child(Names::CLOSE)),
      closeButton(layout.child(Names::CLOSE)),
      itemLayer(panel.add(ItemLayer::createItem(type))) {
  GameManager::getInstance().setItemViewLayerFlg(true);
  AdManager::getInstance().hideAllPanelView();
  blockTouches(0.3f);
  setSwallowTouches(false);
  itemLayer.setPosition(panel.size().center());
  panelCloseButton.setLocalZ(1);
  closeButton.setY(closeButton.y() + scene.footer().y()).setScale(compactScale());
  for (Node* button : {&panelCloseButton, &closeButton}) setWidgetEvent(*button, [this] { close(); });
  setCloseButtonsVisible(TutorialSentence::count != TutorialSentence::OpenLock);
  // Outside the tutorial the close buttons need no watching, so no updates run.
  if (TutorialSentence::count != TutorialSentence::NotStarted) startUpdates();
  popIn();
  after(0.1f, [this] { takeOverFromRoom(); });
}

// The flag drops only with the layer itself. Until then, ItemListLayer::addItem() opens no
// close-up for a new item.
ItemViewLayer::~ItemViewLayer() {
  GameManager::getInstance().setItemViewLayerFlg(false);
  AdManager::getInstance().showPanelView();
}

void ItemViewLayer::popIn() {
  const float scale = isTablet() ? compactScale() : 1;
  // The fade and the two scalings run side by side, each for 0.2 seconds in all. The panel
  // overshoots to 110% before it settles.
  panel.setScale(0.01f).setOpacity(0).run(fadeIn(0.2f).easeOut());
  panel.run(scaleTo(0.1f, scale * 1.1f).easeOut(), scaleTo(0.1f, scale).easeOut());
}

void ItemViewLayer::takeOverFromRoom() {
  // Hides the panels a second time, because a close-up that is being replaced shows them again
  // from its destructor at about this time.
  AdManager::getInstance().hideAllPanelView();
  scene.setBtnVisble(false, false, false);
  scene.closeUpShade().setVisible(true);
  closeButton.setVisible(true);
}

void ItemViewLayer::update(float /*seconds*/) {
  setCloseButtonsVisible(TutorialSentence::count != TutorialSentence::CombineItems);
}

void ItemViewLayer::setCloseButtonsVisible(bool visible) {
  panelCloseButton.setVisible(visible);
  closeButton.setVisible(visible);
}

// At a scale of 1 the finger must be within 250 units of the centre, both across and up. The
// square shrinks or grows with the close button.
bool ItemViewLayer::canMix() {
  const float side = 500 * closeButton.scale();
  const Size square{side, side};
  return itemLayer.canMix() && Rect{size().center() - square.center(), square}.surrounds(fingerOnScreen());
}

void ItemViewLayer::close() {
  constexpr float FLIGHT_SECONDS = 0.2f;
  ignoreInput(FLIGHT_SECONDS);
  scene.setBtnVisble(*scene.getCurrentObjectLayer());
  scene.closeUpShade().setVisible(false);
  // Another update would make the close button, hidden next, visible again.
  stopUpdates();
  closeButton.setVisible(false);
  // Asks the picture for its type, since a combination may have changed it: the panel then flies
  // to the result's slot, or to the menu button if no slot holds it.
  const Vec2 slot =
      scene.getItemListLayer().getItemPosition(itemLayer.getItemType()) + Vec2{0, scene.header().y() - 200};
  panel.run(together(moveTo(FLIGHT_SECONDS, slot), scaleTo(FLIGHT_SECONDS, 0)).easeOut(),
            [this] { removeFromParent(); });
  setGlobalZ(1000).setLocalZ(1000);
}
