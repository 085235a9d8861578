/*
 * Fills the three credit labels with their sentences, hides the banners and wires the way back to
 * the title.
 */
#include "scenes/CreditScene.h"

#include "core/Constants.h"
#include "core/NativeLauncher.h"
#include "core/Play.h"
#include "core/SceneManager.h"
#include "engine/Label.h"
#include "engine/Layout.h"

CreditScene::CreditScene() {
  // The labels are looked up inside this node, which also takes the tap, so the layout must nest
  // them there.
  Node& credits = add(engine::loadLayout(Constants::CreditScene::NAME)).child(Constants::CreditScene::SENTENCE);
  setText(credits.child<Label>("makers"), SentenceType::CreditsMakers);
  setText(credits.child<Label>("sources"), SentenceType::CreditsSources);
  setText(credits.child<Label>("thanks"), SentenceType::CreditsThanks);
  credits.after(3, [&credits] { credits.setTouchEnabled(true); });
  credits.onTap([] { SceneManager::getInstance().sceneWithFade(SceneType::TITLE); });
  NativeLauncher::hideHeaderBanner();
  NativeLauncher::hideFooterBanner();
}
