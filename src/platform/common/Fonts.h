#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Platform.h"

using cairo_t = struct _cairo;

namespace platform {

/// Measures and traces text. Nothing is fitted to a pixel grid, so a line is equally wide at every density.
/// Every call throws `AssetError` for a missing or damaged font.
class Fonts {
 public:
  explicit Fonts(engine::FileSystem& files);
  ~Fonts();

  float width(const engine::Font& font, const std::string& text);
  /// `character` is one UTF-8 sequence.
  bool hasGlyph(const std::string& path, const std::string& character);
  /// Adds the letters' outlines to the path, along the x axis from the origin, with y pointing up.
  void trace(cairo_t* cairo, const engine::Font& font, const std::string& text);

 private:
  class Face;

  Face& face(const std::string& path);

  engine::FileSystem& files;
  std::map<std::string, std::unique_ptr<Face>> faces;
};

}  // namespace platform
