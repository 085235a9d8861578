#pragma once

#include <unordered_map>
#include <vector>

#include "assetc/Ink.h"
#include "assetc/Node.h"

namespace assetc {

/// One SVG file, taken apart into a tree of nodes with their drawings, and its named pictures.
class Source {
 public:
  Source(const fs::path& file, const Definitions& kit);
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  const Node& root() const { return root_; }
  bool hasLayout() const { return hasLayout_; }
  /// The named pictures that are not a node's own.
  const std::vector<Node>& namedPictures() const { return namedPictures_; }

 private:
  /// A node whose ink and children are being gathered.
  struct OpenNode {
    Node node;
    Ink ink;
  };

  void visit(const Element& element, const Context& context, OpenNode& parent);
  void visitContent(const Element& element, const Context& context, OpenNode& owner);
  void flushInk(OpenNode& open) const;
  void collectNamedPictures(const Element& element, const Context& context, bool drawn);
  bool holdsNodes(const Element& element);

  Element svg_;
  Definitions definitions_;
  /// No value while an element is being searched, which is how a loop of `<use>` is noticed.
  std::unordered_map<const Element*, std::optional<bool>> holdsNodes_;
  Node root_;
  bool hasLayout_ = false;
  std::vector<Node> namedPictures_;
};

bool holdsNamedPicture(const Element& element);
/// Whether the element paints where it stands, unlike `<defs>`, a gradient or a title.
bool isGraphic(const Element& element);

}  // namespace assetc
