/*
 * Draws the hall for the current stage and turns touches on its four figures into a close-up or,
 * in the bonus stage, a hold that knocks one over. touchFigure starts and ends a hold, update
 * times it through heldFigure and heldSeconds, and topple records the fall, which isStanding then
 * reads to shut that figure out of further holds. loadLayer plays the power scene once.
 */
#include "rooms/house/hall/Otonosama.h"

#include <algorithm>
#include <array>

#include "rooms/house/hall/LordPictures.h"

using enum ConditionType;

namespace {

constexpr std::array TOPPLED{Figure1Toppled, Figure2Toppled, Figure3Toppled, Figure4Toppled};
constexpr std::array SHAKING_PARTS{"sit_", "obj_"};
constexpr float LONGEST_TAP_SECONDS = 1;
constexpr float TOPPLE_SECONDS = 2.5f;

// Figures count from 1, so figure 1 reads index 0; a number outside 1 to 4 makes at() throw.
ConditionType toppled(int figure) {
  return TOPPLED.at(figure - 1);
}

bool isStanding(int figure) {
  return isBonusStage() && !isDone(toppled(figure));
}

// The unary plus turns each lambda into a plain function pointer, so that all fit one array and
// only the chosen picture is created: figure 3 calls the creator at index 2.
template <typename... Pictures>
Ptr<ObjectLayer> pictureOf(int figure) {
  constexpr std::array creators{+[]() -> Ptr<ObjectLayer> { return Pictures::create(); }...};
  return creators.at(figure - 1)();
}

}  // namespace

void Otonosama::init() {
  const bool isHaunted = !isDone(HallPowerSceneSeen);
  showWhen({{"suitcase", isHaunted},
            {"darero", isHaunted},
            {"touch", !isBonusStage()},
            {"sit1_object", isHaunted || isStanding(1)}});
  onTap("touch", opens<SuitcaseView>());
  for (int figure = 1; figure <= std::ssize(TOPPLED); ++figure) {
    showFigure(figure);
    part("touch_", figure).onTouch([this, figure](TouchPhase phase, const Touch&) { touchFigure(figure, phase); });
  }
  startUpdates();
}

void Otonosama::loadLayer() {
  if (!isDone(PowerOn) || isDone(HallPowerSceneSeen)) return;
  // Set before the scene plays, so that it cannot start a second time.
  complete(HallPowerSceneSeen);
  // After a quit the scene plays without the light switch, whose block would otherwise cover it.
  constexpr float SCENE_SECONDS = 8;
  blockTouches(SCENE_SECONDS);
  hideButtons(SCENE_SECONDS);
  // The curtain comes after 2 + 1 + 2 = 5 seconds, inside the 8 for which touches are blocked.
  node("darero").run(delay(2), fadeOut(1), delay(2), [this] { behindCurtain([] { goBack(); }); });
}

void Otonosama::update(float seconds) {
  if (!heldFigure) return;
  heldSeconds += seconds;
  // isStanding turns false once topple has recorded the fall, so a finger that stays down topples
  // the figure once.
  if (heldSeconds >= TOPPLE_SECONDS && isStanding(*heldFigure)) topple(*heldFigure);
}

Node& Otonosama::part(const std::string& prefix, int figure) const {
  return node(prefix + std::to_string(figure));
}

void Otonosama::showFigure(int figure) const {
  part("sit_", figure).setVisible(!isDone(HallPowerSceneSeen));
  showWhen(part("sit_", figure), {{"away", !isBonusStage()}, {"straining", isBonusStage()}});
  part("facing_", figure).setVisible(isDone(HallPowerSceneSeen) && !isBonusStage());
  part("standup_", figure).setVisible(isStanding(figure));
  part("down_", figure).setVisible(isDone(toppled(figure)));
  part("obj_", figure).setVisible(isBonusStage());
}

// Releasing a standing figure only ends its hold, so in the bonus stage a picture opens only for a
// fallen one. Outside that stage nothing is held, heldSeconds stays 0 and a press of any length
// counts as a tap.
void Otonosama::touchFigure(int figure, TouchPhase phase) {
  if (phase == TouchPhase::Moved) return;
  if (phase == TouchPhase::Began) {
    heldSeconds = 0;
    if (isStanding(figure)) hold(figure);
  } else if (isStanding(figure)) {
    cancel(figure);
  } else if (phase == TouchPhase::Ended && heldSeconds < LONGEST_TAP_SECONDS) {
    heldFigure.reset();
    showNextLayer(getLayer(figure));
  }
}

void Otonosama::hold(int figure) {
  heldFigure = figure;
  part("sit_", figure).setVisible(true);
  part("standup_", figure).setVisible(false);
  node("sit1_object").setVisible(figure == 1);
  for (const char* prefix : SHAKING_PARTS) {
    part(prefix, figure).run(forever(moveBy(0.05f, {2, 0}), moveBy(0.05f, {-2, 0})));
  }
}

void Otonosama::cancel(int figure) {
  heldFigure.reset();
  if (figure == 1) node("sit1_object").setVisible(false);
  stopShaking(figure);
  part("standup_", figure).setVisible(true);
}

void Otonosama::topple(int figure) const {
  stopShaking(figure);
  part("down_", figure).setVisible(true);
  complete(toppled(figure));
  playEffect(fileName::DOWN_MAN);
  // Asked after this figure is recorded, or the last fall would not count.
  if (isComplate()) complete(AllFiguresToppled);
}

void Otonosama::stopShaking(int figure) const {
  // Stopping in mid-shake can leave a part up to 2 units aside, so x goes back to 0.
  for (const char* prefix : SHAKING_PARTS) part(prefix, figure).stopActions().setX(0);
  part("sit_", figure).setVisible(false);
}

Ptr<ObjectLayer> Otonosama::getLayer(int figure) {
  if (isBonusStage()) return pictureOf<KashiwaMochi1, KashiwaMochi2, KashiwaMochi3, KashiwaMochi4>(figure);
  if (isDone(PowerOn)) return pictureOf<OtonosamaFront1, OtonosamaFront2, OtonosamaFront3, OtonosamaFront4>(figure);
  return pictureOf<OtonosamaBack1, OtonosamaBack2, OtonosamaBack3, OtonosamaBack4>(figure);
}

bool Otonosama::isComplate() {
  return std::ranges::all_of(TOPPLED, isDone);
}
