// A game that cannot be finished on some screen, in some language or in some order; a hint that leads nowhere.
#include <algorithm>
#include <span>

#include "core/ProgressManager.h"
#include "play/Route.h"
#include "support/GameTest.h"

using engine::Language;

namespace {

using WalkthroughTest = GameTest;

TEST_F(WalkthroughTest, TheStoryAndTheBonusStageAreFinishedByTouches) {
  for (const auto& [language, height] :
       {std::pair{Language::English, 1136}, {Language::Japanese, 853}, {Language::Korean, 1385}}) {
    launch({.language = language, .screen = {640, height}});
    play("include story.play; include bonus.play");
  }
}

TEST_F(WalkthroughTest, TheBonusStageCanBePlayedAgain) {
  launch();
  play("include story.play; include bonus.play; include bonus.play");
}

/// The hints that a player gets by asking until nothing new comes: a nudge and then its answer.
std::vector<Hint> askForHints() {
  std::vector<Hint> hints;
  for (;;) {
    Hint hint = ProgressManager::getInstance().getHint();
    if (!hints.empty() && hints.back().getHintId() == hint.getHintId()) return hints;
    hint.releaseHint();
    hints.push_back(hint);
  }
}

bool isAbout(const Hint& hint, const Route::Deed& deed) {
  const auto ids = hint.getConditionIds();
  for (std::size_t index = 0; index < ids.size(); ++index) {
    const std::string key = hint.getConditionKeys().at(index);
    if (deed.gains.contains((ids[index] >= "2000" ? "done " : key == "isGet" ? "got " : "used ") + ids[index]))
      return true;
  }
  return false;
}

/// From the saved game, follows each hint on offer with the deed still to come that it is about.
void expectUsefulHints(const Route& route, std::size_t position) {
  const auto toCome = std::span(route.deeds).subspan(position);
  HeadlessGame game({}, toCome.front().saved);
  Player player(game);
  reachHub(player);
  const std::vector<Hint> hints = askForHints();
  const auto deed = std::ranges::find_if(toCome, [&](const auto& later) { return isAbout(hints.back(), later); });
  SCOPED_TRACE("before " + toCome.front().file.string() + ": " + hints.back().getHintText());
  ASSERT_NE(deed, toCome.end());
  for (const Hint& hint : hints) EXPECT_TRUE(isAbout(hint, *deed)) << hint.getHintText();
  EXPECT_NO_THROW(route.play(*deed, player));
}

TEST(Hints, AreAlwaysAboutADeedThatCanBeDoneNow) {
  for (const std::string order : {"", "-reordered"}) {
    const Route route({"tests/walkthroughs/story" + order + ".play", "tests/walkthroughs/bonus" + order + ".play"});
    for (std::size_t position = 0; position < route.deeds.size(); ++position) {
      if (!route.deeds[position].isPassage()) expectUsefulHints(route, position);
    }
  }
}

}  // namespace
