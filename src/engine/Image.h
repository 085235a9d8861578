#pragma once

#include <optional>

#include "engine/Node.h"

namespace engine {

/// A node that shows a picture, stretched over its rectangle.
class Image : public Node {
 public:
  /// Centre-anchored, and always as large as the picture it shows. An image from a layout keeps its size instead.
  static Ptr<Image> create(const std::string& pictureName = "");

  const std::string& pictureName() const { return shownName; }
  /// A file or a frame of a loaded sheet. An empty or missing name changes nothing.
  Image& setPicture(const std::string& name);
  /// Shows the picture at `area` of the node's own space instead of over its rectangle.
  void setInk(const std::string& name, const Rect& area);
  /// Takes the picture's size, now and whenever it changes, or stops doing so.
  Image& setSizedByPicture(bool on);

 protected:
  void draw(DrawList& list, const Placement& placed) const override;

 private:
  std::string shownName;
  std::optional<Picture> picture;
  std::optional<Rect> ink;
  bool sizedByPicture = false;
};

}  // namespace engine
