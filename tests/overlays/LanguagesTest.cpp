// Text that is cut off, too small to read, or shown as empty boxes, in any language on any screen.
#include "OverlayTest.h"
#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/Records.h"
#include "core/SentenceManager.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "overlays/HintViewLayer.h"
#include "overlays/HowToMoveRoom.h"
#include "overlays/ResultLayer.h"
#include "overlays/TutorialLayer.h"
#include "overlays/toolkit/GameAdLayer.h"
#include "overlays/toolkit/HintAlertLayer.h"
#include "overlays/toolkit/SentenceLayer.h"
#include "scenes/CreditScene.h"
#include "scenes/FrameLayer.h"

namespace {

// Opens the game's overlays in each language on several screens and measures every visible label:
// its glyphs exist, its size can be read and its centre is on the screen. A Tongue joins the key
// saved in the preferences with the language of the device. Each test first calls start, which
// makes the game resume in that tongue, and then hands its overlays to expectReadable. Messages
// from the sentence table are checked for text and glyphs alone.
struct Tongue {
  const char* key;
  engine::Language language;
};

class LanguagesTest : public OverlayTest, public testing::WithParamInterface<Tongue> {
 protected:
  void start(platform::HeadlessOptions options = {}) {
    options.language = GetParam().language;
    startInGrove({.done = {ConditionType::StoryCleared}}, options);
    // The device language cannot tell Simplified from Traditional, as both are Chinese to the
    // engine. The saved key can, and the restart below makes the game read it.
    engine::preferences().setString("Language", GetParam().key);
    game->step();
    killAndResume();
    // Without this, a key that was not taken up would let every check pass in the wrong language.
    ASSERT_EQ(SentenceManager::getInstance().getKey(), GetParam().key);
  }

  void expectGlyphs(const Label& label) {
    // Goes by whole characters, not bytes, since most of these languages need several bytes for
    // one. Line breaks are never drawn, so they need no glyph.
    for (const std::string& character : engine::characters(label.text())) {
      EXPECT_TRUE(character == "\n" || game->platform.hasGlyph(label.shownFont().path, character))
          << character << " in " << label.text();
    }
  }

  void expectReadable(Node& root) {
    constexpr float SMALLEST_READABLE = 19;
    const Rect screen = game->platform.frame.rect();
    for (const engine::Placement& placed : root.visibleNodes()) {
      const auto* label = dynamic_cast<const Label*>(placed.node);
      if (label == nullptr || label->text().empty()) continue;
      expectGlyphs(*label);
      // Size as it appears: the font size times the scale of all parents. A font of 30 shown at
      // 0.6 comes to 18 and fails; at 0.7 it comes to 21 and passes.
      EXPECT_GE(label->shownFont().size * placed.toScreen.xAxis.length(), SMALLEST_READABLE) << label->text();
      // Only the centre has to be inside, so a label may reach over the edge a little.
      EXPECT_TRUE(screen.contains(label->screenBox().center())) << label->text();
    }
  }

  void expectReadable(const Ptr<Node>& overlay) {
    expectReadable(currentScene().add(overlay));
    // Taken away again so that overlays do not pile up in the scene from one check to the next.
    overlay->removeFromParent();
  }
};

TEST_P(LanguagesTest, EveryOverlayIsReadable) {
  for (const auto& screen : {platform::HeadlessOptions{}, TALL_PHONE, TABLET}) {
    start(screen);
    expectReadable(TutorialLayer::create());
    expectReadable(HowToMoveRoom::create());
    expectReadable(ResultLayer::create());
    using enum SentenceType;
    for (const auto message : {HintOffer, HintUnavailable, ItemBarFull, BackToTitleQuestion, BonusStage,
                               RestartQuestion, TutorialOffer, SaveFailed, SaveRestored}) {
      expectReadable(FrameLayer::createWithText(FrameLayer::FrameType::YES_NO, sentence(message), ""));
    }
    play("tap /menu; tap /setting");
    expectReadable(node("/MenuLayer.csb"));
    expectReadable(node("/SettingLayer.csb"));
    // The list is read again at another height, since a single position need not show all of its
    // rows.
    expectReadable(node("/list").setY(700));
  }
}

TEST_P(LanguagesTest, TheToolkitAndTheCreditsAreReadable) {
  namespace Messages = MessageConstants::FrameLayer;
  for (const auto& screen : {platform::HeadlessOptions{}, TALL_PHONE, TABLET}) {
    start(screen);
    expectReadable(CreditScene::create());
    expectReadable(GameAdLayer::create());
    const std::string question = sentence(SentenceType::RestartQuestion);
    HintAlertLayer& alert = *HintAlertLayer::createWithText(question, "");
    expectReadable(alert);
    // One alert takes each caption in turn, so a long text must also fit after a shorter one.
    for (const char* captioned :
         {Messages::HINT_MOVIE, Messages::NEW_GAME, Messages::ITEM_MAX, Messages::NOT_HINT_MOVIE, Messages::GINGER}) {
      alert.setMessage(captioned);
      expectReadable(alert);
    }
    SentenceLayer& window = currentScene().add(SentenceLayer::createWithText(question, "|"));
    window.onTouchBegan();
    expectReadable(window);
  }
}

TEST_P(LanguagesTest, EveryHintFitsTheCardAndEveryMessageHasItsGlyphs) {
  start(TABLET);
  const auto hintIds = CsvManager::getInstance().getCsvData(Hint::tableName()).getValues("id");
  // An empty table would skip the loop and pass without checking a single hint.
  ASSERT_FALSE(hintIds.empty());
  for (const std::string& id : hintIds) {
    expectReadable(HintViewLayer::create(Hint::createWithId(id)));
    game->step();
  }
  Label label;
  // Runs over the table's own ids, so a new row is covered without a change here. The label is in
  // no scene, which is why its size and place are not judged.
  for (const std::string& id : CsvData::create("Sentence_1.0.2.csv")->getValues("id")) {
    EXPECT_NE(setText(label, static_cast<SentenceType>(std::stoi(id))).text(), "") << id;
    expectGlyphs(label);
  }
}

using enum engine::Language;
// The key also becomes the name of the test case, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(, LanguagesTest,
                         testing::Values(Tongue{"English", English}, Tongue{"Japanese", Japanese},
                                         Tongue{"Korean", Korean}, Tongue{"Simplified", Chinese},
                                         Tongue{"Traditional", Chinese}),
                         [](const auto& tongue) { return tongue.param.key; });

}  // namespace
