/*
 * Builds one body of SVG text from elements that sit under different containers. The containers'
 * styles become nested groups, kept on a stack and reused while the next element shares them from
 * the outside in. Each transform is written relative to the innermost open group, and the
 * outermost is relative to `origin_`, so the groups' transforms cancel out to the right place.
 */
#include "assetc/Ink.h"

#include <algorithm>
#include <array>
#include <utility>

namespace assetc {
namespace {

bool dependsOnCoordinates(const Markup& style) {
  constexpr std::array kEffects = {"clip-path", "mask", "filter"};
  // These effects are laid out in the coordinates of the group that carries them, so the group
  // must have the container's own.
  return std::ranges::any_of(kEffects, [&](const char* name) { return style.text.find(name) != std::string::npos; });
}

}  // namespace

Context Context::inside(const Element& container) const {
  Context inner{layers, toSource * container.transform()};
  Markup style = Markup::styleOf(container);
  // A container without style opens no group, but its transform still counts in `toSource`.
  if (!style.text.empty()) inner.layers.push_back(std::make_shared<Layer>(Layer{std::move(style), inner.toSource}));
  return inner;
}

void Ink::add(const Element& element, const Context& context) {
  size_t shared = 0;
  // Layers are compared by pointer, so equal styles from separate inside() calls do not share a
  // group. With A and B open, a context of A and C closes only B.
  while (shared < std::min(open_.size(), context.layers.size()) && open_[shared].layer == context.layers[shared]) {
    ++shared;
  }
  closeDownTo(shared);
  while (open_.size() < context.layers.size()) open(context.layers[open_.size()]);

  markup_.text += "<g" + transformInto(context.toSource * element.transform()) + '>';
  markup_.addUntransformed(element);
  markup_.text += "</g>";
}

Drawing Ink::take(const Definitions& definitions, const Rect& window, const Location& location) {
  // The open groups must be closed before the text is taken, or the body would be unbalanced.
  closeDownTo(0);
  const Markup markup = std::exchange(markup_, {});
  return {.body = markup.text,
          .definitions = definitions.reachedFrom(markup),
          .origin = origin_,
          .window = window.relativeTo(origin_),
          .location = location};
}

// Only a layer that needs its coordinates gets a transform; the others would tie the text to one place.
void Ink::open(const std::shared_ptr<const Context::Layer>& layer) {
  const Matrix toSource = dependsOnCoordinates(layer->style) ? layer->toSource : currentToSource();
  markup_.text += "<g" + transformInto(toSource);
  markup_.append(layer->style);
  markup_.text += '>';
  open_.push_back({layer, toSource});
}

void Ink::closeDownTo(size_t count) {
  for (; open_.size() > count; open_.pop_back()) markup_.text += "</g>";
}

Matrix Ink::currentToSource() const {
  return open_.empty() ? Matrix::translation(origin_) : open_.back().toSource;
}

std::string Ink::transformInto(const Matrix& toSource) const {
  return " transform=\"" + formatTransform(currentToSource().inverse() * toSource) + '"';
}

}  // namespace assetc
