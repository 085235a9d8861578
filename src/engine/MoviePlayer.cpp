/*
 * Advances a movie on the node's updates and draws its current frame in the node's rectangle;
 * without a movie, both do nothing.
 */
#include "engine/MoviePlayer.h"

#include "engine/Engine.h"

namespace engine {

void MoviePlayer::play(const std::string& path) {
  movie = graphics().openMovie(path);
  startUpdates();
}

void MoviePlayer::update(float seconds) {
  if (movie) movie->advance(seconds);
}

void MoviePlayer::draw(DrawList& list, const Placement& placed) const {
  if (movie) list.emplace_back(DrawMovie{movie, movie->frameNumber(), placed.toScreen * Transform::onto({{}, size()})});
}

}  // namespace engine
