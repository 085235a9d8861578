#pragma once

#include <filesystem>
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

  std::vector<Deed> deeds;
  std::vector<Moment> moments;

 private:
  void record();

  std::filesystem::path folder;
};
