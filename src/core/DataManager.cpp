/*
 * Seeds the settings once, guarded by a stored flag, and zeroes the mini-game records on request.
 */
#include "core/DataManager.h"

DataManager::DataManager() {
  if (isInitialSetting()) return;
  store.setBool(INITIAL_SETTING, true);
  saveVibFlg(true);
  saveSeVolume(100);
  saveBgmVolume(100);
}

void DataManager::resetGameRecords() {
  for (const char* game : {SKATE_GAME, SHOGI_GAME, FROG_GAME, SLIDE_PUZZLE_GAME, SUSHI_GAME}) store.setInt(game, 0);
}
