#pragma once

#include "engine/Particles.h"
#include "scenes/ObjectLayer.h"

/// The charcoal grill. The smell of its fish lures the cat off the offering box, and its rice cakes, and later its
/// shells, act out the answers of the inn's two sliding doors.
class SevenSteelNet : public View<SevenSteelNet> {
 public:
  static constexpr auto LAYER_NAME = "SevenSteelNet.csb";

  void loadLayer() override;

 private:
  void init() override;
  void acceptItems();
  bool shows(std::string_view name) const { return node(name).opacity() == 255; }
  Particles& particles(std::string_view name) const { return node<Particles>(name); }
  void lay(std::string_view name);
  void layFish();
  void layRiceCakes();
  void matchAction();
  void bonfire();
  void mochiAction();
  void shellAction();
  void openShell(int number);
  void shutShell(int number);
  void uchiwaAction();
  void showOfferingBox();

  bool isCrackling = false;
  bool areCakesSwelling = false;
  int shellsToShut = 0;
};
