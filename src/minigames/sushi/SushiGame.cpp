/*
 * Plays the serving game on moving belts: update shifts belts and plates, adds plates of kinds the
 * customers order, and ends the game when a plate slips away or the prize arrives. Touches lift a
 * plate or the cup; the release asks getParson who is under the finger and SushiCounter whether
 * that customer wants it, and the dish flies there or settles back. A plate's tag is its kind and
 * a customer's tag the order, which ties the two together. With two belts no prize comes, so a
 * lost plate is what ends the play.
 */
#include "minigames/sushi/SushiGame.h"

#include <algorithm>
#include <cstdlib>

#include "core/NativeLauncher.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "minigames/sushi/SushiLane.h"
#include "overlays/ResultLayer.h"

namespace {

constexpr auto TEA_PICTURE = "minigame_yunomi.png";
constexpr float BELT_LENGTH = 640;
constexpr float MIDDLE = 320;
constexpr float FLIGHT_SECONDS = 0.1f;
constexpr int FEWEST_CUSTOMERS = 3;

struct Belt {
  const char* name;
  float plateY;
};
constexpr Belt BELTS[] = {{"bottom", 720}, {"top", 632}};
constexpr float SEATS[][5] = {{120, 320, 520}, {70, 235, 400, 560}, {60, 190, 320, 450, 580}};

std::string pictureOf(int kind) {
  return "sushi_" + std::to_string(kind) + ".png";
}

Action settleAt(Vec2 place) {
  return together(moveTo(FLIGHT_SECONDS, place), scaleTo(FLIGHT_SECONDS, 1));
}

}  // namespace

void SushiGame::init() {
  const bool isWon = isDone(ConditionType::ServingGameWon);
  SceneManager::getInstance().setGravity({}, 1);
  if (isBonus) hideItemIcons();
  setUpBelts();
  // In the story a won game is not played again: the prize stands in the middle, and without setup
  // the updates do not start.
  if (isWon && !isBonus) {
    prize().setX(MIDDLE);
  } else {
    shutMemoPad();
    setupYunomi();
    setup();
  }
  setWidgetEvent(prize().setVisible(!isBonus).setTouchEnabled(isWon), opens<SushiLane>());
  if (isTablet() || NativeLauncher::getFrameOutHeight() > 50) setY(-50);
}

void SushiGame::setUpBelts() {
  part("2lane").setVisible(counter.beltCount() == 2);
  for (int belt = 0; belt < counter.beltCount(); ++belt) {
    const std::string name = BELTS[belt].name;
    beltImages.emplace_back(&part(name + "1").setVisible(true), &part(name + "2").setVisible(true));
  }
}

void SushiGame::setup() {
  for (int number = 1; number <= counter.customerCount(); ++number) {
    // The row of seats follows the count: 4 customers use row 1, so customer 2 sits at 235.
    const float seat = SEATS[counter.customerCount() - FEWEST_CUSTOMERS][number - 1];
    Node& bubble = customer(number).setVisible(true).setTag(counter.orderOf(number)).setX(seat).child("fukidashi");
    if (isTablet()) bubble.setY(bubble.y() - 50).setScale(0.8f);
    showRequest(number);
  }
  startUpdates();
}

void SushiGame::setupYunomi() {
  cup().setPicture(TEA_PICTURE).onTouch([this](TouchPhase phase, const Touch&) { onCupTouch(phase); });
}

void SushiGame::showRequest(int number) {
  auto& request = customer(number).child<Image>("fukidashi/image");
  const bool tea = counter.wantsTea(number);
  request.setPicture(tea ? TEA_PICTURE : pictureOf(counter.orderOf(number))).setScale(tea ? 0.8f : 1);
}

void SushiGame::update(float seconds) {
  // The belt runs on under the menu, but must not win or lose during the fade to the title, perhaps in a new game.
  if (playScreen() == nullptr) return;
  const float step = counter.beltStep(seconds);
  beltTravel += step;
  // The place a held plate was taken from moves on with the belt, so that cancelSushi does not aim
  // at an outdated one.
  dragStart.x -= step;
  scrollBelts(step);
  if (const Node* lost = carryPlates(step)) {
    missPlate(*lost);
  } else if (counter.isPrizeDue()) {
    carryPrize(step);
  } else if (beltTravel > 200) {
    beltTravel = 0;
    createSushi();
  }
}

// Both images move before the left one, once wholly past the edge, is put behind the right one, so
// no gap opens. The swap keeps left the leading image for the next call.
void SushiGame::scrollBelts(float step) {
  for (auto& [left, right] : beltImages) {
    left->setX(left->x() - step);
    right->setX(right->x() - step);
    if (left->x() >= -BELT_LENGTH) continue;
    left->setX(right->x() + BELT_LENGTH);
    std::swap(left, right);
  }
}

const Node* SushiGame::carryPlates(float step) {
  for (Node* plate : plates) {
    // A held plate has scale 2 and one in flight has its touches off, so neither is moved by the
    // belt or counted as lost.
    const bool isOnBelt = plate->isTouchEnabled() && plate->scale() < 1.1f;
    if (!isOnBelt) continue;
    if (plate->x() < -50) return plate;
    plate->setX(plate->x() - step);
  }
  return nullptr;
}

// clearAnimation stops the updates, so the part after the middle is reached runs once.
void SushiGame::carryPrize(float step) {
  prize().setX(prize().x() - step);
  if (prize().x() >= MIDDLE) return;
  prize().setTouchEnabled(true);
  cup().setTouchEnabled(false).setLocalZ(1).run(settleAt({MIDDLE, 528}));
  clearAnimation();
}

void SushiGame::createSushi() {
  for (int belt = 0; belt < counter.beltCount(); ++belt) {
    const int kind = counter.randomOrder();
    Node& plate = add(Image::create(pictureOf(kind))).setName("plate").setTag(kind);
    plate.setPosition({695, BELTS[belt].plateY}).setTouchEnabled(true);
    plate.onTouch([this, &plate](TouchPhase phase, const Touch&) { onPlateTouch(plate, phase); });
    plates.push_back(&plate);
  }
}

void SushiGame::onPlateTouch(Node& plate, TouchPhase phase) {
  if (phase == TouchPhase::Began) {
    dragStart = plate.position();
    plate.setScale(2).setLocalZ(100);
  } else if (phase == TouchPhase::Moved) {
    plate.setPosition(lastTouch);
  } else if (const auto number = getParson(); number && counter.wantsSushi(*number, plate.tag())) {
    presentSushi(*number, plate);
  } else {
    cancelSushi(plate);
  }
}

void SushiGame::onCupTouch(TouchPhase phase) {
  if (phase == TouchPhase::Began) {
    cup().setScale(1.5f);
  } else if (phase == TouchPhase::Moved) {
    cup().setPosition(lastTouch).setLocalZ(101);
  } else if (const auto number = getParson(); number && counter.wantsTea(*number)) {
    presentTea(*number);
  } else {
    returnCup();
  }
}

std::optional<int> SushiGame::getParson() const {
  const Vec2 finger = fingerOnScreen();
  if (finger.y <= 700 || finger.y >= 1050) return std::nullopt;
  // Where two seats are in reach, the lower number wins: of five customers, 1 at 60 and 2 at 190
  // are both 65 away from a finger at 125.
  for (int number = 1; number <= counter.customerCount(); ++number) {
    if (std::abs(finger.x - customer(number).x()) < 70) return number;
  }
  return std::nullopt;
}

void SushiGame::flyTo(int number, Node& dish) const {
  dish.run(together(moveTo(FLIGHT_SECONDS, {customer(number).x(), 840}), scaleTo(FLIGHT_SECONDS, 0)));
}

void SushiGame::presentSushi(int number, Node& plate) {
  flyTo(number, plate.setTouchEnabled(false));
  after(0.2f, [this, &plate] {
    playEffect(fileName::EAT);
    // The list must let go of the plate before the node is removed, or carryPlates could follow a
    // dead pointer.
    std::erase(plates, &plate);
    plate.removeFromParent();
    counter.servePlate();
    changeRequest();
  });
}

void SushiGame::presentTea(int number) {
  flyTo(number, cup());
  after(0.2f, [this, number] {
    playEffect(fileName::DRINK);
    cup().setScale(1).setPosition({447, 506});
    // The counter must forget the tea before showRequest, which would otherwise draw the cup again
    // instead of the sushi.
    counter.serveTea(number);
    showRequest(number);
  });
}

// Touches stay off during the flight, which keeps carryPlates from pulling at the plate; once they
// are on again, it rides the belt.
void SushiGame::cancelSushi(Node& plate) {
  plate.setTouchEnabled(false).run(settleAt({dragStart.x * 0.9f, dragStart.y}),
                                   [&plate] { plate.setTouchEnabled(true).setLocalZ(1); });
}

void SushiGame::returnCup() {
  cup().setLocalZ(1).setTouchEnabled(false).run(settleAt({MIDDLE, 528}), [this] { cup().setTouchEnabled(true); });
}

void SushiGame::changeRequest() {
  const auto number = getParson();
  if (!number) return;
  counter.changeRequest(*number);
  showRequest(*number);
}

void SushiGame::clearAnimation() {
  missCount = 0;
  // The record selects the next stage: 3 customers on one belt give 1, which opens with 4, and 5
  // customers give 3, which opens the second belt.
  saveRecord(counter.nextRecord());
  stopUpdates();
  freeMemoPad();
  complete(ConditionType::ServingGameWon);
  for (int number = 1; number <= counter.customerCount(); ++number) {
    for (const char* name : {"angry", "fukidashi"}) customer(number).child(name).run(fadeOut(1));
  }
  if (!isBonus) return;
  loadClearPicture().run(fadeIn(1));
  playEffect(fileName::CLAP);
  holdInput(4);
  after(4, [this] { finish(); });
}

void SushiGame::missPlate(const Node& plate) {
  part<Node>("people").findByTag(plate.tag())->child("angry").setVisible(true).run(scaleTo(0.1f, 2));
  // Without this the same plate would be reported lost again at the next update.
  stopUpdates();
  ignoreInput(1);
  after(1, [this] {
    if (counter.beltCount() == 2 && playScreen() != nullptr) showResult();
    finish();
  });
}

void SushiGame::showResult() const {
  const bool isPlural = counter.servedCount() >= 2 && SentenceManager::getInstance().getKey() == "English";
  const std::string unit = isPlural ? "plates" : sentence(SentenceType::PlateUnit);
  currentScene().add(ResultLayer::create(), 200).setScore(std::to_string(counter.servedCount()) + " " + unit);
}

void SushiGame::finish() {
  // Only the smallest stage raises the count, up to 3; a counter with 3 misses has its prize due
  // after 10 plates instead of 16.
  if (counter.customerCount() == FEWEST_CUSTOMERS) missCount = std::min(*missCount + 1, 3);
  goBack();
}
