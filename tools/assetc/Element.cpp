/*
 * Reads SVG files into a tree of elements that know their file and line, and offers typed access
 * to their attributes. Included files are read by a nested reader and their contents spliced in,
 * so later steps see one tree. Attribute names that start with data- are checked while reading,
 * but most values only when they are asked for. Errors are thrown with the element's location.
 */
#include "assetc/Element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>

namespace assetc {
namespace {

// A circle of includes is found by its depth, not by comparing names. The top file has depth 0,
// and a file at depth 16 may include nothing more.
constexpr int kDeepestInclude = 16;

// The order of the tests matters: data-box is allowed on a picture without data-node, so that case
// has to pass before the general rule for nodes. It looks at the element's other attributes, so
// all of them must be present already.
void checkDataAttribute(const Element& element, const std::string& name) {
  static const std::set<std::string_view> kAnywhere = {"data-node", "data-picture", "data-include"};
  static const std::set<std::string_view> kOfNodes = {
      "data-kind",  "data-flags",     "data-box",     "data-anchor", "data-pivot",  "data-position", "data-shift",
      "data-scale", "data-rotation",  "data-opacity", "data-tag",    "data-z",      "data-image",    "data-bleed",
      "data-text",  "data-font-size", "data-color",   "data-align",  "data-valign", "data-outline",  "data-particles"};
  if (kAnywhere.contains(name)) return;
  if (element.has("data-picture") && (name == "data-box" || name == "data-sheet")) return;
  if (element.tag == "svg" && name == "data-bleed") return;
  if (name == "data-flat") {
    if (element.tag != "use") throw SourceError(element.location, "data-flat goes on a <use>");
    return;
  }
  if (name == "data-sheet") throw SourceError(element.location, "data-sheet needs data-picture");
  if (!kOfNodes.contains(name)) throw SourceError(element.location, "unknown attribute " + name);
  if (!element.has("data-node")) throw SourceError(element.location, name + " needs data-node");
}

/// Turns one file's XML into elements that know their lines.
class Reader {
 public:
  Reader(fs::path file, int depth) : file_(std::move(file)), text_(readFile(file_)), depth_(depth) {}

  Element read() {
    pugi::xml_document document;
    const auto result = document.load_buffer(text_.data(), text_.size());
    if (!result) throw SourceError(advanceTo(result.offset), std::string("bad XML: ") + result.description());
    Element root = convert(document.document_element());
    if (root.tag != "svg") throw SourceError(root.location, "the root element must be <svg>");
    return root;
  }

 private:
  Location advanceTo(std::ptrdiff_t offset) {
    offset = std::clamp(offset, offset_, std::ssize(text_));
    line_ += static_cast<int>(std::count(text_.begin() + offset_, text_.begin() + offset, '\n'));
    offset_ = offset;
    return {file_.string(), line_};
  }

  // The location is taken before the children are converted, because the line count only moves
  // forward.
  Element convert(const pugi::xml_node& node) {
    Element element{node.name(), node.value(), {}, {}, advanceTo(node.offset_debug())};
    if (element.tag == "style" || element.tag == "image") {
      throw SourceError(element.location, "<" + element.tag + "> is not supported");
    }
    for (const auto& attribute : node.attributes()) addAttribute(element, attribute);
    // A second loop, since an attribute may depend on one that is written after it.
    for (const auto& [name, value] : element.attributes) {
      if (name.starts_with("data-")) checkDataAttribute(element, name);
    }
    for (const auto& child : node.children()) element.children.push_back(convert(child));
    // Done last, so included elements follow the element's own children.
    if (element.has("data-include")) include(element);
    return element;
  }

  // Both spellings of href are stored as one, so lookups need a single name, and giving both
  // counts as a duplicate.
  static void addAttribute(Element& element, const pugi::xml_attribute& attribute) {
    std::string name = attribute.name();
    if (name == "xlink:href") name = "href";
    if (element.has(name)) throw SourceError(element.location, "bad XML: " + name + " is given twice");
    element.attributes.push_back({std::move(name), attribute.value()});
  }

  // The path is relative to the including file, not to the top one. Only the children of the
  // included root are taken over; its own attributes are dropped. The elements keep the file and
  // line they were read from.
  void include(Element& element) const {
    const fs::path file = (file_.parent_path() / element.text("data-include")).lexically_normal();
    if (!fs::is_regular_file(file)) element.reject("data-include", "the name of a neighbouring file");
    if (depth_ == kDeepestInclude) throw SourceError(element.location, file.filename().string() + " includes itself");
    Element included = Reader(file, depth_ + 1).read();
    std::ranges::move(included.children, std::back_inserter(element.children));
  }

  // Must stay declared before the text, which is read from this path during construction.
  fs::path file_;
  std::string text_;
  int depth_;
  std::ptrdiff_t offset_ = 0;
  int line_ = 1;
};

}  // namespace

// The pointer leads into the attribute list and is valid only until that list changes.
const std::string* Element::find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

std::string Element::text(std::string_view name, std::string_view fallback) const {
  const std::string* value = find(name);
  return value != nullptr ? *value : std::string(fallback);
}

// An empty result means that the attribute is absent, which point() and rect() rely on. One that
// is present but malformed, or has the wrong count of numbers, throws: three numbers where two are
// wanted are reported as "should be 2 numbers".
std::vector<double> Element::numbers(std::string_view name, size_t least, size_t most) const {
  if (!has(name)) return {};
  const auto values = parseNumbers(text(name));
  if (values && values->size() >= least && values->size() <= most) return *values;
  const std::string count = std::to_string(least) + (least == most ? "" : " to " + std::to_string(most));
  reject(name, most == 1 ? "a number" : count + " numbers");
}

double Element::number(std::string_view name, double fallback) const {
  // Taking the front is valid because the attribute is known to exist and exactly one number is
  // demanded.
  return has(name) ? numbers(name, 1, 1).front() : fallback;
}

std::optional<Point> Element::point(std::string_view name) const {
  const auto values = numbers(name, 2, 2);
  if (values.empty()) return std::nullopt;
  return Point{values[0], values[1]};
}

std::optional<Rect> Element::rect(std::string_view name) const {
  const auto values = numbers(name, 4, 4);
  if (values.empty()) return std::nullopt;
  // A width or height of zero is accepted.
  if (values[2] < 0 || values[3] < 0) reject(name, "a box whose size is not negative");
  return Rect{values[0], values[1], values[2], values[3]};
}

Matrix Element::transform() const {
  const auto matrix = parseTransform(text("transform"));
  if (!matrix) reject("transform", "a list of transforms");
  // As in SVG, the x and y of a use element act inside its transform: with scale(2) and an x of
  // 10, the art moves by 20.
  return tag == "use" ? *matrix * Matrix::translation({number("x", 0), number("y", 0)}) : *matrix;
}

// Builds messages such as data-z="top" should be a number, and always throws.
void Element::reject(std::string_view name, const std::string& expected) const {
  throw SourceError(location, std::string(name) + "=\"" + text(name) + "\" should be " + expected);
}

Element loadSvg(const fs::path& file) {
  return Reader(file, 0).read();
}

// Covers element text and values in double quotes. Single quotes pass unchanged, so the result
// must not be put between them.
std::string escapeXml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char character : text) {
    switch (character) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += character;
    }
  }
  return escaped;
}

}  // namespace assetc
