// The components that no screen uses yet, and so no walkthrough would catch breaking.
#include "OverlayTest.h"
#include "core/Constants.h"
#include "engine/Stage.h"
#include "overlays/toolkit/EventListenerGesture.h"
#include "overlays/toolkit/GameAdLayer.h"
#include "overlays/toolkit/HintAlertLayer.h"
#include "overlays/toolkit/KeyBoardLayer.h"
#include "overlays/toolkit/SentenceLayer.h"
#include "scenes/Opening.h"

namespace {

class ToolkitTest : public OverlayTest {
 protected:
  void SetUp() override { startInGrove(); }

  /// The characters that can be seen in a typed text.
  static std::string revealed(Node& root) {
    std::string text;
    for (const engine::Placement& placed : root.visibleNodes()) {
      const auto* label = dynamic_cast<const Label*>(placed.node);
      // A character that is not yet fully opaque is left out, so the result holds only what has
      // finished appearing.
      if (label != nullptr && placed.tint.a == 255) text += label->text();
    }
    return text;
  }

  /// Shows a message window that gets every tap on the screen.
  SentenceLayer& narrate(const std::string& text) {
    const auto window = SentenceLayer::createWithText(text, "|");
    // The layer is a child of the window and goes with it, so its handler can hold a plain
    // reference. The scene keeps the window alive for the caller.
    Node& screen = currentScene().add(window).add(BaseLayer::create());
    screen.onTap([&window = *window] { window.onTouchBegan(); });
    return *window;
  }
};

TEST_F(ToolkitTest, ATouchIsExactlyOneGesture) {
  std::string seen;
  const auto listener = EventListenerGesture::create();
  listener->onTap = [&](Vec2) { seen += "tap"; };
  listener->onLongTapBegan = [&](Vec2) { seen += "long"; };
  listener->onLongTapEnded = [&](Vec2) { seen += " lifted"; };
  listener->onSwipe = [&](auto direction) { seen += "swipe " + std::to_string(static_cast<int>(direction)); };
  listener->setSwipeThreshouldDistance(0);
  // The clone gets the touches, not the listener set up above, so the callbacks have to be set
  // before this line and carried over by the copy.
  currentScene().add(BaseLayer::create()).add(listener->clone());
  struct Case {
    Vec2 movement;
    float heldSeconds;
    const char* gesture;
  };
  // Even with a threshold of 0, a move of 10.9 is still a tap and one of 11 a swipe. The longer
  // axis decides the direction, as in {5, -20}, and a tie such as {-20, 20} goes to the horizontal
  // one.
  for (const auto& [movement, heldSeconds, gesture] : {Case{{10.9f, 0}, 0, "tap"},
                                                       {{0, 5}, 0.3f, "long lifted"},
                                                       {{0, 11}, 0.3f, "swipe 1"},
                                                       {{5, -20}, 0, "swipe 2"},
                                                       {{-20, 20}, 0, "swipe 3"},
                                                       {{20, 0}, 0, "swipe 4"}}) {
    player().press({300, 700});
    // The whole movement comes before the hold, so a finger that has already swiped must not start
    // a long tap by resting.
    player().moveTo(Vec2{300, 700} + movement, 0);
    wait(heldSeconds);
    player().release();
    // The exchange empties the record for the next case.
    EXPECT_EQ(std::exchange(seen, ""), gesture);
  }
  engine::stage().setMultiTouchEnabled(true);
  // The second finger goes down and up while the first is held. Only the first may make a gesture,
  // or the record would read "taptap".
  for (const int finger : {0, 1}) engine::stage().touchBegan({{300, 700}, finger});
  for (const int finger : {1, 0}) engine::stage().touchEnded({{300, 700}, finger});
  EXPECT_EQ(seen, "tap");
}

TEST_F(ToolkitTest, PagesAreTypedInTurnAndLongLinesWrap) {
  // An @ ends a page, and the rest of its line is thrown away, so "dropped" never appears.
  PageLayer& text = currentScene().add(PageLayer::createWithText("aあb@dropped\nc@"));
  EXPECT_EQ(text.getLabel().at(0).at(2)->x(), 33);
  // Each call types one character. The fourth finds the page complete and changes nothing to be
  // seen, and the fifth starts the next page with "c".
  for (const std::string expected : {"a", "aあ", "aあb", "aあb", "c"}) {
    EXPECT_FALSE(text.isFinishAnimete());
    text.runAnimation();
    EXPECT_EQ(revealed(text), expected);
  }
  EXPECT_TRUE(text.isFinishAnimete());

  const auto longLine = PageLayer::createWithText(std::string(120, 'x'));
  // A line holds 55 characters. Each further line lies 30 lower and starts 5 more to the right, so
  // character 110 opens the third line at {10, -60}.
  EXPECT_EQ(longLine->getLabel()[0][55]->position(), (Vec2{5, -30}));
  EXPECT_EQ(longLine->getLabel()[0][110]->position(), (Vec2{10, -60}));

  const auto empty = PageLayer::createWithText("");
  // A text without characters must finish at its first step and not reach for a page.
  empty->runAnimation();
  EXPECT_TRUE(empty->isFinishAnimete());
}

TEST_F(ToolkitTest, TapsLeadThroughAMessageWindowAndGiveTheButtonsBack) {
  SentenceLayer& window = narrate("A long first page@\nTwo|End");
  // This tap comes while the page is still being typed. It must not skip to the next page, which
  // is why the whole first page is expected afterwards.
  play("wait 0.3; expect not shown /footer/right; tap 320 700; wait 2");
  EXPECT_EQ(revealed(window), "A long first page");
  play("tap 320 700; wait 1");
  EXPECT_EQ(revealed(window), "Two");
  // Reading again goes back to the first page of the same message, so it takes two taps to get
  // past "Two" to "End".
  window.readAgain();
  play("wait 2; tap 320 700; wait 1; tap 320 700; wait 2");
  EXPECT_EQ(revealed(window), "End");
  // The last tap closes the window, and turning the view shows that the footer works again.
  play("tap 320 700; face right");
}

TEST_F(ToolkitTest, AMessageWindowPacesTheOpening) {
  const Opening& opening = open<Opening>();
  narrate("One|Two");
  // One tap moves the window on and the panels follow. The second tap, on the last sentence, lets
  // the opening end in the first view.
  play("wait 1.2; tap 320 700; wait 2.1");
  EXPECT_EQ(opening.getPanelIndex(), 2);
  play("wait 2.8; tap 320 700; wait 4.1");
  EXPECT_EQ(Player::viewName(), "Takeyabu");
}

TEST_F(ToolkitTest, TheKeypadWipesOnlyAWrongFullEntry) {
  startInGrove({}, TABLET);
  KeyBoardLayer& keypad = currentScene().add(KeyBoardLayer::create());
  // Types one entry, gives the keypad time to disappear and returns the digits it has kept.
  const auto enter = [&](const std::string& keys) {
    keypad.show();
    play("go " + keys + "; wait 1.1");
    EXPECT_FALSE(keypad.isVisible());
    return keypad.typedDigits();
  };
  // Going back on an empty entry does no harm, and a short entry is kept when it is confirmed.
  EXPECT_EQ(enter("/key/back /key/1 /key/0 /key/ok"), "10");
  EXPECT_EQ(enter("/key/5 /key/5 /key/7 /key/7 /key/ok"), "");
  // A digit can be taken back in the middle, and a right entry survives being closed without
  // /key/ok.
  EXPECT_EQ(enter("/key/2 /key/8 /key/1 /key/back /key/3 /key/9 /key/4 /key/6 /key/1 /close"), KeyBoardLayer::PASSCODE);
}

TEST_F(ToolkitTest, TheAlertStaysOpenForNoAndClosesForYes) {
  std::string answers;
  const auto alert = HintAlertLayer::createWithText("Sure?", HintAlertLayer::fileName::HINT);
  alert->setTouchEvent([&] { answers += "yes"; });
  alert->setTouchEventNo([&] { answers += "no "; });
  EXPECT_EQ(textOf("/frame/text"), "Sure?");
  // Three taps on No give only two answers, since the second comes too soon after the first. The
  // Yes right after the last No is still taken.
  play("tap /No; tap /No; wait 1; tap /No; tap /Yes");
  EXPECT_EQ(answers, "no no yes");
  EXPECT_FALSE(isOpen("HintAlertLayer"));

  startInGrove({}, {.language = engine::Language::Japanese});
  HintAlertLayer::createWithText("ad", "")->setMessage(MessageConstants::FrameLayer::HINT_MOVIE);
  // For this message the Japanese alert shows pictures in place of the text and of the usual Yes
  // image.
  play("expect shown /frame/ad /frame/hint /Yes/hint; expect not shown /frame/text /Yes/image; tap /frame/close");
  EXPECT_FALSE(isOpen("HintAlertLayer"));
}

TEST_F(ToolkitTest, APosterLeadsToTheStore) {
  nameLinks();
  currentScene().add(GameAdLayer::create());
  play("expect shown /display; go /poster0 /poster3 /display/close; face right");
  // Both posters lead to the same setting, so it is listed twice.
  EXPECT_EQ(openedLinks(), (std::vector<std::string>{"STORE_URL", "STORE_URL"}));
}

TEST_F(ToolkitTest, TheCreditsTakeATapOnlyAfterThreeSeconds) {
  SceneManager::getInstance().sceneWithFade(SceneType::CREDIT);
  // The first tap falls at 2.8 seconds and must be ignored. The second comes at 3.1 and leaves the
  // credits.
  play("wait 2.8; tap 320 700; expect not scene title; wait 0.3; tap 320 700; expect scene title");
}

}  // namespace
