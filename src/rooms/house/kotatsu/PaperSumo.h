#pragma once

#include "scenes/ObjectLayer.h"

/// The paper-sumo ring, where the ghost waits for a challenger.
class KotatsuPaperSumo : public View<KotatsuPaperSumo> {
 public:
  static constexpr auto LAYER_NAME = "KotatsuPaperSumo.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void offerRematch();
};

/// The bout. The ghost pushes steadily and every tap pushes back; the winner's prize is the tape.
class PaperSumoButtle : public View<PaperSumoButtle> {
 public:
  static constexpr auto LAYER_NAME = "PaperSumoButtle.csb";

 private:
  void init() override;
  void update(float seconds) override;
  void push(float ground);
  void finish(std::string_view loser, Callback result);
};
