#pragma once

#include "core/BaseLayer.h"
#include "core/Play.h"

/// A layer over the whole screen that shows one layout and keeps touches from what lies beneath.
class Overlay : public BaseLayer {
 protected:
  /// How opaque the layer's black is when it dims the game.
  static constexpr int DIMMED = 204;

  explicit Overlay(const std::string& layoutName);

  /// For a layout that is drawn to fit a tablet. The layer stays put, so that it still covers the tallest screen.
  void raiseOnPhones();
  /// Writes the message on the node's child "label".
  static Label& setLabel(const Node& owner, SentenceType message);
  /// Shows the node's ready-made Japanese caption or, in any other language, its label.
  static void setCaption(const Node& owner, const char* japaneseCaption, SentenceType message);
  /// Opens the address that this setting holds.
  static void openLink(const char* setting);

  Node& layout;
};
