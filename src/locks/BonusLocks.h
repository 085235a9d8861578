/*
 * Defines locks purely as constants, which the view templates hand to the shared lock logic. A
 * symbol lock has one wheel per entry of its start list, and its answer must be equally long or
 * the two can never match. A press-order lock compares its answer with the last presses, as many
 * as the answer has entries. Once the input matches and the prerequisite, if there is one, holds,
 * the lock completes its condition and goes back.
 */
#pragma once

#include "locks/Lock.h"

// The pink locks of the bonus stage. The clock is a kind of its own.

struct FusumaPurpleInput2 : PressOrderLockView<FusumaPurpleInput2> {
  static constexpr auto LAYER_NAME = "FusumaPurpleInput2.csb";
  static constexpr int BUTTON_COUNT = 2;
  static constexpr std::array CORRECT_ARRAY{1, 2, 1, 1, 2, 1, 1};
  static constexpr LockRules RULES{.solved = ConditionType::BonusPurpleDoorSolved,
                                   .blockSeconds = 2.5f,
                                   .letterbox = "FusumaPurpleInput",
                                   .prerequisite = [] { return isGot(ItemType::Binoculars); },
                                   .usesUp = ItemType::Binoculars};
};

// Each wheel runs 1, 2, blank, 1. From the start values the first wheel needs one press, the
// second two to reach blank, and the last two already match.
struct DrawerInputTop2 : SymbolLockView<DrawerInputTop2> {
  static constexpr auto LAYER_NAME = "DrawerInputTop2.csb";
  static constexpr Wheels WHEELS{.symbols = 2};
  static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1};
  static constexpr std::array CORRECT_BAR_LIST{2, 0, 1, 1};
  static constexpr LockRules RULES{.solved = ConditionType::BonusTopDrawerSolved,
                                   .letterbox = "DrawerInputTop",
                                   .prerequisite = [] { return isDone(ConditionType::AllFiguresToppled); }};
};

// The history starts as six zeros, and buttons count from 1, so the lock cannot match before six
// presses.
struct KatanaInput2 : PressOrderLockView<KatanaInput2> {
  static constexpr auto LAYER_NAME = "KatanaInput2.csb";
  static constexpr int BUTTON_COUNT = 3;
  static constexpr std::array CORRECT_ARRAY{3, 1, 3, 2, 1, 1};
  static constexpr LockRules RULES{.solved = ConditionType::BonusSwordRackSolved, .letterbox = "KatanaInput"};
};

// From blank, a wheel needs as many presses as its answer value, here 1 + 2 + 2 + 1 + 2 = 8.
struct OdenViewRightInput2 : SymbolLockView<OdenViewRightInput2> {
  static constexpr auto LAYER_NAME = "OdenViewRightInput2.csb";
  static constexpr Wheels WHEELS{.symbols = 2};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{1, 2, 2, 1, 2};
  static constexpr LockRules RULES{
      .solved = ConditionType::BonusOdenRightSolved, .blockSeconds = 2.2f, .letterbox = "OdenFusumaInput"};
};

struct RyokanFusumaInputLeft2 : PressOrderLockView<RyokanFusumaInputLeft2> {
  static constexpr auto LAYER_NAME = "RyokanFusumaInputLeft2.csb";
  static constexpr int BUTTON_COUNT = 5;
  static constexpr std::array CORRECT_ARRAY{4, 1, 5, 2, 3};
  static constexpr LockRules RULES{.solved = ConditionType::BonusInnLeftDoorSolved,
                                   .blockSeconds = 2.5f,
                                   .letterbox = "RyokanFusumaInput",
                                   .prerequisite = [] { return isUsed(ItemType::BonusMatch); }};
};

struct RiceCookerInput_2 : PressOrderLockView<RiceCookerInput_2> {
  // The layer name has no underscore, unlike the class, so neither can be derived from the other.
  static constexpr auto LAYER_NAME = "RiceCookerInput2.csb";
  static constexpr int BUTTON_COUNT = 4;
  static constexpr std::array CORRECT_ARRAY{2, 4, 3, 3, 1, 4};
  static constexpr LockRules RULES{.solved = ConditionType::BonusRiceCookerSolved, .letterbox = "RiceCookerInput"};
};

struct RyokanRightBottomInput2 : SymbolLockView<RyokanRightBottomInput2> {
  static constexpr auto LAYER_NAME = "RyokanRightBottomInput2.csb";
  // Without a blank, 5 turns to 1, and the start values must be at least 1 for a symbol to show.
  // The answer takes 2, 4, 1 and 3 presses.
  static constexpr Wheels WHEELS{.symbols = 5, .hasBlank = false};
  static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1};
  static constexpr std::array CORRECT_BAR_LIST{3, 5, 2, 4};
  static constexpr LockRules RULES{
      .solved = ConditionType::BonusTvBottomRightSolved, .blockSeconds = 2.2f, .letterbox = "FusumaInput"};
};

// Six wheels alternate between one and two presses, nine in all.
struct RyokanLeftTopInput2 : SymbolLockView<RyokanLeftTopInput2> {
  static constexpr auto LAYER_NAME = "RyokanLeftTopInput2.csb";
  static constexpr Wheels WHEELS{.symbols = 2};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{1, 2, 1, 2, 1, 2};
  static constexpr LockRules RULES{
      .solved = ConditionType::BonusTvTopLeftSolved, .blockSeconds = 2.2f, .letterbox = "FusumaInput"};
};

// Seven presses on two buttons; button 1 comes both first and last.
struct ToolBoxInput2 : PressOrderLockView<ToolBoxInput2> {
  static constexpr auto LAYER_NAME = "ToolBoxInput2.csb";
  static constexpr int BUTTON_COUNT = 2;
  static constexpr std::array CORRECT_ARRAY{1, 1, 2, 1, 2, 2, 1};
  static constexpr LockRules RULES{
      .solved = ConditionType::BonusToolBoxSolved, .letterbox = "ToolBoxInput", .hidesPetals = true};
};

// The last wheel starts on its answer. If it is turned by mistake, it needs three more presses to
// come round to 1 again.
struct WhiteBoxInput2 : SymbolLockView<WhiteBoxInput2> {
  static constexpr auto LAYER_NAME = "WhiteBoxInput2.csb";
  static constexpr Wheels WHEELS{.symbols = 4, .hasBlank = false};
  static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1};
  static constexpr std::array CORRECT_BAR_LIST{2, 2, 4, 1};
  static constexpr LockRules RULES{
      .solved = ConditionType::BonusWhiteBoxSolved, .letterbox = "WhiteBoxInput", .hidesPetals = true};
};

// With the blank, each wheel has five positions, so a press on 4 clears it. The answer takes 4 + 3
// + 2 + 3 = 12 presses.
struct OfferBoxInput2 : SymbolLockView<OfferBoxInput2> {
  static constexpr auto LAYER_NAME = "OfferBoxInput2.csb";
  static constexpr Wheels WHEELS{.symbols = 4};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{4, 3, 2, 3};
  static constexpr LockRules RULES{
      .solved = ConditionType::BonusOfferingBoxSolved, .letterbox = "OfferBoxInput", .hidesPetals = true};
};

// Matching wheels do nothing until the hot sauce is used. They need no further press then, because
// the prerequisite is tested on every update.
struct RyokanFusumaInputRight2 : SymbolLockView<RyokanFusumaInputRight2> {
  static constexpr auto LAYER_NAME = "RyokanFusumaInputRight2.csb";
  static constexpr Wheels WHEELS{.symbols = 3};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{3, 3, 1};
  static constexpr LockRules RULES{.solved = ConditionType::BonusInnRightDoorSolved,
                                   .blockSeconds = 2.5f,
                                   .letterbox = "RyokanFusumaInput",
                                   .prerequisite = [] { return isUsed(ItemType::HotSauce); }};
};

// The first two wheels already match at the start; the other two need three presses each.
struct RiceViewRightInput2 : SymbolLockView<RiceViewRightInput2> {
  static constexpr auto LAYER_NAME = "RiceViewRightInput2.csb";
  static constexpr Wheels WHEELS{.symbols = 4, .hasBlank = false};
  static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1};
  static constexpr std::array CORRECT_BAR_LIST{1, 1, 4, 4};
  static constexpr LockRules RULES{
      .solved = ConditionType::BonusShelfRightSolved, .blockSeconds = 2.2f, .letterbox = "FusumaInput"};
};
