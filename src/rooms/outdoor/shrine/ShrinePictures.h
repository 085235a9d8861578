#pragma once

#include "scenes/ObjectLayer.h"

/// The folded papers on the gate, which unfold into the torn lantern's symbols.
struct ToriiPapers : View<ToriiPapers> {
  static constexpr auto LAYER_NAME = "ToriiPapers.csb";
};

/// The grid of digits beside the incense stand, which the inn's cushions point into.
struct RipIncenseNumber : View<RipIncenseNumber> {
  static constexpr auto LAYER_NAME = "RipIncenseNumber.csb";
};

/// The offering in the temple, stamped with the printing press's seals.
struct KagamiMochi : View<KagamiMochi> {
  static constexpr auto LAYER_NAME = "KagamiMochi.csb";
};

/// The unlit burner. No view leads here.
struct IncenseView : View<IncenseView> {
  static constexpr auto LAYER_NAME = "IncenseView.csb";
};
