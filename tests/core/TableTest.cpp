// Progress that is misread, lost between runs, or lost to a damaged file.
#include <gmock/gmock.h>

#include "core/Common.h"
#include "core/CsvManager.h"
#include "core/DataManager.h"
#include "core/ItemManager.h"
#include "core/ProgressManager.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"
#include "locks/BonusLocks.h"
#include "locks/OutdoorLocks.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;
using testing::ElementsAre;

namespace {

class TableTest : public GameTest {
 protected:
  std::string pathOf(const std::string& name) const { return game->platform.options.dataDirectory + name; }
  std::string saved(const std::string& name) const { return game->platform.files->read(pathOf(name)).value_or(""); }
  static bool isWarnedOnTitle() {
    SceneManager::getInstance().sceneWithFade(SceneType::TITLE);
    return std::ranges::any_of(currentScene().children(), [](auto& node) { return node->find("FrameLayer.csb"); });
  }
};

TEST(Common, KeepsItsEdges) {
  using namespace Vorn::Common;
  EXPECT_THAT(splitString("a,,b,", ","), ElementsAre("a", "", "b", ""));
  EXPECT_EQ(replaceString("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(reversString("é竹a"), "a竹é");
  EXPECT_EQ(Vorn::Common::stoi(" -12px"), -12);
  for (const auto& [value, tens] : {std::pair{5, 10}, {4, 0}, {-5, 0}, {-15, -10}, {-16, -20}}) {
    EXPECT_EQ(Vorn::Common::round(value), tens);
  }
}

TEST_F(TableTest, ATableKeepsItsFormatThroughASave) {
  launch();
  CsvData table("Notes.csv", "id,text,text\r\n1,a\\nb,x,surplus\r\n1,twin,y\r\n2");
  EXPECT_EQ(table.getByID("1").at("text"), "a\nb");
  EXPECT_TRUE(table.getByID("3").empty());
  table.setValue("1", "text", "c\nd");
  table.setValue("2", "text", "no such cell");
  table.setValue("3", "text", "no such row");
  table.save();
  game->step();
  EXPECT_EQ(saved("Notes.csv"), "id,text,text\n1,c\\nd,x,surplus\n1,twin,y\n2");
}

TEST_F(TableTest, AFramesChangesAreSavedTogetherAtItsEnd) {
  startInGrove({.holding = {BambooGrass}});
  const auto tradeAndMove = [] {
    trade(BambooGrass, WhiteBrush);
    DataManager::getInstance().saveSeVolume(0);
  };
  for (const bool frameEnds : {false, true}) {
    tradeAndMove();
    if (frameEnds) game->step();
    killAndResume();
    EXPECT_EQ(isUsed(BambooGrass), frameEnds);
    EXPECT_EQ(isGot(WhiteBrush), frameEnds);
    EXPECT_EQ(DataManager::getInstance().getSeVolume(), frameEnds ? 0 : 100);
  }
}

TEST_F(TableTest, ADamagedSaveGivesWayToTheLastSoundSet) {
  const std::vector<std::function<std::string(std::string)>> damages{
      [](auto) { return ""; },
      [](auto) { return "\x89PNG\n\x01,\x02"; },
      [](auto text) { return text.substr(0, text.size() - 1); },
      [](auto text) { return text.erase(text.find("1005"), 9); },
  };
  for (const auto& damage : damages) {
    startInGrove({.holding = {Ink}});
    killAndResume();
    complete(GateSolved);
    DataManager::getInstance().saveLocation(DataManager::HOUSE);
    game->step();
    const std::string damaged = damage(saved("Item.csv"));
    game->platform.files->write(pathOf("Item.csv"), damaged);
    game->restart();
    game->step();
    EXPECT_TRUE(isGot(Ink) && !isDone(GateSolved) && isInGrove());
    EXPECT_EQ(game->platform.files->read(pathOf("Item.csv.damaged-1")), damaged);
    EXPECT_TRUE(isWarnedOnTitle());
    game->restart();
    EXPECT_FALSE(isWarnedOnTitle());
  }
}

TEST_F(TableTest, WithoutASoundSetADamagedSaveStartsAfresh) {
  startInHouse({.holding = {Coin}});
  game->platform.files->write(pathOf("Condition.csv"), "garbage");
  game->restart();
  EXPECT_TRUE(!isGot(Coin) && !isDone(TutorialDone) && isInGrove());
}

TEST_F(TableTest, ASaveThatFailsDuringTheSplashIsReportedOnTheTitle) {
  launch();
  game->platform.files->remove(game->platform.options.dataDirectory);
  DataManager::getInstance().saveHintCount(1);
  game->step();
  EXPECT_TRUE(isWarnedOnTitle());
}

TEST_F(TableTest, EachResetClearsItsOwnShare) {
  startInGrove({.done = {TutorialBoxOpened, BonusPurpleDoorSolved},
                .used = {HouseGlue, BonusMatchStick, BonusHammer, ScrewdriverHandle, PurpleDoorCollectible}});
  ProgressManager& progress = ProgressManager::getInstance();
  *PrinterInput::currentBarList = {1, 1, 1};
  *WhiteBoxInput2::currentBarList = {2, 2, 2, 2};
  engine::preferences().setInt(DataManager::FROG_GAME, 3);
  progress.getHint().releaseHint();
  const auto storyLeftovers = [] {
    return std::vector{isUsed(HouseGlue),
                       isGot(ScrewdriverHandle),
                       isDone(TutorialBoxOpened),
                       PrinterInput::currentBarList->front() == 1,
                       Hint::createWithId("3000").isOpen(),
                       engine::preferences().getInt(DataManager::FROG_GAME) == 3};
  };

  progress.resetGingerBread();
  EXPECT_FALSE(isGot(BonusMatchStick) || isUsed(BonusHammer) || isGot(PurpleDoorCollectible) ||
               isDone(BonusPurpleDoorSolved));
  EXPECT_THAT(*WhiteBoxInput2::currentBarList, ElementsAre(1, 1, 1, 1));
  EXPECT_THAT(storyLeftovers(), testing::Each(true));
  progress.resetAllData();
  EXPECT_THAT(storyLeftovers(), testing::Each(false));
}

TEST_F(TableTest, ANewGameClosesTheHintsOfThePlayersLanguageOnly) {
  startInGrove();
  const auto isOpenInJapanese = [] {
    return CsvManager::getInstance().getCsvData("Hint_Japanese_fix.csv").getValue("3000", "isOpen") == "1";
  };
  CsvManager::getInstance().getCsvData("Hint_Japanese_fix.csv").setValue("3000", "isOpen", "1");
  Hint::createWithId("3000").releaseHint();
  ProgressManager::getInstance().resetAllData();
  game->step();
  killAndResume();
  EXPECT_FALSE(Hint::createWithId("3000").isOpen());
  EXPECT_TRUE(isOpenInJapanese());
}

TEST_F(TableTest, TheFirstHintThatIsStillNeededIsOffered) {
  startInGrove({.holding = {Ink}});
  CsvManager::getInstance().getCsvData(Hint::tableName()) =
      CsvData("Hints.csv",
              "id,text,conditionId,conditionKey,isOpen\n3000,Take it.,1004,isGet,0\n"
              "3001,Look# then think.%Now.,3001|2022,-|-,0\n3002,2,1004,isUse,0\n3003,The end.,2001,-,0");
  ProgressManager& progress = ProgressManager::getInstance();
  EXPECT_EQ(progress.getHint().getHintId(), 3001);
  progress.getHint().releaseHint();
  EXPECT_EQ(progress.getHint().getHintId(), 3002);

  game->platform.hostCalls.clear();
  game->application().enterBackground();
  using platform::HostCall;
  EXPECT_THAT(
      game->platform.hostCalls,
      ElementsAre(HostCall{"deletePush", {1}}, HostCall{"push", {std::string("Look, then think.\n\nNow."), 8, 1}}));
  removeItem(Ink);
  EXPECT_EQ(progress.getHint().getHintId(), 3003);
}

}  // namespace
