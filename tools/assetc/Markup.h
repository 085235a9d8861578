#pragma once

#include <string>
#include <vector>

#include "assetc/Element.h"

namespace assetc {

/// An id named by `href` or `url()`, and the element that names it.
struct Reference {
  std::string id;
  const Element* user = nullptr;
};

/// SVG text for the renderer, with the ids it needs. Layout attributes and ids are left out, so that equal art is
/// equal text.
struct Markup {
  std::string text;
  std::vector<Reference> references;

  void add(const Element& element);
  void addWithId(const Element& element);
  /// Adds the element as if it stood at its own origin.
  void addUntransformed(const Element& element);
  void append(const Markup& other);

  /// The attributes that a group, a `<use>` or the root hands on to what it holds, apart from its transform.
  static Markup styleOf(const Element& container);
};

}  // namespace assetc
