/*
 * Looks pictures up by name, keeps the last one found and draws it as a unit square mapped onto
 * the node's rectangle or onto a separate ink area.
 */
#include "engine/Image.h"

#include "engine/Assets.h"

namespace engine {

Ptr<Image> Image::create(const std::string& pictureName) {
  auto image = std::make_shared<Image>();
  image->setSizedByPicture(true).setPicture(pictureName).setAnchor({0.5f, 0.5f});
  return image;
}

Image& Image::setPicture(const std::string& name) {
  auto found = name.empty() ? std::nullopt : assets().picture(name);
  if (!found) return *this;
  shownName = name;
  picture = std::move(found);
  ink.reset();
  return setSizedByPicture(sizedByPicture);
}

void Image::setInk(const std::string& name, const Rect& area) {
  setPicture(name);
  // Stored last, because `setPicture` clears the ink whenever it finds its picture.
  ink = area;
}

Image& Image::setSizedByPicture(bool on) {
  sizedByPicture = on;
  if (on && picture) setSize(Assets::sizeOf(*picture));
  return *this;
}

void Image::draw(DrawList& list, const Placement& placed) const {
  if (!picture || placed.tint.a == 0) return;
  // The unit square is first fitted to the area, then carried to the screen.
  list.emplace_back(
      DrawPicture{*picture, placed.toScreen * Transform::onto(ink.value_or(Rect{{}, size()})), placed.tint});
}

}  // namespace engine
