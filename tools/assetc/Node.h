#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assetc/Drawing.h"

namespace assetc {

/// The tallest screen, which sources are drawn in.
inline constexpr Rect kFrame{0, 0, 640, 1385};

/// A node as its source states it. Boxes and the pivot are in the source's coordinates; the rest has y up.
struct Node {
  Location location;
  std::string name;
  std::string kind = "image";
  bool facing = false;
  bool touch = false;
  bool hidden = false;
  int tag = -1;
  int z = 0;
  int opacity = 255;

  std::optional<Rect> box;
  Point anchor{0.5, 0.5};
  std::optional<Point> pivot;
  std::optional<Point> position;
  /// Where it stands if nothing else gives it a place.
  std::optional<Point> origin;
  Point shift;
  Point scale{1, 1};
  double rotation = 0;
  /// Fields that pass straight into the layout: those of texts and particles.
  std::vector<Attribute> fields;

  /// Ink beyond this box is dropped.
  Rect window;
  /// Whether the window was chosen for this node, by its kind or by `data-bleed`.
  bool cropped = false;
  std::optional<Drawing> drawing;
  /// The named picture that is shown instead of the drawing.
  std::string image;
  /// The name under which the drawing is exported, and its sprite sheet.
  std::string pictureName;
  std::string sheet;

  std::vector<Node> children;

  bool showsPicture() const { return kind == "image" || kind == "button"; }
};

/// Reads an element's `data-` attributes. `toSource` maps its own coordinates.
Node readNode(const Element& element, const Matrix& toSource);
/// The node that stands for a whole source.
Node readRoot(const Element& svg);
/// A node that only carries an element's named picture.
Node readNamedPicture(const Element& element, const Matrix& toSource);

/// How far ink may reach about an origin when nothing crops it.
Rect widestWindow(Point origin);

}  // namespace assetc
