#pragma once

#include <memory>
#include <vector>

#include "assetc/Drawing.h"

namespace assetc {

/// What an element inherits from the containers around it.
struct Context {
  /// A container that has attributes to hand on.
  struct Layer {
    Markup style;
    Matrix toSource;
  };

  std::vector<std::shared_ptr<const Layer>> layers;
  Matrix toSource;

  /// The context of what `container` holds.
  Context inside(const Element& container) const;
};

/// Gathers elements from anywhere in a source into one body that looks as they do there.
class Ink {
 public:
  explicit Ink(Point origin) : origin_(origin) {}

  void add(const Element& element, const Context& context);
  bool empty() const { return markup_.text.empty(); }
  /// Ends the drawing, to be kept within `window`, and starts an empty one.
  Drawing take(const Definitions& definitions, const Rect& window, const Location& location);

 private:
  struct OpenLayer {
    std::shared_ptr<const Context::Layer> layer;
    /// The coordinates in force inside it.
    Matrix toSource;
  };

  void open(const std::shared_ptr<const Context::Layer>& layer);
  void closeDownTo(size_t count);
  Matrix currentToSource() const;
  std::string transformInto(const Matrix& toSource) const;

  Point origin_;
  Markup markup_;
  std::vector<OpenLayer> open_;
};

}  // namespace assetc
