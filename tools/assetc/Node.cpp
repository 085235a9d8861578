/*
 * Turns the `data-` attributes of an element into a Node. The steps build on each other: the kind
 * sets defaults for touch, anchor, box and window, which flags, placement and bleed may then
 * replace, so their order matters. Boxes, pivots and stated bleeds are mapped into the source's
 * coordinates, while positions, shifts and anchors stay as written. A value that breaks a rule is
 * rejected with the element's location or the attribute's name.
 */
#include "assetc/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace assetc {
namespace {

constexpr Rect kFacingBox{0, 200, 640, 985};
constexpr Rect kHubWindow{-280, 0, 1200, 1385};
constexpr Rect kBleedWindow{-80, -105, 800, 1560};

std::string oneOf(const Element& element, std::string_view name, const std::vector<std::string>& choices) {
  // The first choice doubles as the default, so `choices` must not be empty.
  std::string value = element.text(name, choices.front());
  if (std::ranges::count(choices, value) > 0) return value;
  std::string expected = "one of";
  for (const std::string& choice : choices) expected += ' ' + choice;
  element.reject(name, expected);
}

int wholeNumber(const Element& element, std::string_view name, int fallback) {
  const double value = element.number(name, fallback);
  // Tested before the cast, because converting a double beyond the range of int is undefined. The
  // first test refuses 2.5 and the second 3000000000.
  if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max()) {
    element.reject(name, "a whole number");
  }
  return static_cast<int>(value);
}

bool isColour(std::string_view text) {
  // Only the six-digit form passes, so "#fff" is refused.
  return text.size() == 7 && text.front() == '#' &&
         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

void readKind(const Element& element, Node& node) {
  const std::string kind =
      oneOf(element, "data-kind", {"image", "button", "text", "edit", "particles", "group", "facing", "hub-facing"});
  node.facing = kind.ends_with("facing");
  // A facing is written to the layout as an image; it differs only in its box, window and anchor
  // defaults and in being cropped.
  node.kind = node.facing ? "image" : kind;
  node.touch = kind == "button";
  if (node.facing) {
    node.box = node.box.value_or(kFacingBox);
    node.cropped = true;
    node.window = kind == "facing" ? kFrame : kHubWindow;
  }
  // The middle of the left edge, unless a flag or data-anchor replaces it.
  if (kind == "hub-facing") node.anchor = {0, 0.5};
}

void readFlags(const Element& element, Node& node) {
  std::istringstream flags(element.text("data-flags"));
  // Later flags win, so "touch notouch" ends without touch, and "notouch" also undoes what a
  // button sets.
  for (std::string flag; flags >> flag;) {
    if (flag == "hidden") {
      node.hidden = true;
    } else if (flag == "touch" || flag == "notouch") {
      node.touch = flag == "touch";
    } else if (flag == "target") {
      node.touch = true;
      node.anchor = {0, 0};
    } else {
      element.reject("data-flags", "any of touch notouch hidden target");
    }
  }
}

void readPlacement(const Element& element, const Matrix& toSource, Node& node) {
  const auto anchor = element.point("data-anchor");
  const auto pivot = element.point("data-pivot");
  node.position = element.point("data-position");
  // Each of the three settles the anchor, as the layout derives it from a pivot or a position, so
  // two could contradict each other.
  if ((anchor && pivot) || (node.position && (anchor || pivot))) {
    throw SourceError(element.location, "give only one of data-anchor, data-pivot and data-position");
  }
  node.anchor = anchor.value_or(node.anchor);
  // A pivot is given in the element's own coordinates and needs mapping. A position is not mapped,
  // because the layout measures it from the parent's lower-left corner with y up.
  if (pivot) node.pivot = toSource.map(*pivot);
  // Left unset for an element that is not moved, so that the layout can fall back to the parent's
  // lower-left corner.
  if (element.has("transform") || element.has("x") || element.has("y")) node.origin = toSource.origin();
  node.shift = element.point("data-shift").value_or(Point{});
  if (const auto scale = element.numbers("data-scale", 1, 2); !scale.empty())
    node.scale = {scale.front(), scale.back()};
  node.rotation = element.number("data-rotation", 0);
}

void readBleed(const Element& element, const Matrix& toSource, Node& node) {
  node.cropped = node.cropped || element.has("data-bleed");
  // The value "1" selects a preset window and must be tested before the value is read as a
  // rectangle. For a hub facing the union spans x from -280 to 920 and y from -105 to 1455, so
  // neither window loses anything.
  if (element.text("data-bleed") == "1") {
    node.window = node.facing ? node.window.unitedWith(kBleedWindow) : kBleedWindow;
  } else if (const auto bleed = element.rect("data-bleed")) {
    node.window = toSource.map(*bleed);
  }
}

// Only checks: readFields() copies the raw text, so a bad value has to be caught here. The
// fallbacks let absent attributes pass.
void checkTextStyle(const Element& element) {
  oneOf(element, "data-align", {"left", "center", "right"});
  oneOf(element, "data-valign", {"top", "center", "bottom"});
  if (element.number("data-font-size", 1) <= 0) element.reject("data-font-size", "above 0");
  if (!isColour(element.text("data-color", "#000000"))) element.reject("data-color", "#rrggbb");
  if (const std::string* outline = element.find("data-outline")) {
    // Without a space the whole value counts as the colour and the width list is empty, which is
    // refused. "#ff0000 2" splits into the colour and 2.
    const size_t space = std::min(outline->find(' '), outline->size());
    const auto width = parseNumbers(outline->substr(space));
    if (!isColour(outline->substr(0, space)) || !width || width->size() != 1) {
      element.reject("data-outline", "#rrggbb and a width");
    }
  }
}

void readFields(const Element& element, Node& node) {
  static const std::vector<std::pair<std::string, std::string>> kFields = {
      {"data-text", "text"},          {"data-font-size", "fontSize"}, {"data-color", "color"},
      {"data-align", "align"},        {"data-valign", "valign"},      {"data-outline", "outline"},
      {"data-particles", "particles"}};
  checkTextStyle(element);
  for (const auto& [attribute, field] : kFields) {
    // Fields come out in the table's order, whatever the order in the source, and an absent
    // attribute leaves none.
    if (const std::string* value = element.find(attribute)) node.fields.push_back({field, *value});
  }
  if ((node.kind == "text" || node.kind == "edit") && !node.box) {
    throw SourceError(element.location, "a text needs data-box");
  }
}

void checkPictureName(const Element& element) {
  const fs::path name = element.text("data-picture");
  // Counts whole path components, so "a/../b.png" is refused but "a..b.png" passes. An empty name
  // or one ending in a slash has no file name.
  if (!name.has_filename() || name.is_absolute() || std::count(name.begin(), name.end(), "..") > 0) {
    element.reject("data-picture", "a file name inside the resources");
  }
  // The fallback is a valid name, so an absent sheet passes while an empty one is refused.
  const std::string sheet = element.text("data-sheet", "Sheet");
  if (sheet.empty() || sheet.find_first_of("/.") != std::string::npos) {
    element.reject("data-sheet", "a name without folder or extension");
  }
}

}  // namespace

Rect widestWindow(Point origin) {
  return Rect{-2000, -2000, 4600, 5400}.movedBy(origin);
}

Node readNamedPicture(const Element& element, const Matrix& toSource) {
  Node node;
  node.location = element.location;
  node.window = widestWindow(toSource.origin());
  if (const auto box = element.rect("data-box")) node.box = toSource.map(*box);
  // Guarded because an absent attribute reads as an empty name, which the check would refuse.
  if (element.has("data-picture")) checkPictureName(element);
  node.pictureName = element.text("data-picture");
  node.sheet = element.text("data-sheet");
  return node;
}

Node readNode(const Element& element, const Matrix& toSource) {
  Node node = readNamedPicture(element, toSource);
  readKind(element, node);
  readFlags(element, node);
  readPlacement(element, toSource, node);
  readBleed(element, toSource, node);
  // Needs the kind and the box, which the steps before have settled.
  readFields(element, node);
  node.name = element.text("data-node");
  node.image = element.text("data-image");
  node.tag = wholeNumber(element, "data-tag", node.tag);
  node.z = wholeNumber(element, "data-z", node.z);
  node.opacity = wholeNumber(element, "data-opacity", node.opacity);
  if (node.opacity < 0 || node.opacity > 255) element.reject("data-opacity", "from 0 to 255");
  return node;
}

Node readRoot(const Element& svg) {
  Node root;
  root.location = svg.location;
  root.kind = "group";
  root.window = svg.rect("viewBox").value_or(kFrame);
  // The box stays at the view box even when a bleed replaces the window below.
  root.box = root.window;
  root.cropped = true;
  readBleed(svg, {}, root);
  return root;
}

}  // namespace assetc
