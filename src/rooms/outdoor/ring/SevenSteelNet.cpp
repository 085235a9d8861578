/*
 * Runs the grill from bare coals to fanned fish. Each accepted item plays its own change, and the
 * pictures' opacities then decide what may come next: `shows` is true only once a picture has
 * fully faded in. `loadLayer` rebuilds the scene from the used items and GrillLit, so the picture
 * that an action leaves behind must match what `loadLayer` derives. Red embers bring the smoke and
 * the crackle, and fanning the fish ends the visit with a look at the offering box.
 */
#include "rooms/outdoor/ring/SevenSteelNet.h"

#include "locks/BonusLocks.h"
#include "locks/OutdoorLocks.h"
#include "rooms/outdoor/shrine/OfferBox.h"
#include "rooms/shared/LoopingClue.h"

using enum ConditionType;
using enum ItemType;

namespace {

std::string numbered(const char* name, int number) {
  return name + std::to_string(number);
}

}  // namespace

void SevenSteelNet::init() {
  particles("smoke2").stop();
  particles("fire").stop();
  acceptItems();
  for (const int shell : RyokanFusumaInputLeft2::CORRECT_ARRAY) {
    onTap(numbered("touch_", shell), [this, shell] { shutShell(shell); });
  }
}

void SevenSteelNet::acceptItems() {
  const auto hasNet = [this] { return shows("net"); };
  const auto light = [this] { matchAction(); };
  acceptItem(GrillNet, "touch", {.use = [this] { lay("net"); }});
  acceptItem(GrillFish, "touch", {.when = hasNet, .use = [this] { layFish(); }});
  acceptItem(Match, "touch", {.when = [this] { return node("red").opacity() == 0; }, .use = light});
  acceptItem(BonusMatch, "touch", {.when = hasNet, .use = light});
  acceptItem(Fan, "touch", {.when = [this] { return shows("fish"); }, .use = [this] { uchiwaAction(); }});
  acceptItem(RiceCakes, "touch", {.use = [this] { layRiceCakes(); }});
}

void SevenSteelNet::loadLayer() {
  const bool hasCakes = !isBonusStage() && isUsed(RiceCakes);
  node("fish").setOpaque(isUsed(GrillFish) && !isUsed(Fan));
  node("net").setOpaque(isUsed(GrillNet));
  node("close_shell").setVisible(isBonusStage());
  node("mochi_close").setOpaque(hasCakes);
  node("mochi_color").setOpaque(hasCakes);
  // GrillLit from the story does not redden the coals in the bonus stage; there only the bonus
  // match does.
  node("red").setOpaque((isDone(GrillLit) && !isBonusStage()) || isUsed(BonusMatch));
  if (hasCakes && isDone(GrillLit)) mochiAction();
  if (isUsed(BonusMatch)) shellAction();
  if (shows("red")) {
    bonfire();
  } else {
    particles("smoke").stop();
  }
}

void SevenSteelNet::lay(std::string_view name) {
  holdInput(1);
  removeItem(selectedItem());
  node(name).run(fadeIn(1));
}

void SevenSteelNet::layFish() {
  lay("fish");
  if (shows("red")) particles("smoke").restart();
}

void SevenSteelNet::layRiceCakes() {
  holdInput(2);
  removeItem(RiceCakes);
  node("mochi_close").run(fadeIn(1));
  node("mochi_color").run(delay(1), fadeIn(1), [this] { mochiAction(); });
}

void SevenSteelNet::matchAction() {
  // The match takes 1 + 0.5 + 1 + 0.5 + 1 = 4 seconds, as long as input is held. The fire burns
  // from 1 to 3.5 seconds, and the embers fade in as it stops.
  holdInput(4);
  node("match").run(fadeIn(1), delay(0.5f), scaleTo(1, 0.668f).easeInOut(), delay(0.5f), fadeOut(1));
  after(1, [this] { particles("fire").restart(); });
  after(3.5f, [this] {
    particles("fire").stop();
    node("red").run(fadeIn(1));
    bonfire();
    if (isBonusStage()) after(1, [this] { shellAction(); });
  });
  // The same match must still light the incense.
  if (isDone(IncenseLit)) removeItem(selectedItem());
  // RipIncense tests this mark, so if the grill is lit first, the match is spent at the incense
  // instead.
  complete(GrillLit);
}

void SevenSteelNet::bonfire() {
  particles("smoke").restart();
  // `loadLayer` and `matchAction` both come here, so the flag keeps a second crackle from running
  // over the first.
  if (std::exchange(isCrackling, true)) return;
  run(forever([] { playEffect(fileName::BONFIRE); }, delay(1)));
}

void SevenSteelNet::mochiAction() {
  if (std::exchange(areCakesSwelling, true)) return;
  run(loopingClue(RyokanFusumaInputRight::CORRECT_ARRAY, {.interval = 1.5f, .period = 12.5f},
                  [this](int cake) { node(numbered("mochi", cake)).run(fadeIn(0.5f), delay(0.5f), fadeOut(0.5f)); }));
}

void SevenSteelNet::shellAction() {
  const auto& shells = RyokanFusumaInputLeft2::CORRECT_ARRAY;
  // The count starts at all the shells, not at those open so far, so shutting the early ones
  // quickly cannot start a new pass before the last has opened and been shut.
  shellsToShut = std::ssize(shells);
  run(cluePass(shells, {.lead = 1, .interval = 1.5f}, [this](int shell) { openShell(shell); }));
}

void SevenSteelNet::openShell(int number) {
  node(numbered("open", number)).setOpaque(true);
  node(numbered("touch_", number)).setVisible(true);
  playEffect(fileName::BTN_CUTE2, 0.5f);
}

void SevenSteelNet::shutShell(int number) {
  node(numbered("open", number)).setOpaque(false);
  node(numbered("touch_", number)).setVisible(false);
  playEffect(fileName::BUTTON);
  if (--shellsToShut == 0) shellAction();
}

void SevenSteelNet::uchiwaAction() {
  removeItem(Fan);
  holdInput(14);
  // The fan takes 1 + 10 × 0.2 + 1 = 4 seconds, and the curtain is called just as it has faded
  // out.
  node("uchiwa").run(fadeIn(1), repeat(10, scaleTo(0.1f, 1, 0.5f), scaleTo(0.1f, 1, 1)), fadeOut(1));
  after(1, [this] {
    particles("smoke").stop();
    particles("smoke2").restart();
  });
  after(4, [this] { behindCurtain([this] { showOfferingBox(); }); });
  after(9.5f, [this] { behindCurtain([this] { behindCurtain([] { goBack(); }); }); });
}

void SevenSteelNet::showOfferingBox() {
  node("fish").setOpaque(false);
  particles("smoke").restart();
  particles("smoke2").stop();
  const auto box = OfferBox::create();
  box->showSmoke();
  showNextLayer(box);
  playEffectAfter(3, fileName::CAT);
}
