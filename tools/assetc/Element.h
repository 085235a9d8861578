#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assetc/Files.h"
#include "assetc/Geometry.h"

namespace assetc {

/// A place in a source file.
struct Location {
  std::string file;
  int line = 1;

  std::string text() const { return file + ":" + std::to_string(line); }
  bool operator==(const Location&) const = default;
};

/// A mistake in a source, worded as a compiler would: "file:line: message".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Location& location, const std::string& message)
      : std::runtime_error(location.text() + ": " + message) {}
};

struct Attribute {
  std::string name;
  std::string value;
};

/// An SVG element, or a run of characters when it has no tag. Its accessors throw on a malformed value.
struct Element {
  std::string tag;
  std::string characters;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  Location location;

  const std::string* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  std::string text(std::string_view name, std::string_view fallback = "") const;
  /// From `least` to `most` numbers, or none when the attribute is absent.
  std::vector<double> numbers(std::string_view name, size_t least, size_t most) const;
  double number(std::string_view name, double fallback) const;
  std::optional<Point> point(std::string_view name) const;
  std::optional<Rect> rect(std::string_view name) const;
  /// From its own coordinates to its parent's, with the `x` and `y` of a `<use>`.
  Matrix transform() const;

  [[noreturn]] void reject(std::string_view name, const std::string& expected) const;
};

/// Reads an SVG file with its includes inserted, and checks the names of its `data-` attributes.
Element loadSvg(const fs::path& file);

std::string escapeXml(std::string_view text);

}  // namespace assetc
