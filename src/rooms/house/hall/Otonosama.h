#pragma once

#include "scenes/ObjectLayer.h"

/// The hall of the four lords. They sit with their backs turned until the light drives the ghost away. In the bonus
/// stage they stand on shaking legs, and one who is held for long enough topples.
class Otonosama : public View<Otonosama> {
 public:
  static constexpr auto LAYER_NAME = "Otonosama.csb";

  void loadLayer() override;

 private:
  void init() override;
  void update(float seconds) override;

  /// The node `prefix` of a figure, 1 to 4.
  Node& part(const std::string& prefix, int figure) const;
  void showFigure(int figure) const;
  void touchFigure(int figure, TouchPhase phase);
  void hold(int figure);
  void cancel(int figure);
  void topple(int figure) const;
  void stopShaking(int figure) const;
  static Ptr<ObjectLayer> getLayer(int figure);
  /// Whether all four have fallen.
  static bool isComplate();

  /// Stays set after a fall, so that lifting the finger then does not count as a tap.
  std::optional<int> heldFigure;
  float heldSeconds = 0;
};
