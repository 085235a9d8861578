/*
 * Runs the shared life of the locks: presses change the input and restart an idle clock, and
 * update() opens the lock once the input has matched long enough. Subclasses supply the comparison
 * and the way a press changes the input.
 */
#include "locks/Lock.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Button.h"

void Lock::init() {
  letterboxName = rules.letterbox;
  if (rules.hidesPetals) hidePetals();
  if (rules.hidesRain) hideRain();
  startUpdates();
}

void Lock::onPress(Node& button, Callback change) {
  setWidgetEvent(button, [this, change = std::move(change)] {
    // Stops presses from changing the input once the lock is solved.
    if (isDone(rules.solved)) return;
    inputIdleTime = 0;
    change();
    playEffect(fileName::VANITY_BTN);
  });
}

void Lock::update(float seconds) {
  constexpr float SETTLE_SECONDS = 0.3f;
  inputIdleTime += seconds;
  const bool solved = showsAnswer() && !isDone(rules.solved) && (rules.prerequisite == nullptr || rules.prerequisite());
  const bool opensNow = solved && inputIdleTime > SETTLE_SECONDS;
  // The player cannot leave in the moment between the last press and the click.
  GameManager::getInstance().setGameSceneTouchEnabled(!solved || opensNow);
  if (!opensNow) return;
  ignoreInput(1);
  // Without this, the next update could go on running while the view waits to close.
  stopUpdates();
  closeSolved();
}

void Lock::closeSolved() {
  complete(rules.solved);
  blockTouches(rules.blockSeconds);
  hideButtons(rules.blockSeconds);
  playEffect(fileName::CORRECT);
  if (rules.usesUp != ItemType::None) removeItem(rules.usesUp);
  after(1, [] { goBack(); });
}

bool CodeLock::showsAnswer() const {
  // Lists of different lengths are unequal, so input and answer need the same size.
  return std::ranges::equal(*input, answer);
}

void WheelLock::init() {
  Lock::init();
  for (int index = 0; index < std::ssize(*input); ++index) setupButton(index);
}

void WheelLock::setupButton(int index) {
  // Nodes count from 1, list entries from 0.
  auto& wheel = node<Button>(index + 1);
  showValue(wheel, input->at(index));
  onPress(wheel, [this, &wheel, index] {
    int& value = input->at(index);
    value = nextValue(value);
    showValue(wheel, value);
  });
}

void WheelLock::closeSolved() {
  if (rules.clearsWhenSolved) values.reset();
  Lock::closeSolved();
}

int SymbolLock::nextValue(int value) const {
  // With four symbols, 3 becomes 4, and 4 becomes 0, or 1 if there is no blank.
  if (value < wheels.symbols) return value + 1;
  return wheels.hasBlank ? 0 : 1;
}

void SymbolLock::showValue(Button& wheel, int value) const {
  for (int symbol = 1; symbol <= wheels.symbols; ++symbol) {
    wheel.child(symbol).setVisible(wheels.isTally ? symbol <= value : symbol == value);
  }
}

void DialLock::showValue(Button& wheel, int value) const {
  wheel.title().setText(std::to_string(value));
}

void PressOrderLock::init() {
  Lock::init();
  for (int number = 1; number <= buttonCount; ++number) setupButton(number);
}

void PressOrderLock::setupButton(int number) {
  onPress(node(number), [this, number] { recordPress(number); });
}

void PressOrderLock::recordPress(int number) {
  // Dropping the oldest press keeps the history as long as the answer: 1, 3, 1 and a press on 2
  // give 3, 1, 2. The answer must not be empty.
  pressHistory.erase(pressHistory.begin());
  pressHistory.push_back(number);
}
