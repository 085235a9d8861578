#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "play/Script.h"

/// The items picked up, the items used and the conditions completed, as "got 1001", "used 1001" and "done 2001".
using Progress = std::set<std::string>;

Progress currentProgress();

/// Gets from wherever a launch or an ending left the game to a hub that is ready for input.
void reachHub(Player& player);

/// Walkthroughs taken apart into their deeds, the scripts that they include, and played once to learn what each does.
class Route {
 public:
  struct Deed {
    std::filesystem::path file;
    std::vector<std::string> lines;
    /// As things stood just before it.
    SavedFiles saved;
    bool startsInHouse = false;
    Progress gains;
    /// The views that came up during it, in the order they first did.
    std::vector<std::string> views;

    bool isDone() const;
    /// Not a deed but a way between them, such as from the title into the game.
    bool isPassage() const { return gains.empty() || file.parent_path().filename() == "walkthroughs"; }
  };

  /// A save that was made along the way.
  struct Moment {
    SavedFiles saved;
    std::size_t deed = 0;
    std::size_t line = 0;
  };

  /// The walkthroughs follow each other from a first launch.
  explicit Route(const std::vector<std::filesystem::path>& walkthroughs);

  /// Crosses between the grove and the house, if the deed calls for it in the bonus stage.
  void goToStartOf(const Deed& deed, Player& player) const;
  /// From whichever hub the player is on.
  void play(const Deed& deed, Player& player) const;
  /// Goes from the hub that the player is on into the view, by the fewest taps that the walkthroughs took there, and
  /// waits for input. Does nothing if they never went there from this hub by taps alone.
  void goInto(const std::string& view, Player& player) const;

  std::vector<Deed> deeds;
  std::vector<Moment> moments;

 private:
  void record();

  /// By hub and view: the fewest lines, a facing and then taps that changed nothing, that led from the one into the
  /// other.
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> ways;

  std::filesystem::path folder;
};
