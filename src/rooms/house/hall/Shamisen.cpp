/*
 * Runs the two shamisen players and the scene that follows the giving of the pick. Using up the
 * pick makes isPickSceneRunning true, and that condition leads from the left player on to the
 * right one and then two views back.
 */
#include "rooms/house/hall/Shamisen.h"

using enum ConditionType;
using enum ItemType;

bool isPickSceneRunning() {
  return isUsed(Pick) && !isDone(KimonoDoorOpened);
}

void ShamisenPlayer::init() {
  letterboxName = "ShamisenView";
}

void ShamisenPlayer::action() {
  // isHeard is read before it is updated, so in the scene the first round sounds and later ones
  // are silent. The sound falls among the quick strokes, which run from 1 to 1.3 seconds into the
  // round.
  const auto sound = [this] {
    if (isHeard) playEffectAfter(1.2f, fileName::SHAMISEN);
    isHeard = !isPickSceneRunning();
  };
  const auto swing = [](float seconds, float degrees) { return rotateTo(seconds, degrees).easeInOut(); };
  node("obj").run(forever(sound, swing(1, 30), swing(0.1f, -30), swing(0.1f, 30), swing(0.1f, -30), delay(1)));
}

void ShamisenLeft::init() {
  ShamisenPlayer::init();
  onTap("touch", opens<ShamisenHand>());
}

void ShamisenLeft::loadLayer() {
  if (isPickSceneRunning()) {
    after(1, [this] { action(); });
    after(3, [this] { behindCurtain(opens<ShamisenRight>()); });
  }
  if (isDone(KimonoDoorOpened)) action();
  showWhen({{"touch", !isUsed(Pick)}, {"obj/pick", isUsed(Pick)}});
}

void ShamisenRight::init() {
  ShamisenPlayer::init();
  action();
}

void ShamisenRight::loadLayer() {
  if (isPickSceneRunning()) after(3, [this] { behindCurtain([] { goBack(2); }); });
}

void ShamisenHand::init() {
  acceptItem(Pick, "touch");
}

void ShamisenHand::mix() {
  removeItem(Pick);
  holdInput(14);
  playEffect(fileName::GREATE);
  node("obj").run(fadeIn(1), delay(0.5f), [] { goBack(); });
}
