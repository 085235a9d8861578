#pragma once

#include "minigames/Grid.h"
#include "scenes/ObjectLayer.h"

/// What the five mini-games share: a saved record, a bonus mode, a clear picture and a hint button.
class MiniGame : public ObjectLayer {
 public:
  /// The record is kept in the key-value store under this key.
  explicit MiniGame(const char* recordKey);

  bool allowsMemoPad() const override { return !isMemoPadShut; }

 protected:
  /// A child of the layout's root.
  template <typename T = Image>
  T& part(std::string_view path) const {
    return layout().child<T>(path);
  }

  int record() const;
  void saveRecord(int value) const;
  /// The level after the record. A story win is recorded a moment before it counts, so a game that was quit in between
  /// has a record that points beyond the story; it plays the story's last level again.
  int levelAtOpening(int lastStoryLevel, int lastLevel) const;

  /// Loads the clear picture in the player's language. It stays transparent until the game fades it in.
  Node& loadClearPicture() const;
  /// Puts the hint button this far below the header's origin and makes it run `incentive`.
  void setUpHintButton(float drop);
  Node& hintButton() const { return part<Node>("hint"); }
  /// Empties the item bar for as long as the game exists.
  void hideItemIcons();
  /// Keeps the memo pad shut until `freeMemoPad`, or else for as long as the game exists.
  void shutMemoPad();
  void freeMemoPad();
  /// For a game without a facing, whose letterbox bands are children of the layout's root.
  void fillLetterbox() const;

  /// Blocks input and hides the buttons until `releaseInput`.
  static void seizeInput();
  static void releaseInput();
  /// The numbers of a table cell such as "5|12|13".
  static std::vector<int> numbersIn(const std::string& table, int row, int column);
  static Vec2 centerOf(Cell cell, float cellSize);

  const bool isBonus = isBonusStage();

 private:
  const char* recordKey;
  bool isMemoPadShut = false;
};
