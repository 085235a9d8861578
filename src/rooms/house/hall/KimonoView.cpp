/*
 * Runs the door between the two players. Until the pick is used, touching it only rattles the
 * first pair of slats. After that the door opens, by itself during the pick's scene or else at a
 * tap, and further taps lead to the view behind it. In the bonus stage, init also starts a looping
 * tune whose notes rise from the players.
 */
#include "rooms/house/hall/KimonoView.h"

#include <array>

#include "rooms/house/hall/Otonosama.h"
#include "rooms/house/hall/OtonosamaRoad.h"
#include "rooms/house/hall/Shamisen.h"
#include "rooms/shared/LoopingClue.h"

using enum ConditionType;
using enum ItemType;

namespace {

/// Not the tool box's answer: the crossed strings drawn on that lock turn the one into the other.
constexpr std::array TUNE{1, 1, 1, 2, 2, 2, 1};

}  // namespace

void KimonoView::init() {
  node("door").onTouch([this](TouchPhase phase, const Touch&) { touchDoor(phase); });
  onTap("left", opens<ShamisenLeft>());
  onTap("right", opens<ShamisenRight>());
  if (isBonusStage()) action();
}

void KimonoView::loadLayer() {
  if (isPickSceneRunning()) {
    complete(KimonoDoorOpened);
    // The pick's own block is gone if the game was quit during its scene.
    blockTouches(2);
    after(2, [this] { open(); });
  }
  showWhen({{"pick1", isUsed(Pick)},
            {"songbook", isBonusStage()},
            {"standup", isBonusStage() && !isDone(AllFiguresToppled)},
            {"darero", !isDone(PowerOn)},
            {"down2", isDone(Figure2Toppled)},
            {"down3", isDone(Figure3Toppled)}});
}

void KimonoView::touchDoor(TouchPhase phase) {
  constexpr float RATTLE = 5;
  if (phase == TouchPhase::Moved) return;
  const bool isPress = phase == TouchPhase::Began;
  // A press moves the left slat by -5 and the right one by +5, and the release passes -5 and
  // undoes both. Any phase other than Began and Moved counts as the release, so the gap does not
  // add up.
  if (!isUsed(Pick)) return rattleDoor(isPress ? RATTLE : -RATTLE);
  // With the pick used, only the release acts, or one tap would open the door and go through it as
  // well.
  if (isPress) return;

  if (!isDoorOpen) {
    open();
  } else if (isDone(KotatsuBoxOpened)) {
    showNextLayer(Otonosama::create());
  } else {
    showNextLayer(OtonosamaRoad1::create());
  }
}

void KimonoView::rattleDoor(float gap) const {
  node("left_1").setX(node("left_1").x() - gap);
  node("right_1").setX(node("right_1").x() + gap);
}

void KimonoView::open() {
  constexpr int SLAT_PAIRS = 4;
  constexpr float SLIDE_SECONDS = 0.2f;
  constexpr Vec2 BEHIND_POST{0, -150};
  // The flag belongs to this view and is not saved, so a newly made view has its door shut again.
  isDoorOpen = true;
  // The pairs start at 0, 0.2, 0.4 and 0.6 seconds, each as the one before it arrives, so the last
  // is in place at 0.8.
  ignoreInput(SLAT_PAIRS * SLIDE_SECONDS);
  for (int pair = 1; pair <= SLAT_PAIRS; ++pair) {
    after(static_cast<float>(pair - 1) * SLIDE_SECONDS, [=, this] {
      for (const std::string side : {"left_", "right_"}) {
        node(side + std::to_string(pair)).run(moveTo(SLIDE_SECONDS, BEHIND_POST).easeInOut());
      }
      playEffect(fileName::DRAWER_OPEN, 0.3f);
    });
  }
}

void KimonoView::action() {
  run(loopingClue(TUNE, {.interval = 2, .period = 18.5f}, [this](int player) { playNote(player); }));
}

void KimonoView::playNote(int player) const {
  // The tune goes on under a close-up, but unheard.
  if (isVisible()) playEffect(fileName::SHAMISEN);
  Node& note = node("onpu" + std::to_string(player));
  // The tune repeats players, and a note fades for 2 seconds. Stopping its actions and putting it
  // back first makes each one rise from the same height.
  note.stopActions().setY(530).setOpaque(true);
  note.run(together(fadeOut(2), moveBy(2, {0, 300})).easeIn());
}
