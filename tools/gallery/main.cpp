// Draws views as a player sees them, one picture each and as contact sheets.
#include <iostream>
#include <map>
#include <ranges>

#include "core/ItemManager.h"
#include "engine/Drawing.h"
#include "engine/Text.h"
#include "gallery/Catalog.h"
#include "gallery/ContactSheet.h"
#include "gallery/Pairs.h"
#include "play/Arguments.h"
#include "play/Names.h"
#include "scenes/GameScene.h"

namespace {

constexpr auto USAGE =
    "usage: gallery [--boxes] [--bonus] [--done A,B] [--got A,B] [--used A,B] [--wait SECONDS] [--language L]\n"
    "               [--screen WxH] DIR [View | folder ...]\n"
    "       gallery --pairs [options] DIR [View ...]   each view beside what it opens, in the story and the bonus "
    "stage";

struct Request {
  // The first operand is the folder for the pictures, and those after it choose the views. A
  // number that cannot be read makes std::stof throw, which main reports.
  explicit Request(Arguments arguments)
      : platform(arguments.platformOptions()),
        outlinesBoxes(arguments.flag("--boxes")),
        isBonusStage(arguments.flag("--bonus")),
        drawsPairs(arguments.flag("--pairs")),
        done(namesIn(arguments.option("--done"))),
        got(namesIn(arguments.option("--got"))),
        used(namesIn(arguments.option("--used"))),
        seconds(std::stof(arguments.option("--wait").value_or("0.2"))),
        wanted(arguments.operands()) {
    if (wanted.empty()) throw PlayError(USAGE);
    folder = wanted.front();
    wanted.erase(wanted.begin());
  }

  static std::vector<std::string> namesIn(const std::optional<std::string>& list) {
    return list ? engine::split(*list, ",") : std::vector<std::string>{};
  }

  // A word fits a view's exact name or whole steps of its folder. For "rooms/outdoor/inn", both
  // "outdoor" and "rooms/outdoor" fit, but "out" does not, because of the slashes put around both.
  // Without words every view fits.
  bool includes(const CatalogEntry& view) const {
    return wanted.empty() || std::ranges::any_of(wanted, [&view](const std::string& word) {
             return word == view.name || ("/" + view.folder + "/").find("/" + word + "/") != std::string::npos;
           });
  }

  platform::HeadlessOptions platform;
  bool outlinesBoxes;
  bool isBonusStage;
  bool drawsPairs;
  std::vector<std::string> done, got, used;
  float seconds;
  std::vector<std::string> wanted;
  std::string folder;
};

void setProgress(const Request& request) {
  ItemManager& items = ItemManager::getInstance();
  if (request.isBonusStage) complete(ConditionType::StoryCleared);
  for (const std::string& name : request.done) complete(conditionNamed(name));
  for (const std::string& name : request.got) items.getItem(itemNamed(name)).obtainItem();
  // A used item is obtained first, so it need not be named under --got as well.
  for (const std::string& name : request.used) {
    items.getItem(itemNamed(name)).obtainItem();
    items.getItem(itemNamed(name)).use();
  }
}

/// Drop targets are outlined in blue, other tap areas in red.
Node& outlineTapAreas(ObjectLayer& view) {
  auto outlines = std::make_shared<engine::Drawing>();
  for (const engine::Placement& placed : view.layout().visibleNodes()) {
    if (!placed.node->isTouchEnabled()) continue;
    const Rect box = placed.node->screenBox();
    const Vec2 corners[] = {
        box.origin, {box.right(), box.origin.y}, {box.right(), box.top()}, {box.origin.x, box.top()}};
    // An anchor at the origin is what tells a drop target from the other areas here.
    const Color ink = placed.node->anchor() == Vec2{} ? Color{0, 90, 255} : Color{255, 0, 60};
    // The remainder leads the fourth side back to the first corner.
    for (int side = 0; side < 4; ++side) outlines->addSegment(corners[side], corners[(side + 1) % 4], 2, ink);
  }
  // The outlines are answered so that the caller can take them off after the picture.
  return currentScene().add(outlines);
}

/// Draws every facing of a hub, and the front of any other view. Answers the pictures' names.
std::vector<std::string> draw(const CatalogEntry& entry, const Request& request) {
  HeadlessGame game(request.platform);
  // Progress is set before the view is created, so that the view is built with it already in
  // place.
  setProgress(request);
  game.jumpToHub(entry.folder.starts_with("rooms/house"));
  if (request.isBonusStage && entry.folder.starts_with("rooms/house")) GameScene::current()->hideCherryBlossom();
  const Ptr<ObjectLayer> view = entry.create();
  GameScene::current()->addObjectLayer(view);
  std::vector<std::string> names;
  do {
    game.wait(request.seconds);
    // Keeps the bonus pictures from overwriting those of the story, which drawPairs puts in the
    // same folder.
    const std::string stage = request.isBonusStage ? ".bonus" : "";
    names.push_back((view->isHub() ? entry.name + "." + view->currentFacing().name() : entry.name) + stage);
    Node* outlines = request.outlinesBoxes ? &outlineTapAreas(*view) : nullptr;
    game.saveScreenshot(request.folder + "/" + names.back() + ".png");
    // Otherwise one facing's outlines would still be there in the next facing's picture.
    if (outlines != nullptr) outlines->removeFromParent();
    if (!view->isHub()) break;
    view->switchThePoint(ObjectLayer::Direction::Next);
    // Gives the turn time to finish before the direction is tested and the next picture taken. The
    // loop ends when the hub is back at direction 0, and other views leave it after one picture.
    game.wait(1);
  } while (view->getCurrentDirection() != 0);
  // An error that the platform noted fails the whole view. Its pictures are already saved by then,
  // but their names are not answered, so they stay off the contact sheets.
  if (!game.platform.errors.empty()) throw PlayError(game.platform.errors.front());
  return names;
}

bool drawAll(const Request& request) {
  std::vector<std::string> names;
  bool allDrawn = true;
  for (const CatalogEntry& entry : catalog()) {
    if (!request.includes(entry)) continue;
    // A view that fails is reported and passed over. The others are still drawn, and the result
    // turns the exit status to 1.
    try {
      std::ranges::copy(draw(entry, request), std::back_inserter(names));
    } catch (const std::exception& error) {
      std::cerr << entry.name << ": " << error.what() << '\n';
      allDrawn = false;
    }
  }
  if (names.empty()) throw PlayError("no view was drawn");
  // Must wait until all pictures are saved, since the sheets are made from the files.
  writeContactSheets(request.folder, names);
  return allDrawn;
}

/// Draws one line of the table: the view and what it opens in the story, then the same in the bonus stage.
std::vector<std::string> drawPair(const Pair& pair, const std::map<std::string, CatalogEntry>& views, Request request) {
  std::vector<std::string> names;
  for (const bool inBonus : {false, true}) {
    const auto shown = [inBonus](const Pair::Shown& seen) { return seen.onlyInBonus == inBonus; };
    // A stage with nothing to show is left out, except that a view that opens nothing at all is
    // drawn alone in the bonus stage. So each pair yields at least one picture, which
    // writeContactSheet needs.
    if (std::ranges::none_of(pair.shown, shown) && !(inBonus && pair.shown.empty())) continue;
    request.isBonusStage = inBonus;
    // A name that is not in the catalog makes at() throw, which costs only this pair its sheet.
    std::ranges::copy(draw(views.at(pair.owner), request), std::back_inserter(names));
    for (const Pair::Shown& seen : pair.shown | std::views::filter(shown)) {
      std::ranges::copy(draw(views.at(seen.view), request), std::back_inserter(names));
    }
  }
  return names;
}

bool drawPairs(const Request& request) {
  std::map<std::string, CatalogEntry> views;
  for (const CatalogEntry& entry : catalog()) views.emplace(entry.name, entry);
  bool allDrawn = true;
  for (const Pair& pair : readPairs(PAIRS_TABLE)) {
    // Only the names of owners count here; folders do not, unlike in drawAll.
    if (!request.wanted.empty() && std::ranges::count(request.wanted, pair.owner) == 0) continue;
    try {
      writeContactSheet(request.folder, drawPair(pair, views, request),
                        request.folder + "/pairs-" + pair.owner + ".png");
    } catch (const std::exception& error) {
      std::cerr << pair.owner << ": " << error.what() << '\n';
      allDrawn = false;
    }
  }
  return allDrawn;
}

}  // namespace

int main(int count, char** values) {
  try {
    const Request request({count, values});
    // The status is 0 only if every chosen view or pair was drawn.
    return (request.drawsPairs ? drawPairs(request) : drawAll(request)) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
  }
}
