/*
 * Forwards short calls to the managers that own the matter and keeps no state of its own.
 * Questions about progress are answered from the record tables, while selecting, adding and
 * removing items go through the item bar and so need the game scene. The input helpers start
 * timers in GameManager, whose rules for overlapping blocks apply here as well.
 */
#include "core/Play.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/NativeLauncher.h"
#include "core/ProgressManager.h"
#include "core/SentenceManager.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Label.h"

bool isDone(ConditionType condition) {
  return ProgressManager::getInstance().getCondition(condition).isComplate();
}

void complete(ConditionType condition) {
  ProgressManager::getInstance().complateCondition(condition);
}

bool isBonusStage() {
  // Derived from a condition, not from a flag of its own, so resetAllData() ends the bonus stage
  // by clearing the conditions.
  return isDone(ConditionType::StoryCleared);
}

bool isInGrove() {
  return DataManager::getInstance().getLocation() == DataManager::GROVE;
}

bool isInHouse() {
  return DataManager::getInstance().getLocation() == DataManager::HOUSE;
}

bool isGot(ItemType item) {
  // The type must have a row in the item table, because getItem() throws for one outside its list.
  return ItemManager::getInstance().getItem(item).isGet();
}

bool isUsed(ItemType item) {
  return ItemManager::getInstance().getItem(item).isUse();
}

ItemType selectedItem() {
  return ItemManager::getInstance().getCurrentItemType();
}

bool isSelected(ItemType item) {
  return selectedItem() == item;
}

void addItem(ItemType item) {
  ItemManager::getInstance().addItem(item);
}

void removeItem(ItemType item) {
  ItemManager::getInstance().removeItem(item);
}

// The steps are independent: `received` is added even when the bar does not hold `given`.
void trade(ItemType given, ItemType received) {
  removeItem(given);
  addItem(received);
}

void playEffect(const char* name, float volume) {
  SoundManager::getInstance().soundEffect(name, volume);
}

void playEffectAfter(float seconds, const char* name, float volume) {
  SoundManager::getInstance().soundEffect(name, volume, seconds);
}

void ignoreInput(float seconds) {
  GameManager::getInstance().beginIgnoringInteractionEvents(seconds);
}

void blockTouches(float seconds) {
  GameManager::getInstance().createTouchBlockLayer(seconds);
}

void hideButtons(float seconds) {
  GameManager::getInstance().hiddenButtons(seconds);
}

void holdInput(float seconds) {
  // The two halves may end apart: another timer can lift the shared blocker sooner, and the hide
  // is skipped if the buttons are already hidden.
  ignoreInput(seconds);
  hideButtons(seconds);
}

bool isTablet() {
  return NativeLauncher::isTablet();
}

float compactScale() {
  constexpr float USUAL_HEIGHT = 1136;
  // The hidden strip lies both above and below, hence twice its height. A visible height of 852
  // gives 852 / 1136 = 0.75, while 1136 or more gives 1. A host that reports no strip leaves the
  // full stage height.
  return std::min(1.f, (engine::Stage::SIZE.height - 2 * NativeLauncher::getFrameOutHeight()) / USUAL_HEIGHT);
}

Vec2 fingerOnScreen() {
  // Keeps the last recorded position after the finger has lifted.
  return GameManager::getInstance().touchLocation;
}

bool isJapanese() {
  return engine::device().language() == engine::Language::Japanese;
}

std::string sentence(SentenceType type) {
  return SentenceManager::getInstance().getSentence(type);
}

Label& setText(Label& label, const std::string& text) {
  // The font is chosen anew with each text, so the label follows the language in force at the time
  // of the call.
  return label.setFont(SentenceManager::getInstance().getFontName()).setText(text);
}

Label& setText(Label& label, SentenceType type) {
  return setText(label, sentence(type));
}
