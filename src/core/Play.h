#pragma once

#include <string>

#include "core/ConditionType.h"
#include "core/ItemType.h"
#include "core/Prelude.h"
#include "core/SentenceType.h"
#include "core/SoundNames.h"

// The words that views are written in: short forms of the managers' most used operations.

bool isDone(ConditionType condition);
/// Completes the condition and saves.
void complete(ConditionType condition);
/// Whether the story has been cleared.
bool isBonusStage();
/// By the saved location. Neither holds before the first game.
bool isInGrove();
bool isInHouse();

/// Picked up, whether or not it has been used since.
bool isGot(ItemType item);
bool isUsed(ItemType item);
ItemType selectedItem();
bool isSelected(ItemType item);
void addItem(ItemType item);
/// Uses the item up.
void removeItem(ItemType item);
void trade(ItemType given, ItemType received);

void playEffect(const char* name, float volume = 1);
void playEffectAfter(float seconds, const char* name, float volume = 1);

/// `GameManager::beginIgnoringInteractionEvents`: the shared blocker, which the earliest timer ends.
void ignoreInput(float seconds);
/// `GameManager::createTouchBlockLayer`: a blocker of its own.
void blockTouches(float seconds);
void hideButtons(float seconds);
/// `ignoreInput` and `hideButtons` together.
void holdInput(float seconds);

bool isTablet();
/// The scale that fits controls laid out for a 640 x 1136 screen onto a shorter one; at most 1.
float compactScale();
/// Where the finger last was, on the screen.
Vec2 fingerOnScreen();

/// Whether the device's language is Japanese, whose screens mostly have their text in their pictures.
bool isJapanese();
std::string sentence(SentenceType type);
/// Sets the text in the font of the player's language.
Label& setText(Label& label, const std::string& text);
Label& setText(Label& label, SentenceType type);
