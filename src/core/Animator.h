#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/Singleton.h"
#include "engine/MoviePlayer.h"

/// Plays the downloaded movies full screen, over the current scene.
class Animator : public Singleton<Animator> {
 public:
  static constexpr auto TITLE_MOVIE = "title.mp4";
  static constexpr auto ENDING_MOVIE = "ending_movie.mp4";

  /// Whether the movie has been downloaded and the music is switched on.
  bool canShow(const std::string& movie) const;
  /// Blocks input meanwhile. What follows the movie is up to the caller.
  void showMovie(const std::string& movie, float seconds);
  /// Cuts the title movie short and starts the game. It does nothing on any other scene.
  void stopVideo();

 private:
  void removePlayer();

  std::weak_ptr<engine::MoviePlayer> videoPlayer;
};
