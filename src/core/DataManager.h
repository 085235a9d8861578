/*
 * Gives typed access to one key-value store, in which a getter and its saver share a key. Values
 * are read from the store on each call and none is cached here, so a saved value is what the next
 * read asks for. The constructor relies on this too: it reads the first-run flag from the store
 * before it writes any default.
 */
#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/Preferences.h"

/// The player's settings, the play statistics and the saved location, in the key-value store.
class DataManager : public Singleton<DataManager> {
 public:
  // These strings are the keys under which existing players' values lie. Renaming one loses the
  // saved value, and renaming this one makes the defaults overwrite the player's settings.
  static constexpr auto INITIAL_SETTING = "initialSetting";
  static constexpr auto VIB = "isVib";
  static constexpr auto SE = "se";
  static constexpr auto BGM = "bgm";
  static constexpr auto TOUCH_COUNT = "touch";
  static constexpr auto TIME = "time";
  static constexpr auto HINT = "hint";
  static constexpr auto LINE = "line";
  static constexpr auto IS_REVIEW = "isReview";
  static constexpr auto ACCELERATION = "canAcceleration";

  /// The two saved locations.
  static constexpr auto GROVE = "Takeyabu";
  // Saved as it stands and compared by isInGrove() and isInHouse(), so a changed spelling would
  // leave an existing save in neither place.
  static constexpr auto HOUSE = "House";

  /// The keys of the mini-games' records.
  static constexpr auto SKATE_GAME = "SkateGame";
  static constexpr auto SHOGI_GAME = "ShogiGame";
  static constexpr auto FROG_GAME = "FrogGame";
  static constexpr auto SLIDE_PUZZLE_GAME = "SlidePuzzleGame";
  // A new record key must also join the list in resetGameRecords(), or its record survives a new
  // game.
  static constexpr auto SUSHI_GAME = "SushiGame";

  /// Writes the first-run defaults.
  DataManager();

  bool isInitialSetting() const { return store.getBool(INITIAL_SETTING); }
  bool isVib() const { return store.getBool(VIB); }
  void saveVibFlg(bool on) { store.setBool(VIB, on); }
  int getSeVolume() const { return store.getInt(SE); }
  void saveSeVolume(int percent) { store.setInt(SE, percent); }
  int getBgmVolume() const { return store.getInt(BGM); }
  void saveBgmVolume(int percent) { store.setInt(BGM, percent); }
  std::string getLocation() const { return store.getString("location"); }
  void saveLocation(const std::string& location) { store.setString("location", location); }
  int getTouchCount() const { return store.getInt(TOUCH_COUNT); }
  void saveTouchCount(int count) { store.setInt(TOUCH_COUNT, count); }
  int getTime() const { return store.getInt(TIME); }
  void saveTime(int time) { store.setInt(TIME, time); }
  int getHintCount() const { return store.getInt(HINT); }
  void saveHintCount(int count) { store.setInt(HINT, count); }
  bool isShowLineAt() const { return store.getBool(LINE); }
  // One-way: no call here sets the flag back to false.
  void saveLineAt() { store.setBool(LINE, true); }
  bool canAcceleration() const { return store.getBool(ACCELERATION); }
  void saveAcceleration(bool on) { store.setBool(ACCELERATION, on); }
  void resetGameRecords();

  /// Whether the host has finished its start-up consent step. Never saved.
  bool isFinishPersonalized = false;

 private:
  // Bound before the constructor's body runs, which already reads and writes through it.
  engine::Preferences& store = engine::preferences();
};
