#pragma once

#include "core/ItemManager.h"
#include "scenes/ObjectLayer.h"

/// The hook over the hearth. The fire is lit and the filled kettle hung, in either order, and then it can be taken hot.
class IroriKettle : public View<IroriKettle> {
 public:
  static constexpr auto LAYER_NAME = "IroriKettle.csb";
  /// Whether the empty kettle is on the hook. This is not saved, so after a restart it is back in the bar.
  static inline Kept<bool>& KettleFlg = isKettleOverHearth;

  /// Either kettle.
  static bool isHanging();
  static bool isBoiling();

  void loadLayer() override;

 private:
  void init() override;
  void tapHook();
  void hangEmptyKettle();
  void takeEmptyKettle();
  void hangFilledKettle();
  void takeHotKettle();
  void matchAction();
  void catchFire();
  void bonfire();
  void steam();
};
