/*
 * Describes each lock by its start values, answer and rules; the view templates turn these
 * constants into working views. Symbol wheels and dials step forward one value per press and wrap
 * around, so an overshot wheel must go all the way round. The start list and the answer must have
 * the same length, because they are compared entry by entry. A prerequisite holds back the
 * opening, not the input, so wheels can be turned before it is met.
 */
#pragma once

#include "locks/Lock.h"

// The locks of the story in the house.

struct FusumaYellowInput : SymbolLockView<FusumaYellowInput> {
  static constexpr auto LAYER_NAME = "FusumaYellowInput.csb";
  static constexpr Wheels WHEELS{.symbols = 3};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{3, 2, 2, 1};
  static constexpr LockRules RULES{
      .solved = ConditionType::YellowDoorSolved, .blockSeconds = 2.5f, .letterbox = "FusumaPurpleInput"};
};

// Dials start at three zeros, which come from the template, so the answer must have exactly three
// digits. Each runs from 0 to 9 and back to 0.
struct FusumaPurpleInput : DialLockView<FusumaPurpleInput> {
  static constexpr auto LAYER_NAME = "FusumaPurpleInput.csb";
  static constexpr std::array CORRECT_PASSWORDS{3, 3, 2};
  static constexpr LockRules RULES{
      .solved = ConditionType::PurpleDoorSolved, .blockSeconds = 2.5f, .letterbox = "FusumaPurpleInput"};
};

// Six wheels with two symbols each; nine presses lead from blank to the answer.
struct OdenViewLeftInput : SymbolLockView<OdenViewLeftInput> {
  static constexpr auto LAYER_NAME = "OdenViewLeftInput.csb";
  static constexpr Wheels WHEELS{.symbols = 2};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{2, 1, 1, 2, 2, 1};
  static constexpr LockRules RULES{
      .solved = ConditionType::OdenLeftSolved, .blockSeconds = 2.2f, .letterbox = "OdenFusumaInput"};
};

// The phone must be unlocked before the answer counts, and solving the lock removes it from the
// items.
struct OdenViewRightInput : SymbolLockView<OdenViewRightInput> {
  static constexpr auto LAYER_NAME = "OdenViewRightInput.csb";
  static constexpr Wheels WHEELS{.symbols = 3};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{3, 1, 1, 2};
  static constexpr LockRules RULES{.solved = ConditionType::OdenRightSolved,
                                   .blockSeconds = 2.2f,
                                   .letterbox = "OdenFusumaInput",
                                   .prerequisite = [] { return isDone(ConditionType::PhoneUnlocked); },
                                   .usesUp = ItemType::Phone};
};

// The wheels start on 2 and skip blank. Three of them need 3, 1 and 4 presses, but the last has to
// pass 7 to reach 1, which takes six.
struct LanternInput : SymbolLockView<LanternInput> {
  static constexpr auto LAYER_NAME = "LanternInput.csb";
  static constexpr Wheels WHEELS{.symbols = 7, .hasBlank = false};
  static constexpr std::array DEFAULT_BAR_LIST{2, 2, 2, 2};
  static constexpr std::array CORRECT_BAR_LIST{5, 3, 6, 1};
  static constexpr LockRules RULES{.solved = ConditionType::StoneLanternSolved,
                                   .letterbox = "LanternInput",
                                   .hidesRain = true,
                                   .clearsWhenSolved = true};
};

// Wheels count up instead of changing symbols: value 3 shows symbols 1, 2 and 3 together, and a
// press on 4 clears them all.
struct SuitcaseInput : SymbolLockView<SuitcaseInput> {
  static constexpr auto LAYER_NAME = "SuitcaseInput.csb";
  static constexpr Wheels WHEELS{.symbols = 4, .isTally = true};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{4, 2, 3, 3};
  static constexpr LockRules RULES{.solved = ConditionType::SuitcaseSolved,
                                   .letterbox = "SuitCaseInput",
                                   .prerequisite = [] { return isUsed(ItemType::Chopsticks); }};
};

// The answer takes 4 + 1 + 4 + 2 = 11 presses from blank.
struct ArrowsInputLeft : SymbolLockView<ArrowsInputLeft> {
  static constexpr auto LAYER_NAME = "ArrowsInputLeft.csb";
  static constexpr Wheels WHEELS{.symbols = 4};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{4, 1, 4, 2};
  static constexpr LockRules RULES{
      .solved = ConditionType::ArrowsLeftSolved, .blockSeconds = 2.2f, .letterbox = "FusumaInputManshion"};
};

// The second wheel must stay blank. Once touched, it needs three more presses to run through 2 and
// 3 back to 0.
struct ArrowsInputRight : SymbolLockView<ArrowsInputRight> {
  static constexpr auto LAYER_NAME = "ArrowsInputRight.csb";
  static constexpr Wheels WHEELS{.symbols = 3};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{3, 0, 2, 1, 1};
  static constexpr LockRules RULES{
      .solved = ConditionType::ArrowsRightSolved, .blockSeconds = 2.2f, .letterbox = "FusumaInputManshion"};
};

// The third wheel stays blank, and the others take five presses. The answer counts only after the
// pick has been used.
struct KatanaInput : SymbolLockView<KatanaInput> {
  static constexpr auto LAYER_NAME = "KatanaInput.csb";
  static constexpr Wheels WHEELS{.symbols = 2};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{1, 2, 0, 2};
  static constexpr LockRules RULES{.solved = ConditionType::SwordRackSolved,
                                   .letterbox = "KatanaInput",
                                   .prerequisite = [] { return isUsed(ItemType::Pick); }};
};

// Has no prerequisite, so the twelve presses from blank to the answer are enough.
struct DrawerInputTop : SymbolLockView<DrawerInputTop> {
  static constexpr auto LAYER_NAME = "DrawerInputTop.csb";
  static constexpr Wheels WHEELS{.symbols = 4};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{1, 4, 4, 3};
  static constexpr LockRules RULES{.solved = ConditionType::TopDrawerSolved, .letterbox = "DrawerInputTop"};
};

// Also takes twelve presses, but the wheels may already show the answer before the pick is used;
// the lock then waits for that.
struct DrawerInputCenter : SymbolLockView<DrawerInputCenter> {
  static constexpr auto LAYER_NAME = "DrawerInputCenter.csb";
  static constexpr Wheels WHEELS{.symbols = 4};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{3, 1, 4, 4};
  static constexpr LockRules RULES{.solved = ConditionType::MiddleDrawerSolved,
                                   .letterbox = "DrawerInputCenter",
                                   .prerequisite = [] { return isUsed(ItemType::Pick); }};
};

// From 0, 0, 0 the dials need 6, 4 and 5 presses. The answer counts only after the hot kettle has
// been used.
struct DrawerInputBottom : DialLockView<DrawerInputBottom> {
  static constexpr auto LAYER_NAME = "DrawerInputBottom.csb";
  static constexpr std::array CORRECT_PASSWORDS{6, 4, 5};
  static constexpr LockRules RULES{.solved = ConditionType::BottomDrawerSolved,
                                   .letterbox = "DrawerInputBottom",
                                   .prerequisite = [] { return isUsed(ItemType::HotKettle); }};
};

// Only the last five presses count, and button 3 is both first and last in the answer. Earlier
// wrong presses drop out of the history by themselves.
struct KotatsuBoxInput : PressOrderLockView<KotatsuBoxInput> {
  static constexpr auto LAYER_NAME = "KotatsuBoxInput.csb";
  static constexpr int BUTTON_COUNT = 3;
  static constexpr std::array CORRECT_ARRAY{3, 1, 2, 2, 3};
  static constexpr LockRules RULES{.solved = ConditionType::KotatsuBoxSolved,
                                   .letterbox = "KotatsuBoxInput",
                                   .prerequisite = [] { return isUsed(ItemType::Pick); }};
};
