#pragma once

#include "scenes/ObjectLayer.h"

/// The cot. Its rail drops once the bolt is out, and then the baby can be reached.
class BabyBed : public View<BabyBed> {
 public:
  static constexpr auto LAYER_NAME = "BabyBed.csb";

  void loadLayer() override;

 private:
  void init() override;
  void lookCloser();
  void open();
};

/// The bolt that holds up the rail.
class BabyBedBolt : public View<BabyBedBolt> {
 public:
  static constexpr auto LAYER_NAME = "BabyBedBolt.csb";

  void mix() override;

 private:
  void init() override;
};

/// Looking down at the hungry baby, who is gone once fed.
class BabyBedLookup : public View<BabyBedLookup> {
 public:
  static constexpr auto LAYER_NAME = "BabyBedLookup.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void drink();
};
