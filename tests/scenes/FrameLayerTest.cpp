// A message box that cannot be read, cannot be closed, or answers twice.
#include "scenes/FrameLayer.h"

#include "core/GameManager.h"
#include "support/GameTest.h"

using enum FrameLayer::FrameType;

namespace {

class FrameLayerTest : public GameTest {
 protected:
  FrameLayer& show(FrameLayer::FrameType kind, const std::string& message = "Well?") {
    const auto box = FrameLayer::createWithText(kind, message, FrameLayer::fileName::HINT);
    box->show();
    return *box;
  }

  static std::string label() { return dynamic_cast<Label&>(node("/frame/text")).text(); }
};

TEST_F(FrameLayerTest, EachKindHasItsButtonsAndShieldsTheGame) {
  startInGrove();
  // Worked out before the box appears, so that the later tap can be sent to the arrow's place even
  // though the box lies over it.
  const Vec2 arrow = player().aimAt("/footer/right");
  FrameLayer& plain = show(NO_BUTTONS);
  play("expect not shown /Yes /No /frame/close");
  player().tap(arrow);
  // Direction 0 is the facing at the start, so the box has swallowed the tap.
  EXPECT_EQ(Player::topView()->getCurrentDirection(), 0);
  plain.close();

  show(OK_BUTTON);
  EXPECT_FLOAT_EQ(player().centerOf("/Yes").x, 320);
  play("expect not shown /No /frame/close; tap /Yes; face right");
}

TEST_F(FrameLayerTest, YesClosesNoRestsForASecondAndCloseAnswersNothing) {
  for (const auto& screen : {platform::HeadlessOptions{}, TABLET}) {
    startInGrove({}, screen);
    std::string answers;
    const auto ask = [&] {
      FrameLayer& box = show(YES_NO);
      box.setTouchEvent([&] { answers += "y"; });
      box.setTouchEventNo([&] { answers += "n"; });
    };
    // Other overlays' buttons would be dead now.
    GameManager::isTouch = true;
    ask();
    // After the first No, a tap at 0.8 seconds is ignored and one at 1.0 seconds counts again,
    // which gives `nn`. Yes adds `y` and closes the box. The second box is closed by its close
    // button and adds nothing, hence `nny`.
    play("tap /No; wait 0.8; tap /No; wait 0.2; tap /No; tap /Yes; expect not shown /Yes");
    ask();
    play("tap /frame/close; expect not shown /Yes");
    EXPECT_EQ(answers, "nny");
  }
}

TEST_F(FrameLayerTest, InJapaneseACaptionStandsInForTheLabelWhereThereIsOne) {
  startInGrove({}, {.language = engine::Language::Japanese});
  show(YES_NO, sentence(SentenceType::HintOffer));
  play("expect shown /frame/hint /Yes/hint /No/hint; expect not shown /frame/restart");
  EXPECT_EQ(label(), "");
  play("tap /No");
  show(YES_NO, sentence(SentenceType::TutorialOffer));
  play("expect not shown /frame/hint /Yes/hint");
  // This offer has no caption picture, so the label has to carry the text that was empty above.
  EXPECT_EQ(label(), "あそびかたを見る？");
}

}  // namespace
