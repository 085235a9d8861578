#pragma once

#include "engine/Node.h"

namespace engine {

/// Plays a movie within its rectangle, keeping the movie's proportions.
class MoviePlayer : public Node {
 public:
  void play(const std::string& path);
  void stop() { movie.reset(); }

 protected:
  void update(float seconds) override;
  void draw(DrawList& list, const Placement& placed) const override;

 private:
  Ptr<Movie> movie;
};

}  // namespace engine
