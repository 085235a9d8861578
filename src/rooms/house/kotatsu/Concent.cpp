/*
 * Plugs in the cord and lets a switch turn on the power. Concent uses up the cord, ConcentSwitch
 * checks for that on each press, and the first press that finds it completes PowerOn and leads to
 * Otonosama.
 */
#include "rooms/house/kotatsu/Concent.h"

#include "rooms/house/hall/Otonosama.h"

using ConditionType::PowerOn;
using ItemType::Cord;

void Concent::init() {
  acceptItem(Cord, "touch");
  onTap("switch", opens<ConcentSwitch>());
}

void Concent::loadLayer() {
  node("conect").setOpaque(isUsed(Cord));
}

void Concent::mix() {
  removeItem(Cord);
  holdInput(1);
  playEffect(fileName::GREATE);
  node("conect").run(fadeIn(1));
}

void ConcentSwitch::init() {
  onTap("touch", [this] { press(); });
}

void ConcentSwitch::loadLayer() {
  node("light").setOpaque(isDone(PowerOn));
}

void ConcentSwitch::press() {
  setPressed(true);
  after(0.1f, [this] { setPressed(false); });
  if (isUsed(Cord) && !isDone(PowerOn)) switchPowerOn();
  playEffect(fileName::PEN_KNOCK);
}

void ConcentSwitch::setPressed(bool pressed) {
  node("push").setVisible(pressed);
  node("touch").setTouchEnabled(!pressed);
}

void ConcentSwitch::switchPowerOn() {
  node("light").run(delay(0.2f), fadeIn(1), delay(1), [this] { behindCurtain(opens<Otonosama>()); });
  // Completed while the light is still fading in, so that Otonosama finds the power on and starts
  // its scene.
  complete(PowerOn);
  holdInput(11.5f);
}
