/*
 * Builds the message box and runs it until it closes. The constructors load the layout, give the
 * buttons their default actions, then arrange them by kind and fill in the message. Callers may
 * replace the Yes and No actions before or after show puts the box on the scene. The native ad is
 * hidden while the box lives, and both closing and destruction ask for the ad panel again.
 */
#include "scenes/FrameLayer.h"

#include "core/AdManager.h"
#include "core/Constants.h"
#include "core/Play.h"
#include "core/SceneManager.h"
#include "engine/Layout.h"

namespace Names = Constants::FrameLayer;

namespace {

struct Caption {
  const char* name;
  SentenceType message;
};

/// The messages that the layout holds in Japanese.
constexpr Caption CAPTIONS[] = {
    {"hint", SentenceType::HintOffer},   {"restart", SentenceType::RestartQuestion},
    {"item", SentenceType::ItemBarFull}, {"movie", SentenceType::HintUnavailable},
    {"bonus", SentenceType::BonusStage}, {"title", SentenceType::BackToTitleQuestion},
};

}  // namespace

Ptr<FrameLayer> FrameLayer::createWithText(FrameType kind, const std::string& message, const std::string& icon) {
  return std::make_shared<FrameLayer>(kind, message, icon);
}

void FrameLayer::warn(const std::string& message) {
  createWithText(FrameType::OK_BUTTON, message, fileName::WARNING)->show();
}

// The shared part of both constructors: it leaves the buttons working and touchable, so a box of
// another layout needs just its kind and its message.
FrameLayer::FrameLayer(const std::string& layoutName, const std::string& icon)
    : panel(add(engine::loadLayout(layoutName)).child(Names::FRAME)) {
  AdManager::getInstance().hideNativeMovie();
  panel.child<Image>(Names::IMAGE).setPicture(icon);
  panel.child("ad").setVisible(false);
  createButtons();
  runAnimation(true);
}

FrameLayer::FrameLayer(FrameType kind, const std::string& message, const std::string& icon)
    : FrameLayer(Names::NAME, icon) {
  if (!isTablet()) closeButton().setY(closeButton().y() + 124.5f);
  applyKind(kind);
  setMessage(message);
}

FrameLayer::~FrameLayer() {
  AdManager::getInstance().showPanelView();
}

Button& FrameLayer::yesButton() const {
  return panel.child<Button>(Names::YES);
}

Button& FrameLayer::noButton() const {
  return panel.child<Button>(Names::NO);
}

Button& FrameLayer::closeButton() const {
  return panel.child<Button>("close");
}

// shared_from_this needs a box that a shared pointer already owns, as createWithText returns it.
void FrameLayer::show() {
  currentScene().add(shared_from_this(), 100);
}

void FrameLayer::hideBorder() {
  panel.child(Names::FRAME).setVisible(false);
}

void FrameLayer::setWidgetEvent(Node& button, Callback action) {
  button.onTap([&button, action = std::move(action)] {
    action();
    // The rest starts after the action has run. A second tap within that second does nothing.
    button.setTouchEnabled(false).after(1, [&button] { button.setTouchEnabled(true); });
  });
}

void FrameLayer::setTouchEvent(Callback action) {
  // The caller's action runs while the box is still on the scene, and close follows it.
  setWidgetEvent(yesButton(), [this, action = std::move(action)] {
    playEffect(::fileName::YES_BTN);
    action();
    close();
  });
}

void FrameLayer::setTouchEventNo(Callback action) {
  setWidgetEvent(noButton(), [action = std::move(action)] {
    playEffect(::fileName::NO_BTN);
    action();
  });
}

void FrameLayer::createButtons() {
  setText(closeButton().child<Label>("label"), SentenceType::Close);
  for (Button* button : {&yesButton(), &noButton()}) {
    // Japanese blanks the titles; any other language keeps the text that the layout gave them.
    setText(button->title(), isJapanese() ? "" : button->title().text());
  }
  setTouchEvent([] {});
  setTouchEventNo([this] { close(); });
  setWidgetEvent(closeButton(), [this] {
    close();
    playEffect(::fileName::NO_BTN);
  });
}

void FrameLayer::applyKind(FrameType kind) {
  yesButton().setVisible(kind != FrameType::NO_BUTTONS);
  noButton().setVisible(kind == FrameType::YES_NO);
  closeButton().setVisible(kind == FrameType::YES_NO);
  if (kind == FrameType::NO_BUTTONS) {
    // Without buttons the message moves to the middle of the panel's height.
    panel.child(Names::TEXT).setY(panel.size().height / 2);
    hideBorder();
  } else if (kind == FrameType::OK_BUTTON) {
    yesButton().setX(panel.size().width / 2);
    yesButton().title().setText(EN_OK);
  }
}

void FrameLayer::setMessage(const std::string& message) {
  auto& label = setText(panel.child<Label>(Names::TEXT), message);
  if (!isJapanese()) return;
  for (const auto& [name, type] : CAPTIONS) {
    // A Japanese message is matched by its full text. The one for HintOffer, for example, shows
    // the node "hint" and empties the label; a message that matches no caption stays in the label
    // as text.
    if (panel.child(name).setVisible(message == sentence(type)).isVisible()) label.setText("");
  }
  for (const Button* button : {&yesButton(), &noButton()}) {
    // The buttons' own hint marks follow the panel's, so this must come after the loop has settled
    // it.
    button->child("hint").setVisible(panel.child("hint").isVisible());
  }
}

void FrameLayer::runAnimation(bool open) {
  yesButton().setTouchEnabled(open);
  noButton().setTouchEnabled(open);
  panel.setOpaque(open);
  // Opening ends here; what follows brings the ad panel back and takes the box off the scene.
  if (open) return;
  AdManager::getInstance().showPanelView();
  removeFromParent();
}
