#pragma once

#include "scenes/ObjectLayer.h"

/// A view of the vending machine in which its outlet, and what has dropped into it, can be seen.
class VendingMachineFront : public ObjectLayer {
 public:
  void loadLayer() override;
};

/// The vending machine. In the bonus stage its prices are the clue to the sword rack.
class VendingMachine : public View<VendingMachine, VendingMachineFront> {
 public:
  static constexpr auto LAYER_NAME = "VendingMachine.csb";

 private:
  void init() override;
};

/// The outlet, where a drink that has been paid for lies.
class VendingMachinePocket : public View<VendingMachinePocket, VendingMachineFront> {
 public:
  static constexpr auto LAYER_NAME = "VendingMachinePocket.csb";

 private:
  void init() override;
};

/// The two slots: the coin buys the baby bottle, the bank note the liquor.
class VendingMachineInsert : public View<VendingMachineInsert> {
 public:
  static constexpr auto LAYER_NAME = "VendingMachineInsert.csb";

 private:
  void init() override;
  /// `slide` takes the money into its slot.
  void pay(ItemType money, std::string_view picture, const Action& slide);
};
