/*
 * Takes walkthroughs apart into deeds and plays them all once, in the constructor, on a game of
 * its own. While that game runs, a hook called after each step notes changes of the save and the
 * views that come up, and a way finder remembers how views were reached from hubs. Afterwards the
 * recorded gains, saves and ways let other players repeat a deed or go straight into a view.
 * Progress is read from the game's shared tables, so it needs no player.
 */
#include "play/Route.h"

#include <algorithm>
#include <fstream>

#include "core/Common.h"
#include "core/CsvManager.h"
#include "core/SceneManager.h"
#include "scenes/ObjectLayer.h"

namespace {

bool isOnHouseHub() {
  return Player::topView() != nullptr && Player::topView()->role() == ObjectLayer::Role::HouseHub;
}

/// Follows the lines from each hub, for as long as they are taps that change nothing, and keeps the fewest that lead
/// into each view.
class WayFinder {
 public:
  using Ways = std::map<std::pair<std::string, std::string>, std::vector<std::string>>;

  explicit WayFinder(Ways& ways) : ways(ways) {}

  void afterLine(const std::string& line) {
    const ObjectLayer* view = Player::topView();
    if (view != nullptr && view->isHub()) {
      hub = Player::viewName();
      // A way starts with its facing, since the taps after it depend on which side of the hub is
      // shown.
      lines = {"face " + view->currentFacing().name()};
      progress = currentProgress();
      isOnWay = true;
      return;
    }
    // Once a line breaks the way, it stays broken until a hub is on top again.
    isOnWay = isOnWay && view != nullptr && line.starts_with("tap ") && currentProgress() == progress;
    if (!isOnWay) return;
    lines.push_back(line);
    std::vector<std::string>& known = ways[{hub, Player::viewName()}];
    // An empty entry has just been made by the lookup. Of two ways of equal length the earlier one
    // stays.
    if (known.empty() || lines.size() < known.size()) known = lines;
  }

 private:
  Ways& ways;
  std::string hub;
  std::vector<std::string> lines;
  Progress progress;
  bool isOnWay = false;
};

}  // namespace

Progress currentProgress() {
  Progress progress;
  const auto collect = [&progress](const char* table, int column, const std::string& word) {
    for (const CsvData::Row& row : CsvManager::getInstance().getCsvData(table).getRows()) {
      // An Item.csv row 1001,1,0 adds "got 1001" but not "used 1001".
      if (row.at(column) != "0") progress.insert(word + row.front());
    }
  };
  collect("Item.csv", 1, "got ");
  collect("Item.csv", 2, "used ");
  collect("Condition.csv", 1, "done ");
  return progress;
}

void reachHub(Player& player) {
  constexpr int MOST_SECONDS = 200;
  constexpr int STEADY_SECONDS = 3;
  for (int second = 0, steady = 0; steady < STEADY_SECONDS; ++second) {
    if (second == MOST_SECONDS) throw PlayError("no hub is reached; the view is " + Player::viewName());
    const bool isOnHub = Player::topView() != nullptr && Player::topView()->isHub();
    // The hub has to stay usable for three rounds in a row; one miss starts the count again.
    steady = isOnHub && player.canReach("/footer/right") ? steady + 1 : 0;
    // Declining leads on from every question; any other screen goes on at a tap.
    for (const char* button : {"/frame/No", "/frame/Yes", "/frame/close", "/TutorialLayer.csb/touch",
                               "/HowToMoveRoom.csb/touch", "/sentence", "/fade"}) {
      if (steady == 0 && player.canReach(button)) player.tap(button);
    }
    player.game.wait(1);
  }
}

bool Route::Deed::isDone() const {
  // Both sets are sorted, as std::includes needs. Without gains this is true at once.
  return std::ranges::includes(currentProgress(), gains);
}

Route::Route(const std::vector<std::filesystem::path>& walkthroughs) : folder(walkthroughs.front().parent_path()) {
  for (const auto& walkthrough : walkthroughs) {
    std::ifstream lines(walkthrough);
    if (!lines) throw PlayError("cannot read " + walkthrough.string());
    for (std::string line; std::getline(lines, line);) {
      const auto words = Vorn::Common::splitString(line, " ");
      // Only the includes become deeds, with paths taken from the first walkthrough's folder.
      if (words.front() == "include") deeds.push_back({.file = folder / words.at(1)});
    }
  }
  record();
}

void Route::record() {
  HeadlessGame game;
  Player player(game);
  Script script(player, folder, ".");
  WayFinder wayFinder(ways);
  Moment now;
  game.afterStep = [&] {
    now.saved = game.savedFiles();
    // The save is compared with the last one kept, so steps that change nothing add no moment.
    if (moments.empty() || moments.back().saved != now.saved) moments.push_back(now);
    std::vector<std::string>& views = deeds[now.deed].views;
    const bool isNew = std::ranges::find(views, Player::viewName()) == views.end();
    if (Player::topView() != nullptr && !Player::topView()->isHub() && isNew) views.push_back(Player::viewName());
  };
  for (Deed& deed : deeds) {
    // Flattening turns "go" into single taps, which the way finder needs, as it accepts only lines
    // that start with "tap ".
    deed.lines = Script::flatten(deed.file);
    deed.saved = game.savedFiles();
    deed.startsInHouse = isOnHouseHub();
    const Progress before = currentProgress();
    for (now.line = 0; now.line < deed.lines.size(); ++now.line) {
      script.playLine(deed.lines[now.line]);
      wayFinder.afterLine(deed.lines[now.line]);
    }
    // With {"got 1001"} before and {"done 2001", "got 1001"} after, the gain is {"done 2001"}.
    std::ranges::set_difference(currentProgress(), before, std::inserter(deed.gains, deed.gains.end()));
    ++now.deed;
  }
}

void Route::goToStartOf(const Deed& deed, Player& player) const {
  if (!isBonusStage() || deed.startsInHouse == isOnHouseHub()) return;
  Script(player, folder, ".")
      .playFile(folder / "bonus" / (deed.startsInHouse ? "enter-house.play" : "leave-house.play"));
}

void Route::play(const Deed& deed, Player& player) const {
  goToStartOf(deed, player);
  Script(player, folder, ".").playFile(deed.file);
}

void Route::goInto(const std::string& view, Player& player) const {
  const auto way = ways.find({Player::viewName(), view});
  if (way == ways.end()) return;
  Script script(player, folder, ".");
  for (const std::string& line : way->second) script.playLine(line);
  player.waitForInput();
}
