// A menu that loses progress unasked, leaks touches to the game, or forgets a setting.
#include "OverlayTest.h"
#include "core/Constants.h"
#include "core/CsvData.h"
#include "core/CsvManager.h"
#include "core/DataManager.h"
#include "core/ProgressManager.h"
#include "engine/Stage.h"
#include "minigames/GameLayer.h"
#include "overlays/HintViewLayer.h"

namespace {

// The tests tap through the real screens with short scripts and then read stage, saved data or
// host calls, so they hold only as long as the node paths in those scripts do.
class MenuTest : public OverlayTest {
 protected:
  static DataManager& data() { return DataManager::getInstance(); }
};

TEST_F(MenuTest, CoversTheWholeGameOnEveryScreen) {
  for (const auto& screen : {platform::HeadlessOptions{}, TALL_PHONE, TABLET}) {
    startInGrove({}, screen);
    // The arrow's place is taken before the menu opens, so that the later tap lands on the very
    // point where the game would have turned the view.
    const Vec2 arrow = player().aimAt("/footer/right");
    play("tap /menu");
    // A point one unit above the bottom edge of the visible frame must hit the menu's own layer.
    // On a tall or wide screen this is where a menu sized for the standard screen would leave the
    // game touchable.
    EXPECT_EQ(engine::stage().nodeAt({arrow.x, game->platform.frame.rect().origin.y + 1}),
              node("/MenuLayer.csb").parent());
    player().tap(arrow);
    EXPECT_EQ(Player::topView()->getCurrentDirection(), 0);
    // The card and the settings are closed before the menu itself, and the last step turns the
    // view to show that the game gets its touches back.
    play("tap /setting; tap /vib; tap /close; tap /hint; tap /close; tap /close; face right");
  }
}

TEST_F(MenuTest, TheTitleAndANewGameAreAskedForFirst) {
  // The coin is the progress at stake: it must outlast both refusals and the trip to the title,
  // and go only with a confirmed new game.
  startInHouse({.holding = {ItemType::Coin}});
  play("face right; tap /menu; tap /retry; tap /No; tap /MenuLayer.csb/back; tap /No; expect scene game");
  play("tap /MenuLayer.csb/back; tap /Yes; include resume.play; expect view House; expect shown @Coin");
  // A count above zero here gives the later check for zero its meaning.
  EXPECT_GT(data().getTouchCount(), 0);
  play("tap /menu; tap /retry; tap /Yes; expect scene title; wait 3");
  EXPECT_EQ(data().getTouchCount(), 0);
  play("restart; expect not got Coin; expect not done TutorialDone");
}

TEST_F(MenuTest, EachLinkOpensItsOwnAddress) {
  startInGrove();
  nameLinks();
  // The buttons are pressed in the order of the expected list: the first opens SOCIAL_URL, the
  // second REVIEW_URL and the other three DEVELOPER_URL.
  play("go /menu /share /review /otherApp /aboutAs /line");
  EXPECT_EQ(openedLinks(),
            (std::vector<std::string>{"SOCIAL_URL", "REVIEW_URL", "DEVELOPER_URL", "DEVELOPER_URL", "DEVELOPER_URL"}));
}

TEST_F(MenuTest, TheMemoButtonOpensThePadUnlessAGameForbidsIt) {
  using enum GameLayer::GameType;
  for (const auto& [type, allowed] : {std::pair{FROG, true}, {SKATE, false}, {SUSHI, false}}) {
    startInGrove();
    Player::topView()->showNextLayer(GameLayer::createWithGameType(type));
    play("tap /menu; tap /memo; wait 0.5");
    // The menu closes in all three cases, so a refused memo pad leaves the player in the game and
    // not in the menu.
    EXPECT_FALSE(isOpen("MenuLayer"));
    EXPECT_EQ(isOpen("MemoLayer"), allowed);
  }
}

TEST_F(MenuTest, TheHintIsTheRoomsEvenOverAMiniGameAndIsCounted) {
  startInGrove();
  Player::topView()->showNextLayer(GameLayer::createWithGameType(GameLayer::GameType::SKATE));
  // Read before the menu opens and compared with the card shown above the mini game, so a hint
  // chosen by the game on top would fail.
  const Hint next = ProgressManager::getInstance().getHint();
  play("tap /menu; tap /hint");
  EXPECT_EQ(textOf("/hintText"), next.readableText());
  play("tap /close; tap /hint; tap /close");
  // Opening the same hint twice counts twice.
  EXPECT_EQ(data().getHintCount(), 2);
  EXPECT_TRUE(isOpen("MenuLayer"));
}

TEST_F(MenuTest, ADeviceThatTiltsGetsItsOwnSumoHint) {
  startInGrove();
  for (const auto& [tilts, number] : {std::pair{false, "3060"}, {true, "3061"}}) {
    data().saveAcceleration(tilts);
    // The card is asked for 3060 both times. Only the saved tilt setting turns the second one into
    // 3061, in its number as well as its text.
    currentScene().add(HintViewLayer::create(Hint::createWithId("3060")));
    EXPECT_EQ(textOf("/no"), number);
    EXPECT_EQ(textOf("/hintText"), Hint::createWithId(number).readableText());
    play("tap /close");
  }
}

TEST_F(MenuTest, MusicComesBackAsLoudAsItWas) {
  startInHouse();
  play("tap /menu; tap /setting; tap /bgm");
  EXPECT_EQ(game->platform.audio.musicVolume(), 0);
  // The wait lets the switch recover from the first tap, or the second would be ignored and the
  // music stay at 0.
  play("wait 0.3; tap /bgm");
  EXPECT_FLOAT_EQ(game->platform.audio.musicVolume(), 0.3f);
}

TEST_F(MenuTest, SwitchesRestBrieflyAndAreRemembered) {
  startInGrove();
  play("tap /menu; tap /setting; tap /vib");
  const Vec2 effects = player().aimAt("/se");
  game->platform.audio.effects.clear();
  // The first tap turns the effects off and the second falls into the switch's rest. If it
  // counted, it would turn them on again and leave a sound in the list cleared above.
  player().tap(effects);
  player().tap(effects);
  EXPECT_TRUE(game->platform.audio.effects.empty());
  killAndResume();
  // The music was not touched and stays on, while the two switches turned off must still be off
  // after the restart.
  play("tap /menu; tap /setting; expect shown /bgm/on; expect not shown /se/on /vib/on; tap /se; wait 0.3");
  EXPECT_EQ(timesPlayed(fileName::SE_ON), 1);
  // Both switches are on by now, so their knobs must sit at the same place.
  EXPECT_EQ(node("/se/button").position(), node("/bgm/button").position());
}

}  // namespace

namespace {

TEST_F(MenuTest, AHintCardFollowsAShortTextToTheHintItNamesAndLaysOutParagraphs) {
  struct Card {
    std::string text;
    std::string shown;
  };
  startInGrove();
  CsvData& hints = CsvManager::getInstance().getCsvData(Hint::tableName());
  // The separators are mixed on purpose: # becomes a comma, while % in its narrow and its wide
  // form becomes an empty line.
  hints.setValue("3011", CsvConstants::Keys::Hint::TEXT, "Eleven#twelve%thirteen％fourteen");
  const std::string paragraphs = "Eleven,twelve\n\nthirteen\n\nfourteen";
  // "12" and "0012" both lead to hint 3011, leading zeros or not. The five digits of "12345" are
  // shown as they are, and "a#b%c" is ordinary text with separators.
  for (const auto& [text, shown] :
       {Card{"12", paragraphs}, Card{"0012", paragraphs}, Card{"12345", "12345"}, Card{"a#b%c", "a,b\n\nc"}}) {
    SCOPED_TRACE(text);
    hints.setValue("3005", CsvConstants::Keys::Hint::TEXT, text);
    currentScene().add(HintViewLayer::create(Hint::createWithId("3005")), 120);
    // The card keeps the number of the hint that was opened, even when the words come from another
    // one.
    EXPECT_EQ(textOf("/no"), "3005");
    EXPECT_EQ(textOf("/hintText"), shown);
    play("tap /close");
  }
  EXPECT_FALSE(Hint::createWithId("3011").isOpen()) << "the hint that was only read stays unreleased";
  // Four cards were opened, so the hints read on the way add nothing to the count.
  EXPECT_EQ(data().getHintCount(), 4);
}

}  // namespace

namespace {

TEST_F(MenuTest, AVolumeBetweenOffAndFullIsShownOffAndTurnedOffFirst) {
  startInGrove();
  // 50 is neither of the two values a switch writes, so the first tap has to settle it at 0 before
  // the next can bring 100.
  data().saveBgmVolume(50);
  data().saveSeVolume(50);
  play("tap /menu; tap /setting; expect not shown /bgm/on /se/on");
  play("tap /bgm; tap /se; wait 0.3; expect not shown /bgm/on /se/on");
  EXPECT_EQ(data().getBgmVolume(), 0);
  EXPECT_EQ(data().getSeVolume(), 0);
  play("tap /bgm; tap /se; wait 0.3; expect shown /bgm/on /se/on");
  EXPECT_EQ(data().getBgmVolume(), 100);
  EXPECT_EQ(data().getSeVolume(), 100);
}

}  // namespace
