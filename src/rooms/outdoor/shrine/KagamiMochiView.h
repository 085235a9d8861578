#pragma once

#include "scenes/ObjectLayer.h"

/// The inside of the temple, behind two sliding panels. In the bonus stage the tengu guards a collectible here until
/// the cork pistol has hit him twice.
class KagamiMochiView : public View<KagamiMochiView> {
 public:
  static constexpr auto LAYER_NAME = "KagamiMochiView.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  bool arePanelsOpen() const;
  void openPanels();
  void downHP();
  void knockTenguOut();
  float barLength() const;
  Color getColor() const;

  /// The hits that the tengu can still take.
  int hitPoints = 0;
};
