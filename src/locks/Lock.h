#pragma once

#include <array>
#include <span>

#include "core/Kept.h"
#include "scenes/ObjectLayer.h"

/// One number for each wheel, dial or remembered press.
using Code = std::vector<int>;

/// What sets one lock apart from the others of its kind.
struct LockRules {
  ConditionType solved;
  /// How long input stays blocked once it is solved.
  float blockSeconds = 2;
  const char* letterbox = "";
  /// The answer counts only once its clue can have been seen.
  bool (*prerequisite)() = nullptr;
  ItemType usesUp = ItemType::None;
  bool hidesPetals = false;
  bool hidesRain = false;
  bool clearsWhenSolved = false;
  KeptUntil inputKeptUntil = KeptUntil::BonusStage;
};

/// A close-up that compares its input with an answer shortly after the last press. When they match, it completes its
/// condition and hands back to the room that opened it.
class Lock : public ObjectLayer {
 protected:
  explicit Lock(const LockRules& rules) : rules(rules) {}

  void init() override;
  void update(float seconds) override;
  virtual bool showsAnswer() const = 0;
  /// Completes the condition and pops the view a second later.
  virtual void closeSolved();
  /// Runs `change` on every press of the button, until the lock is solved.
  void onPress(Node& button, Callback change);

  const LockRules rules;
};

/// The base of the locks whose input is a list of numbers.
class CodeLock : public Lock {
 public:
  const Code& enteredCode() const { return *input; }

 protected:
  CodeLock(const LockRules& rules, std::span<const int> answer, Code* input)
      : Lock(rules), answer(answer), input(input) {}

  bool showsAnswer() const override;

  std::span<const int> answer;
  Code* input;
};

/// A row of wheels or dials that keep their values between visits. A press turns one to its next value.
class WheelLock : public CodeLock {
 protected:
  WheelLock(const LockRules& rules, std::span<const int> answer, Kept<Code>& values)
      : CodeLock(rules, answer, &*values), values(values) {}

  void init() override;
  void closeSolved() override;
  virtual int nextValue(int value) const = 0;
  virtual void showValue(Button& wheel, int value) const = 0;

 private:
  void setupButton(int index);

  Kept<Code>& values;
};

struct Wheels {
  int symbols = 0;
  /// Whether a wheel passes through blank, which is the value 0, after its last symbol.
  bool hasBlank = true;
  /// Whether value k shows the first k symbols together instead of the k-th.
  bool isTally = false;
};

class SymbolLock : public WheelLock {
 protected:
  SymbolLock(const LockRules& rules, std::span<const int> answer, Kept<Code>& values, Wheels wheels)
      : WheelLock(rules, answer, values), wheels(wheels) {}

  int nextValue(int value) const override;
  void showValue(Button& wheel, int value) const override;

 private:
  Wheels wheels;
};

class DialLock : public WheelLock {
 protected:
  using WheelLock::WheelLock;

  int nextValue(int value) const override { return (value + 1) % 10; }
  void showValue(Button& wheel, int value) const override;
};

/// A few buttons, whose last presses must be the answer.
class PressOrderLock : public CodeLock {
 protected:
  PressOrderLock(const LockRules& rules, std::span<const int> answer, int buttonCount)
      : CodeLock(rules, answer, &pressHistory), pressHistory(answer.size()), buttonCount(buttonCount) {}

  void init() override;
  virtual void setupButton(int number);
  void recordPress(int number);

 private:
  Code pressHistory;
  int buttonCount;
};

// Each of these makes a lock out of a class that holds nothing but constants.

template <typename Self>
struct SymbolLockView : View<Self, SymbolLock> {
  static inline Kept<Code> currentBarList{Code(Self::DEFAULT_BAR_LIST.begin(), Self::DEFAULT_BAR_LIST.end()),
                                          Self::RULES.inputKeptUntil};

  SymbolLockView() : View<Self, SymbolLock>(Self::RULES, Self::CORRECT_BAR_LIST, currentBarList, Self::WHEELS) {}
};

template <typename Self>
struct DialLockView : View<Self, DialLock> {
  static constexpr std::array DEFAULT_PASSWORDS{0, 0, 0};
  static inline Kept<Code> currentPasswords{Code(DEFAULT_PASSWORDS.begin(), DEFAULT_PASSWORDS.end())};

  DialLockView() : View<Self, DialLock>(Self::RULES, Self::CORRECT_PASSWORDS, currentPasswords) {}
};

template <typename Self>
struct PressOrderLockView : View<Self, PressOrderLock> {
  PressOrderLockView() : View<Self, PressOrderLock>(Self::RULES, Self::CORRECT_ARRAY, Self::BUTTON_COUNT) {}
};
