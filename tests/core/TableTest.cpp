// Progress that is misread, lost between runs, or lost to a damaged file or to an update of the game.
#include <gmock/gmock.h>

#include "core/Common.h"
#include "core/CsvManager.h"
#include "core/DataManager.h"
#include "core/ItemManager.h"
#include "core/ProgressManager.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "locks/BonusLocks.h"
#include "locks/OutdoorLocks.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// One file holds a whole set of tables: engine::fromLines turns its text into a map from table
// name to contents, and engine::toLines turns such a map back into text.
constexpr auto BACKUP = "LastSoundSave.txt";

/// A table as a version with one row fewer saved it.
std::string withoutLastRow(const std::string& text) {
  // Counts on text without a line break at its end; with one, only that break would go. Text of a
  // single line comes back whole.
  return text.substr(0, text.rfind('\n'));
}

// Works on the files beneath the managers, so that a test can damage, age or remove a table and
// then restart the game on it.
class TableTest : public GameTest {
 protected:
  std::string pathOf(const std::string& name) const { return game->platform.options.dataDirectory + name; }
  // A missing file reads as empty text, so a test that must tell the two apart asks the file
  // system itself.
  std::string saved(const std::string& name) const { return game->platform.files->read(pathOf(name)).value_or(""); }
  /// Writes the files that the map holds and removes the others of the list.
  void rewrite(const SavedFiles& files, const std::vector<std::string>& names) const {
    // The list is needed beside the map because a table erased from the map must also go from the
    // disk. A file that is in the map but not in the list is left alone.
    for (const std::string& name : names) {
      if (files.contains(name)) {
        game->platform.files->write(pathOf(name), files.at(name));
      } else {
        game->platform.files->remove(pathOf(name));
      }
    }
  }
  /// With the columns and ids of the shipped table, in their order.
  bool hasShippedShape(const std::string& name) const {
    const CsvData table(name, saved(name));
    const CsvData shipped(name, engine::assets().read(name));
    // The other cells may differ, as they hold the player's progress.
    return table.getKeys() == shipped.getKeys() && table.getValues("id") == shipped.getValues("id");
  }
  // Leaves the current scene for the title, so a check of where the player stands has to come
  // before this call.
  static bool isWarnedOnTitle() {
    SceneManager::getInstance().sceneWithFade(SceneType::TITLE);
    return std::ranges::any_of(currentScene().children(), [](auto& node) { return node->find("FrameLayer.csb"); });
  }
};

TEST(Common, KeepsItsEdges) {
  using namespace Vorn::Common;
  // Empty parts count, even the one after the last separator.
  EXPECT_THAT(splitString("a,,b,", ","), ElementsAre("a", "", "b", ""));
  // Inserted text is not searched again, or this replacement would never end.
  EXPECT_EQ(replaceString("aaa", "a", "aa"), "aaaaaa");
  // Reversal goes by characters: é takes two bytes in UTF-8 and 竹 three, and turning single bytes
  // round would break both.
  EXPECT_EQ(reversString("é竹a"), "a竹é");
  EXPECT_EQ(Vorn::Common::stoi(" -12px"), -12);
  // Halves go up, not away from zero: 5 becomes 10, but -5 becomes 0 and -15 becomes -10.
  for (const auto& [value, tens] : {std::pair{5, 10}, {4, 0}, {-5, 0}, {-15, -10}, {-16, -20}}) {
    EXPECT_EQ(Vorn::Common::round(value), tens);
  }
}

TEST_F(TableTest, ATableKeepsItsFormatThroughASave) {
  launch();
  // The text has two columns of one name, two rows of one id, a cell too many, a row too short and
  // Windows line ends. Lookups take the first match, and the save keeps all of these but the line
  // ends. A backslash and n in the file are a line break in memory.
  CsvData table("Notes.csv", "id,text,text\r\n1,a\\nb,x,surplus\r\n1,twin,y\r\n2");
  EXPECT_EQ(table.getByID("1").at("text"), "a\nb");
  EXPECT_TRUE(table.getByID("3").empty());
  table.setValue("1", "text", "c\nd");
  // Row 2 ends before this column and row 3 does not exist. Both writes must change nothing,
  // neither adding a cell nor a row.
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
  // The pass without a step comes first because the kill drops its changes, which leaves the grass
  // unused and the volume at 100 for the second pass. The other way round, the trade would already
  // be done.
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
  const auto inItems = [](std::function<std::string(std::string)> damage) {
    return [damage](SavedFiles& files) { files["Item.csv"] = damage(files["Item.csv"]); };
  };
  // The cut takes off one character only. For the missing cell, the six characters skipped are the
  // line break, the id and its comma, so the next cell goes with its comma: "1005,0,0" becomes
  // "1005,0".
  const std::vector<std::pair<std::string, std::function<void(SavedFiles&)>>> damages{
      {"empty", inItems([](auto) { return ""; })},
      {"garbage", inItems([](auto) { return "\x89PNG\n\x01,\x02"; })},
      {"cut", inItems([](auto text) { return text.substr(0, text.size() - 1); })},
      {"one row short of a cell", inItems([](auto text) { return text.erase(text.find("\n1005,") + 6, 2); })},
      {"lost table", [](SavedFiles& files) { files.erase("Condition.csv"); }},
  };
  using Backup = std::optional<SavedFiles>;
  // A set that lacks a row, as one from before an update would, must still serve as a backup. An
  // empty optional makes rewrite remove the backup file.
  const std::vector<std::pair<std::string, std::function<Backup(SavedFiles)>>> backups{
      {"sound", [](SavedFiles backup) -> Backup { return backup; }},
      {"older",
       [](SavedFiles backup) -> Backup {
         backup["Item.csv"] = withoutLastRow(backup["Item.csv"]);
         return backup;
       }},
      {"no", [](SavedFiles) -> Backup { return std::nullopt; }},
  };
  for (const auto& [damageName, damage] : damages) {
    for (const auto& [backupName, changeBackup] : backups) {
      // Only the backup tells that a table is lost.
      if (damageName == "lost table" && backupName == "no") continue;
      SCOPED_TRACE(damageName + ", " + backupName + " backup");
      startInGrove({.holding = {Ink}});
      killAndResume();
      // The backup read below still holds the state from before this step. That is why a restored
      // game has the ink, but neither the solved gate nor the house.
      complete(GateSolved);
      DataManager::getInstance().saveLocation(DataManager::HOUSE);
      game->step();
      const Backup backup = changeBackup(engine::fromLines(saved(BACKUP)));
      const bool hasBackup = backup.has_value();
      SavedFiles files{{"Item.csv", saved("Item.csv")}, {"Condition.csv", saved("Condition.csv")}};
      damage(files);
      if (hasBackup) files[BACKUP] = engine::toLines(*backup);
      rewrite(files, {"Item.csv", "Condition.csv", BACKUP});
      game->restart();
      game->step();
      EXPECT_TRUE(isGot(Ink) == hasBackup && !isDone(GateSolved) && isInGrove());
      // The old file is set aside unchanged. With a lost condition table this is the intact item
      // table, since the set is given up as a whole.
      EXPECT_EQ(game->platform.files->read(pathOf("Item.csv.damaged-1")), files["Item.csv"]);
      EXPECT_TRUE(hasShippedShape("Item.csv"));
      EXPECT_TRUE(isWarnedOnTitle());
      // The recovery leaves sound files behind, so the next start has nothing to warn of.
      game->restart();
      EXPECT_FALSE(isWarnedOnTitle());
    }
  }
}

TEST_F(TableTest, ASaveOfAnotherVersionKeepsItsProgressInTheShippedShape) {
  using Lines = std::vector<std::string>;
  const auto eachLine = [](std::function<void(std::string&)> change) {
    return [change](Lines& lines) { std::ranges::for_each(lines, change); };
  };
  // A row that the save lacks returns with its shipped values: Ink is row 1004, so it is no longer
  // held. The last column marks used items, so without it the grass counts as unused. Unknown rows
  // and columns are dropped.
  const struct {
    std::string shape;
    std::function<void(Lines&)> change;
    std::vector<bool> inkCoinGrassUsed;
  } versions[]{
      {"a row fewer",
       [](Lines& lines) { std::erase_if(lines, [](auto& line) { return line.starts_with("1004,"); }); },
       {false, true, true}},
      {"a row more", [](Lines& lines) { lines.emplace_back("1110,1,1"); }, {true, true, true}},
      {"a column fewer", eachLine([](std::string& line) { line.erase(line.rfind(',')); }), {true, true, false}},
      {"an extra column", eachLine([](std::string& line) { line += ",x"; }), {true, true, true}},
      {"rows in another order", [](Lines& lines) { std::reverse(lines.begin() + 1, lines.end()); }, {true, true, true}},
  };
  for (const auto& [shape, change, inkCoinGrassUsed] : versions) {
    SCOPED_TRACE(shape);
    startInGrove({.holding = {Ink, Coin}, .used = {BambooGrass}});
    Lines lines = Vorn::Common::splitString(saved("Item.csv"), "\n");
    change(lines);
    game->platform.files->write(pathOf("Item.csv"), Vorn::Common::joinStrings(lines, "\n"));
    // With the backup gone, progress can come only from the changed table.
    game->platform.files->remove(pathOf(BACKUP));
    killAndResume();
    EXPECT_THAT((std::vector{isGot(Ink), isGot(Coin), isUsed(BambooGrass)}), ElementsAreArray(inkCoinGrassUsed));
    EXPECT_TRUE(hasShippedShape("Item.csv"));
    // A table of another shape is converted and not treated as damaged, so nothing is set aside.
    EXPECT_FALSE(game->platform.files->read(pathOf("Item.csv.damaged-1")));
  }
}

TEST_F(TableTest, AFixedCellReachesASaveThatPredatesIt) {
  const struct {
    std::string table, id, key, older;
  } fixes[]{
      {"_Dango.csv", "1", "color", "0"},
      {"_Dango.csv", "1", "fixed", "0"},
      {"Hint_English_fix.csv", "3000", "text", "An older hint."},
      {"Skate_hint.csv", "1", "1", "9"},
  };
  for (const auto& [table, id, key, older] : fixes) {
    SCOPED_TRACE(table + " " + key);
    launch();
    CsvData save(table, engine::assets().read(table));
    // Has to be read before the next line overwrites the cell. The test tells something only while
    // the older value differs from the shipped one.
    const std::string fixed = save.getValue(id, key);
    save.setValue(id, key, older);
    // Columns that play writes belong to the player and must survive, while the other cells follow
    // the shipped table. The marks make both visible in one row.
    for (const std::string& written : CsvData::columnsWrittenByPlay(table)) save.setValue(id, written, "1");
    game->platform.files->write(pathOf(table), save.text());
    game->restart();
    CsvData& loaded = CsvManager::getInstance().getCsvData(table);
    EXPECT_EQ(loaded.getValue(id, key), fixed);
    for (const std::string& written : CsvData::columnsWrittenByPlay(table)) {
      EXPECT_EQ(loaded.getValue(id, written), "1");
    }
  }
}

TEST_F(TableTest, AnUpdateKeepsTheTutorialAndTheTigerPicture) {
  launch();
  play("include tutorial.play; include story/tiger-picture.play");
  for (const std::string& table : {std::string("Item.csv"), Hint::tableName()}) {
    // An empty text would stay empty without its last row, and the test would then check a damaged
    // file instead of an older one.
    ASSERT_NE(saved(table), "") << table;
    game->platform.files->write(pathOf(table), withoutLastRow(saved(table)));
  }
  game->platform.files->remove(pathOf(BACKUP));
  play("restart; include resume.play; expect view Takeyabu; expect done TutorialDone; expect shown @TigerPicture");
  EXPECT_FALSE(game->platform.files->read(pathOf("Item.csv.damaged-1")));
}

TEST_F(TableTest, WithoutASoundSetADamagedSaveStartsAfresh) {
  startInHouse({.holding = {Coin}});
  // Only the conditions are damaged, yet the coin from the intact item table goes too: mixing
  // tables of different states could leave a game that cannot be finished.
  game->platform.files->write(pathOf("Condition.csv"), "garbage");
  game->restart();
  EXPECT_TRUE(!isGot(Coin) && !isDone(TutorialDone) && isInGrove());
}

TEST_F(TableTest, ASaveThatFailsDuringTheSplashIsReportedOnTheTitle) {
  launch();
  // Without its directory the write at the end of the frame fails. The hint count is changed only
  // to give that frame something to write.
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
  // One entry for each place where the story keeps state: items, conditions, a puzzle's input,
  // hints and preferences. It is a function because it runs after both resets.
  const auto storyLeftovers = [] {
    return std::vector{isUsed(HouseGlue),
                       isGot(ScrewdriverHandle),
                       isDone(TutorialBoxOpened),
                       PrinterInput::currentBarList->front() == 1,
                       Hint::createWithId("3000").isOpen(),
                       engine::preferences().getInt(DataManager::FROG_GAME) == 3};
  };

  // The smaller reset goes first; after the full one nothing of the story would be left to show
  // that the bonus reset spares it.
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
  // Written straight to the table, as Hint reaches only the table of the current language.
  CsvManager::getInstance().getCsvData("Hint_Japanese_fix.csv").setValue("3000", "isOpen", "1");
  Hint::createWithId("3000").releaseHint();
  ProgressManager::getInstance().resetAllData();
  game->step();
  // The kill drops whatever is only in memory, so the checks see what the reset really saved.
  killAndResume();
  EXPECT_FALSE(Hint::createWithId("3000").isOpen());
  EXPECT_TRUE(isOpenInJapanese());
}

TEST_F(TableTest, TheFirstHintThatIsStillNeededIsOffered) {
  startInGrove({.holding = {Ink}});
  // Ink is item 1004 and already held, so hint 3000 is passed over. Hint 3001 names itself among
  // its conditions, so releasing it is what moves the offer on to 3002.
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
  // The notification repeats the hint just released, not the 3002 now on offer. In hint texts #
  // stands for a comma, which would end the cell, and % for a blank line.
  EXPECT_THAT(
      game->platform.hostCalls,
      ElementsAre(HostCall{"deletePush", {1}}, HostCall{"push", {std::string("Look, then think.\n\nNow."), 8, 1}}));
  removeItem(Ink);
  EXPECT_EQ(progress.getHint().getHintId(), 3003);
}

}  // namespace
