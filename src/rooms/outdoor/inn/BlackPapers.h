#pragma once

#include "scenes/ObjectLayer.h"

/// The long paper on the inn's wall. Painting it with the inked brush brings out a drawing made in white.
class BlackPapers : public View<BlackPapers> {
 public:
  static constexpr auto LAYER_NAME = "BlackPapers.csb";

  /// The paper with the player's strokes, or null. It outlives the view, and the guest room hangs it in miniature.
  static inline Ptr<Node> _white;

  /// Takes the drawing off the wall; the next visit starts from a blank paper. Both resets do this.
  static void discardDrawing();
  /// A paper is all black once the brush has been used up.
  static void tint(Node& paper);

  void loadLayer() override;
  void touch(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;

 private:
  void init() override;
  void update(float seconds) override;

  // In the paper's own space.
  Vec2 startPoint;
  std::optional<Vec2> currentPoint;
  /// Where the stroke goes on from, once the finger has moved.
  std::optional<Vec2> lastPoint;
};
