/*
 * Declares the locks as constants only. Each struct passes itself to its base template, so the
 * base can reach the struct's layout, answer and rules at compile time, and nothing here runs
 * except the small prerequisite lambdas. In the wheel locks, the start and answer arrays match
 * wheel by wheel and must keep equal lengths. The rules tie a lock to the condition it solves, and
 * several locks wait for conditions reached elsewhere in the story, which sets the order of play.
 */
#pragma once

#include "locks/Lock.h"

// The locks of the story in the grove and the inn.

struct RipChouchinInput : SymbolLockView<RipChouchinInput> {
  // The structs give no type or length for their arrays: std::array deduces both from the values,
  // so an added number also adds a wheel and must go into both lists.
  static constexpr auto LAYER_NAME = "RipChouchinInput.csb";
  static constexpr Wheels WHEELS{.symbols = 4};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  // The answer holds one position per wheel. With four symbols and a blank at 0, each number must
  // lie between 1 and 4 for a wheel to show it.
  static constexpr std::array CORRECT_BAR_LIST{1, 1, 3, 2};
  // Designated initializers must follow the order in which LockRules declares its members. Any
  // that are left out, like the letterbox here, take their defaults.
  static constexpr LockRules RULES{
      .solved = ConditionType::TornLanternSolved, .blockSeconds = 3.5f, .hidesPetals = true};
};

struct WhiteBoxInput : SymbolLockView<WhiteBoxInput> {
  static constexpr auto LAYER_NAME = "WhiteBoxInput.csb";
  static constexpr Wheels WHEELS{.symbols = 6};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  // The third wheel needs symbol 6, the highest of the six, so lowering the symbol count would put
  // the answer out of reach.
  static constexpr std::array CORRECT_BAR_LIST{5, 1, 6, 3};
  static constexpr LockRules RULES{
      .solved = ConditionType::WhiteBoxSolved, .letterbox = "WhiteBoxInput", .hidesPetals = true};
};

struct ToolBoxInput : DialLockView<ToolBoxInput> {
  static constexpr auto LAYER_NAME = "ToolBoxInput.csb";
  static constexpr std::array CORRECT_PASSWORDS{7, 0, 8};
  // The prerequisite is a lambda so that the condition is read at the moment of the call. A plain
  // value would be fixed at compile time.
  static constexpr LockRules RULES{.solved = ConditionType::ToolBoxSolved,
                                   .letterbox = "ToolBoxInput",
                                   .prerequisite = [] { return isDone(ConditionType::GateOpened); },
                                   .hidesPetals = true,
                                   .clearsWhenSolved = true};
};

// The letterbox name differs from the layout name, so renaming one does not call for renaming the
// other.
struct PrinterInput : SymbolLockView<PrinterInput> {
  static constexpr auto LAYER_NAME = "PrinterInput.csb";
  static constexpr Wheels WHEELS{.symbols = 3};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{3, 3, 1};
  static constexpr LockRules RULES{.solved = ConditionType::PressSolved,
                                   .letterbox = "DeskDrawerInput",
                                   .prerequisite = [] { return isDone(ConditionType::BellRopesSolved); },
                                   .hidesPetals = true,
                                   .inputKeptUntil = KeptUntil::NewGame};
};

// The answer is a sequence of presses, not a set of positions: button 4 twice, button 1 twice,
// then button 2. Its length is independent of the button count, and button 3 is never needed.
struct GateInput : PressOrderLockView<GateInput> {
  static constexpr auto LAYER_NAME = "GateInput.csb";
  static constexpr int BUTTON_COUNT = 4;
  static constexpr std::array CORRECT_ARRAY{4, 4, 1, 1, 2};
  // GateSolved is a separate condition from the GateOpened that ToolBoxInput and LampRightInput
  // wait for, so the two must not be swapped.
  static constexpr LockRules RULES{
      .solved = ConditionType::GateSolved, .blockSeconds = 3, .letterbox = "GateInput", .hidesPetals = true};
};

struct LampLeftInput : SymbolLockView<LampLeftInput> {
  static constexpr auto LAYER_NAME = "LampLeftInput.csb";
  // Without a blank there is no position 0, so the wheels start at 1 instead.
  static constexpr Wheels WHEELS{.symbols = 4, .hasBlank = false};
  static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1};
  static constexpr std::array CORRECT_BAR_LIST{4, 2, 4};
  static constexpr LockRules RULES{
      .solved = ConditionType::LeftLampSolved, .letterbox = "LampInput", .hidesPetals = true};
};

// It shares its letterbox with LampLeftInput but has its own condition, and waits for the gate
// where the left lamp does not.
struct LampRightInput : SymbolLockView<LampRightInput> {
  static constexpr auto LAYER_NAME = "LampRightInput.csb";
  static constexpr Wheels WHEELS{.symbols = 2};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0, 0, 0};
  // Only the fifth wheel takes symbol 2. All six start on the blank, so each has to be moved at
  // least once.
  static constexpr std::array CORRECT_BAR_LIST{1, 1, 1, 1, 2, 1};
  static constexpr LockRules RULES{.solved = ConditionType::RightLampSolved,
                                   .letterbox = "LampInput",
                                   .prerequisite = [] { return isDone(ConditionType::GateOpened); },
                                   .hidesPetals = true};
};

struct RyokanRightTopInput : SymbolLockView<RyokanRightTopInput> {
  static constexpr auto LAYER_NAME = "RyokanRightTopInput.csb";
  static constexpr Wheels WHEELS{.symbols = 4};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{3, 3, 4, 4, 1};
  static constexpr LockRules RULES{
      .solved = ConditionType::TvTopRightSolved, .blockSeconds = 2.2f, .letterbox = "FusumaInput", .prerequisite = [] {
        // The lambda captures nothing, which lets it be part of a constexpr RULES.
        return isDone(ConditionType::IncenseLit);
      }};
};

struct RyokanLeftBottomInput : SymbolLockView<RyokanLeftBottomInput> {
  static constexpr auto LAYER_NAME = "RyokanLeftBottomInput.csb";
  static constexpr Wheels WHEELS{.symbols = 5, .hasBlank = false};
  static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1};
  // The first wheel's answer equals its start, so only the other three have to move from 1, to 4,
  // 5 and 3.
  static constexpr std::array CORRECT_BAR_LIST{1, 4, 5, 3};
  static constexpr LockRules RULES{
      .solved = ConditionType::TvBottomLeftSolved, .blockSeconds = 2.2f, .letterbox = "FusumaInput"};
};

// The struct's name has a suffix that the layout's name lacks, so the layout cannot be derived
// from the type's name.
struct RiceCookerInput_1 : SymbolLockView<RiceCookerInput_1> {
  static constexpr auto LAYER_NAME = "RiceCookerInput.csb";
  static constexpr Wheels WHEELS{.symbols = 3};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{1, 1, 3, 3, 2, 2};
  static constexpr LockRules RULES{.solved = ConditionType::RiceCookerSolved,
                                   .letterbox = "RiceCookerInput",
                                   .prerequisite = [] { return isDone(ConditionType::ServingGameWon); }};
};

struct RiceViewLeftInput : SymbolLockView<RiceViewLeftInput> {
  static constexpr auto LAYER_NAME = "RiceViewLeftInput.csb";
  static constexpr Wheels WHEELS{.symbols = 2, .hasBlank = false};
  static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1, 1, 1};
  // Four of the six wheels start on their answer. Only the third and fourth must change, from 1 to
  // 2.
  static constexpr std::array CORRECT_BAR_LIST{1, 1, 2, 2, 1, 1};
  static constexpr LockRules RULES{.solved = ConditionType::ShelfLeftSolved,
                                   .blockSeconds = 2.2f,
                                   .letterbox = "FusumaInput",
                                   .prerequisite = [] { return isDone(ConditionType::BellRopesSolved); },
                                   .inputKeptUntil = KeptUntil::NewGame};
};

// Its input is kept until a new game, as on the left shelf, but it sets no prerequisite.
struct RiceViewRightInput : SymbolLockView<RiceViewRightInput> {
  static constexpr auto LAYER_NAME = "RiceViewRightInput.csb";
  static constexpr Wheels WHEELS{.symbols = 4, .isTally = true};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{3, 3, 1, 4};
  static constexpr LockRules RULES{.solved = ConditionType::ShelfRightSolved,
                                   .blockSeconds = 2.2f,
                                   .letterbox = "FusumaInput",
                                   .inputKeptUntil = KeptUntil::NewGame};
};

struct RyokanFusumaInputLeft : SymbolLockView<RyokanFusumaInputLeft> {
  static constexpr auto LAYER_NAME = "RyokanFusumaInputLeft.csb";
  static constexpr Wheels WHEELS{.symbols = 4, .isTally = true};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  // The answer uses each value from 1 to 4 once, so no two wheels end alike.
  static constexpr std::array CORRECT_BAR_LIST{1, 3, 4, 2};
  static constexpr LockRules RULES{.solved = ConditionType::InnLeftDoorSolved,
                                   .blockSeconds = 2.5f,
                                   .letterbox = "RyokanFusumaInput",
                                   .prerequisite = [] { return isDone(ConditionType::CartMoved); }};
};

// The right door takes presses while the left one takes wheels. They share a letterbox and a block
// time, but each has its own condition.
struct RyokanFusumaInputRight : PressOrderLockView<RyokanFusumaInputRight> {
  static constexpr auto LAYER_NAME = "RyokanFusumaInputRight.csb";
  static constexpr int BUTTON_COUNT = 3;
  // Six presses on three buttons, each used twice: 2, 3, 3, 1, 2, 1. Numbers above BUTTON_COUNT
  // could not be pressed.
  static constexpr std::array CORRECT_ARRAY{2, 3, 3, 1, 2, 1};
  // This prerequisite asks whether an item has been used, not whether a condition is done, so
  // merely holding the rice cakes is not enough.
  static constexpr LockRules RULES{.solved = ConditionType::InnRightDoorSolved,
                                   .blockSeconds = 2.5f,
                                   .letterbox = "RyokanFusumaInput",
                                   .prerequisite = [] { return isUsed(ItemType::RiceCakes); }};
};
