/*
 * Plays four rows in turn, with CorrectCount naming the current one. Tapping a row's "touch" calls
 * smoke(), which moves on to the next row or wins; tapping a clone calls attack(), which goes
 * back. The count is static, so it outlives the view and a later visit resumes at the same row.
 */
#include "rooms/outdoor/spring/OnsenKagebunshin.h"

#include "engine/Particles.h"
#include "rooms/outdoor/spring/Boxes.h"
#include "rooms/outdoor/spring/Deck.h"
#include "rooms/outdoor/spring/Pictures.h"

namespace {

constexpr int TURN_COUNT = 4;

// The rows get harder: one clone in row 0, four in row 3.
int cloneCount(int turn) {
  return turn + 1;
}

}  // namespace

void OnsenKagebunshin::init() {
  onTap("onsen", opens<SumoHead>());
  onTap("fish", opens<CarpBanner>());
  onTap("box", opens<WhiteBox>());
  const bool isResumed = CorrectCount > 0;
  if (isResumed) {
    ignoreInput(1);
  } else {
    node<Particles>("particle").stop();
  }
  // A resumed game leaves the particles running and brings up its row a second later, with input
  // ignored meanwhile.
  after(isResumed ? 1 : 0, [this] { setup(); });
}

void OnsenKagebunshin::loadLayer() {
  node("item").setVisible(!isGot(ItemType::BonusHammer));
}

void OnsenKagebunshin::setup() {
  for (int turn = 0; turn < TURN_COUNT; ++turn) {
    row(turn).setVisible(turn == CorrectCount).setOpaque(turn == CorrectCount);
    setWidgetEvent(row(turn).child("touch"), [this] {
      smoke();
      playEffect(fileName::CORRECT);
    });
    for (int clone = 1; clone <= cloneCount(turn); ++clone) {
      setWidgetEvent(row(turn).child(clone), [this] { attack(); });
    }
  }
}

void OnsenKagebunshin::smoke() {
  ignoreInput(2);
  node<Particles>("particle").restart();
  row(CorrectCount).run(fadeOut(1), disappear());
  // The old row must start fading before this, as the increment makes row() pick the next one.
  // From 3 the count becomes 4, and no row is left.
  if (++*CorrectCount < TURN_COUNT) {
    row(CorrectCount).run(fadeIn(1), appear());
    return;
  }
  complete(ConditionType::ShadowCloneGameWon);
  showWhen({{"onsen", true}, {"fish", true}, {"box", true}});
}

void OnsenKagebunshin::attack() {
  playEffect(fileName::INCORRECT);
  holdInput(2);
  const Node& ninjas = row(CorrectCount);
  for (int clone = 1; clone <= cloneCount(CorrectCount); ++clone) ninjas.child(clone).run(fadeOut(0.5f));
  // The strike ends at 1.8 seconds, just before the view goes back at 2.
  ninjas.child("action").run(
      delay(1.5f), [] { playEffect(fileName::KNIFE); }, appear(), scaleTo(0.3f, 2.5f));
  after(2, [] { goBack(); });
}
