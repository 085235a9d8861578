#pragma once

#include <string>
#include <vector>

#include "assetc/Node.h"
#include "assetc/PictureStore.h"

namespace assetc {

/// A picture that the game loads by name.
struct NamedPicture {
  std::string name;
  /// Empty for a file of its own.
  std::string sheet;
  Picture picture;
  Location location;
};

/// A compiled layout and the pictures that it brings.
struct Layout {
  std::string text;
  std::vector<Picture> pictures;
  std::vector<NamedPicture> namedPictures;
};

/// The drawing to render first for a node: a named picture with a stated box is drawn at once to fill it.
std::optional<Drawing> firstDrawingOf(const Node& node);

NamedPicture compileNamedPicture(const Node& node, PictureStore& store);
Layout compileLayout(const Node& root, PictureStore& store);

}  // namespace assetc
