#pragma once

#include "engine/Node.h"

namespace engine {

/// A rectangle of one colour, as large as the stage at first. Its colour and opacity are its own fill's only.
class ColorLayer : public Node {
 public:
  explicit ColorLayer(Color fill = Color::CLEAR);

 protected:
  void draw(DrawList& list, const Placement& placed) const override;
};

}  // namespace engine
