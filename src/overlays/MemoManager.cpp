/*
 * Opens the memo pad of the current scene: it records in the preferences that the pad was asked
 * for, even if the gate then refuses, and makes a pad only when the scene has none.
 */
#include "overlays/MemoManager.h"

#include "core/SceneManager.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "overlays/MemoLayer.h"
#include "scenes/GameScene.h"

void MemoManager::show() {
  constexpr auto WAS_REQUESTED = "Memo";
  if (!engine::preferences().getBool(WAS_REQUESTED)) engine::preferences().setBool(WAS_REQUESTED, true);
  GameScene* scene = GameScene::current();
  if (!canShowMemo || scene == nullptr) return;
  if (scene->find(MemoLayer::NAME) == nullptr) scene->add(MemoLayer::create(*scene), 200);
  scene->child<MemoLayer>(MemoLayer::NAME).show();
}
