/*
 * Draws one rectangle over the node's whole size, and adds nothing to the list when the resulting
 * tint is fully transparent.
 */
#include "engine/ColorLayer.h"

#include "engine/Stage.h"

namespace engine {

ColorLayer::ColorLayer(Color fill) {
  setSize(Stage::SIZE).setColor(fill).setOpacity(fill.a).setCascadesOpacity(false).setCascadesColor(false);
}

void ColorLayer::draw(DrawList& list, const Placement& placed) const {
  if (placed.tint.a > 0) list.emplace_back(DrawFill{placed.toScreen * Transform::onto({{}, size()}), placed.tint});
}

}  // namespace engine
