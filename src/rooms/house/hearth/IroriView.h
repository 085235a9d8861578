#pragma once

#include "scenes/ObjectLayer.h"

/// The sunken hearth, with the old man, the cat and the cot around it.
class IroriView : public View<IroriView> {
 public:
  static constexpr auto LAYER_NAME = "IroriView.csb";

  void loadLayer() override;

 private:
  void init() override;
  void lookAtFire();
  void lookAtOldMan();
};

/// The old man, dazed by the helmet that has landed on him.
struct IroriOldMan : View<IroriOldMan> {
  static constexpr auto LAYER_NAME = "IroriOldMan.csb";

  void init() override { setItemEvent(ItemType::Helmet, "item"); }
};

/// The pan that simmers in the bonus stage. What is in it is the clue to the cupboard under the inn's television.
struct IroriSukiyaki : View<IroriSukiyaki> {
  static constexpr auto LAYER_NAME = "IroriSukiyaki.csb";

  void init() override;
};

/// The embroidered cushion, whose thread is the clue to the left panel of the arrow cabinet.
struct IroriZabuton : View<IroriZabuton> {
  static constexpr auto LAYER_NAME = "IroriZabuton.csb";
};
