#pragma once

#include "rooms/shared/DoubleDoors.h"

/// The inside of the temple, behind two sliding panels. In the bonus stage the tengu guards a collectible here until
/// the cork pistol has hit him twice.
class KagamiMochiView : public View<KagamiMochiView, DoubleDoors> {
 public:
  static constexpr auto LAYER_NAME = "KagamiMochiView.csb";

  KagamiMochiView() : View(280) {}

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void open() override;
  void goThrough() override;
  void downHP();
  void knockTenguOut();
  float barLength() const;
  Color getColor() const;

  /// The hits that the tengu can still take.
  int HP = 0;
};
