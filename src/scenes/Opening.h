#pragma once

#include <array>

#include "scenes/ObjectLayer.h"

/// A slideshow of three slowly panning panels, which can be skipped. It ends in black and takes itself off the stack.
class Prologue : public ObjectLayer {
 public:
  Role role() const override { return Role::Opening; }
  void touch(Vec2 /*point*/) override {}

  /// How many panels have begun to pan.
  int getPanelIndex() const { return panelIndex; }
  /// Goes on to the next panel now, if there is one.
  void skipPanel();
  /// Goes to the ending now.
  void skip();

 protected:
  /// The names of each panel's letterbox pictures.
  using Letterboxes = std::array<const char*, 3>;

  explicit Prologue(const Letterboxes& letterboxes) : letterboxes(letterboxes) {}

  void init() override;
  /// Runs in full black, when the panel with this index has taken the place of the one before.
  virtual void didSwitchTo(int /*panel*/) {}
  /// The ending, after the last panel or a skip.
  virtual void finish() = 0;
  /// Fades a black curtain in, takes the prologue off the stack behind it, and fades it out.
  Action endBehindCurtain(Callback beforeLeaving = [] {}) const;
  Button& skipButton() const;

 private:
  void nextScene();
  void switchPanel();

  Letterboxes letterboxes;
  int panelIndex = 0;
};

/// How the traveller got lost in the grove. It starts a new game, and leads to the how-to-play pages.
class Opening : public View<Opening, Prologue> {
 public:
  static constexpr auto LAYER_NAME = "Opening.csb";

  Opening() : View({"CarpMan", "PandaView", "Bamboo"}) {}

 private:
  void init() override;
  void finish() override;
};

/// How the traveller followed the stroller into the old house. It leaves him with a match.
class OpeningDuskmere : public View<OpeningDuskmere, Prologue> {
 public:
  static constexpr auto LAYER_NAME = "OpeningDuskmere.csb";

  OpeningDuskmere() : View({"BabyBedLookup", "ShamisenView", "OpeningOldMan"}) {}

 private:
  void init() override;
  void didSwitchTo(int panel) override;
  void finish() override;
  /// Gives the player the house, once the curtain has lifted.
  static void handOver();
};
