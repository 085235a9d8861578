#pragma once

#include "core/BaseLayer.h"
#include "engine/Button.h"

/// The message box: a modal panel with a message, an icon and up to three buttons.
class FrameLayer : public BaseLayer {
 public:
  enum class FrameType { NO_BUTTONS, OK_BUTTON, YES_NO };

  struct fileName {
    static constexpr auto ESCAPE = "iconmonstr-handshake-6-240.png";
    static constexpr auto HINT = "iconmonstr-light-bulb-18-240-2.png";
    static constexpr auto WARNING = "iconmonstr-warning-3-240.png";
    static constexpr auto CLEAR = "clear.png";
  };

  static constexpr auto EN_OK = "";

  static Ptr<FrameLayer> createWithText(FrameType kind, const std::string& message, const std::string& icon);
  /// Shows a box with the warning icon and a single button.
  static void warn(const std::string& message);
  FrameLayer(FrameType kind, const std::string& message, const std::string& icon);
  ~FrameLayer() override;

  /// Puts the box over the current scene.
  void show();
  void close() { runAnimation(false); }
  void hideBorder();
  /// Yes runs the action and closes the box.
  void setTouchEvent(Callback action);
  /// No runs the action, which must close the box if it should go.
  void setTouchEventNo(Callback action);

  Button& yesButton() const;
  Button& noButton() const;
  Button& closeButton() const;

 protected:
  /// A box of another layout, with working buttons and no message yet.
  FrameLayer(const std::string& layoutName, const std::string& icon);
  void applyKind(FrameType kind);

  Node& panel;

 private:
  /// Unlike other overlays' buttons, these ignore `GameManager::isTouch`, and rest for a second after a press.
  static void setWidgetEvent(Node& button, Callback action);
  void createButtons();
  void setMessage(const std::string& message);
  void runAnimation(bool open);
};
