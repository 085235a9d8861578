#include "assetc/Layout.h"

namespace assetc {
namespace {

constexpr int kUnitDecimals = 4;
constexpr int kAnchorDecimals = 9;
/// All that any view can bring on screen by turning, shrinking or panning.
constexpr Rect kStage{-280, -105, 1200, 1560};

/// A node whose ink has been rendered, so that its rectangle is known. All boxes are in the source's coordinates.
struct MeasuredNode {
  const Node* node = nullptr;
  Picture picture;
  std::optional<Rect> rectangle;
  /// The box of its rectangle, its ink and all that it holds.
  Rect extent;
  std::vector<MeasuredNode> children;
};

/// A node's rectangle in the source, and its anchor as its parent and itself see it.
struct Placement {
  Rect rectangle;
  Point position;
  Point anchor;
};

Picture firstPictureOf(const Node& node, PictureStore& store) {
  const auto drawing = firstDrawingOf(node);
  return drawing ? store.pictureOf(*drawing) : Picture{};
}

Drawing withFormatOf(const Node& node, Drawing drawing) {
  drawing.lossless = !node.sheet.empty();
  return drawing;
}

NamedPicture named(const Node& node, const Picture& picture) {
  if (picture.file.empty()) throw SourceError(node.location, node.pictureName + " has neither ink nor a data-box");
  return {node.pictureName, node.sheet, picture, node.location};
}

/// The kit's backdrops trail floor lines and branches far beyond their paint. In a node that nothing crops, those
/// would make a huge transparent picture of what can be a modest opaque one.
Picture ownPictureOf(const Node& node, PictureStore& store) {
  Picture picture = firstPictureOf(node, store);
  const Rect stage = kStage.unitedWith(node.box.value_or(Rect{}));
  const bool raggedBackdrop =
      picture.box.contains(kFrame) && !stage.contains(picture.box) && picture.file.extension() != ".jpg";
  if (!raggedBackdrop || !node.drawing || node.cropped || !node.pictureName.empty()) return picture;
  Drawing drawing = *node.drawing;
  drawing.window = stage.relativeTo(drawing.origin);
  return store.pictureOf(drawing);
}

MeasuredNode measure(const Node& node, PictureStore& store) {
  MeasuredNode measured{&node, ownPictureOf(node, store), node.box, {}, {}};
  measured.extent = measured.picture.box;
  for (const Node& child : node.children) {
    MeasuredNode inner = measure(child, store);
    const bool blankInk = child.name.empty() && child.drawing && child.children.empty() && !inner.rectangle;
    if (blankInk) continue;
    measured.extent = measured.extent.unitedWith(inner.extent);
    measured.children.push_back(std::move(inner));
  }
  if (node.box) {
    measured.extent = measured.extent.unitedWith(*node.box);
  } else if (!measured.extent.empty()) {
    measured.rectangle = measured.extent;
    const bool widenedByChildren = formatRect(measured.extent) != formatRect(measured.picture.box);
    if (!node.pictureName.empty() && node.drawing && widenedByChildren) {
      measured.picture = store.pictureOf(withFormatOf(node, node.drawing->filling(measured.extent)));
    }
  }
  return measured;
}

/// A point of the source as seen from the lower-left corner of a rectangle, with y up.
Point seenFrom(const Rect& rectangle, Point point) {
  return {point.x - rectangle.x, rectangle.bottom() - point.y};
}

/// The point of the source that `seenFrom` would give as `point`.
Point inSource(const Rect& rectangle, Point point) {
  return {rectangle.x + point.x, rectangle.bottom() - point.y};
}

Placement place(const MeasuredNode& measured, const Rect& parent) {
  const Node& node = *measured.node;
  const Point origin = node.origin.value_or(inSource(parent, {}));
  Rect rectangle = measured.rectangle.value_or(Rect{origin.x, origin.y, 0, 0});
  const std::optional<Point> pivot = node.position ? inSource(parent, *node.position) : node.pivot;
  if (!pivot) {
    const Point anchor = inSource(rectangle, {node.anchor.x * rectangle.width, node.anchor.y * rectangle.height});
    return {rectangle, seenFrom(parent, anchor), node.anchor};
  }
  // No fraction of nothing reaches the pivot, so a rectangle without size moves there instead.
  if (rectangle.width == 0) rectangle.x = pivot->x;
  if (rectangle.height == 0) rectangle.y = pivot->y;
  const auto fraction = [](double part, double whole) { return whole == 0 ? 0 : part / whole; };
  const Point inside = seenFrom(rectangle, *pivot);
  return {
      rectangle, seenFrom(parent, *pivot), {fraction(inside.x, rectangle.width), fraction(inside.y, rectangle.height)}};
}

std::string escapeField(std::string_view value) {
  std::string escaped;
  for (const char character : value) {
    const size_t special = std::string_view("\n\t\\").find(character);
    if (special == std::string_view::npos) {
      escaped += character;
    } else {
      escaped += {'\\', "nt\\"[special]};
    }
  }
  return escaped;
}

/// Writes the lines of a layout and notes the pictures that they name.
class LayoutWriter {
 public:
  Layout write(const MeasuredNode& root) && {
    layout_.text = "layout 1\n";
    for (const MeasuredNode& child : root.children) writeNode(child, root.rectangle.value_or(kFrame), 0);
    layout_.text += "end\n";
    return std::move(layout_);
  }

 private:
  void writeNode(const MeasuredNode& measured, const Rect& parent, int depth) {
    const Node& node = *measured.node;
    const Placement placement = place(measured, parent);
    layout_.text += std::to_string(depth) + '\t' + node.kind;
    writeState(node);
    writePlacement(node, placement);
    writePicture(measured, placement.rectangle);
    for (const auto& [key, value] : node.fields) field(key, value);
    layout_.text += '\n';
    for (const MeasuredNode& child : measured.children) writeNode(child, placement.rectangle, depth + 1);
  }

  void writeState(const Node& node) {
    if (!node.name.empty()) field("name", node.name);
    field("tag", std::to_string(node.tag));
    field("z", std::to_string(node.z));
    field("touch", node.touch ? "1" : "0");
    field("hidden", node.hidden ? "1" : "0");
    field("opacity", std::to_string(node.opacity));
  }

  void writePlacement(const Node& node, const Placement& placement) {
    const auto& [rectangle, position, anchor] = placement;
    field("position", formatNumbers({position.x + node.shift.x, position.y + node.shift.y}, kUnitDecimals));
    field("size", formatNumbers({rectangle.width, rectangle.height}, kUnitDecimals));
    field("anchor", formatNumbers({anchor.x, anchor.y}, kAnchorDecimals));
    field("scale", formatNumbers({node.scale.x, node.scale.y}));
    field("rotation", formatNumbers({node.rotation}));
  }

  void writePicture(const MeasuredNode& measured, const Rect& rectangle) {
    const Node& node = *measured.node;
    const Picture& picture = measured.picture;
    if (!node.pictureName.empty()) layout_.namedPictures.push_back(named(node, picture));
    if (!node.image.empty()) {
      if (!measured.rectangle) throw SourceError(node.location, "data-image needs data-box");
      field("picture", node.image);
    } else if (!node.pictureName.empty() && node.sheet.empty()) {
      field("picture", node.pictureName);
    } else if (!picture.file.empty()) {
      // A frame is not named here, so that the layout loads whether or not its sheet has been.
      layout_.pictures.push_back(picture);
      field("picture", picture.name());
      writeInk(picture.box, rectangle);
    }
  }

  void writeInk(const Rect& ink, const Rect& rectangle) {
    if (formatRect(ink) == formatRect(rectangle)) return;
    const Point corner = seenFrom(rectangle, {ink.x, ink.bottom()});
    field("ink", formatNumbers({corner.x, corner.y, ink.width, ink.height}, kUnitDecimals));
  }

  void field(const std::string& key, std::string_view value) { layout_.text += '\t' + key + '=' + escapeField(value); }

  Layout layout_;
};

}  // namespace

std::optional<Drawing> firstDrawingOf(const Node& node) {
  if (!node.drawing) return std::nullopt;
  const bool fillsBox = !node.pictureName.empty() && node.box;
  return withFormatOf(node, fillsBox ? node.drawing->filling(*node.box) : *node.drawing);
}

NamedPicture compileNamedPicture(const Node& node, PictureStore& store) {
  return named(node, firstPictureOf(node, store));
}

Layout compileLayout(const Node& root, PictureStore& store) {
  return LayoutWriter().write(measure(root, store));
}

}  // namespace assetc
