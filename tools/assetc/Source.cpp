/*
 * Turns a loaded SVG into a tree of nodes that own the ink drawn in them. The constructor gathers
 * the named pictures, stops if nothing holds a node, and otherwise walks the children with the
 * root open. `visit` opens a node at `data-node`, while `visitContent` either goes deeper or adds
 * an element to its owner's ink. Ink is flushed into a drawing when a child node begins and when
 * its owner ends, so the tree keeps the order of painting. `holdsNodes` steers the walk and
 * remembers its answers by element address.
 */
#include "assetc/Source.h"

#include <algorithm>
#include <set>

namespace assetc {
namespace {

void addLetterbox(Node& facing) {
  for (const std::string name : {"obj_top", "object_top", "object_bottom", "object_right"}) {
    // A band that the source draws itself is kept as it is; a missing one is added as a hidden
    // node without a drawing.
    if (std::ranges::count(facing.children, name, &Node::name) > 0) continue;
    Node& band = facing.children.emplace_back();
    band.name = name;
    band.hidden = true;
  }
}

// A flat <use> draws what it names, nodes and all, as plain ink: a room shows a lock's plate without its buttons.
bool expandsNodes(const Element& element) {
  return element.tag == "use" && !element.has("data-flat");
}

}  // namespace

bool holdsNamedPicture(const Element& element) {
  return element.has("data-picture") || std::ranges::any_of(element.children, holdsNamedPicture);
}

bool isGraphic(const Element& element) {
  static const std::set<std::string_view> kTags = {"g",    "use",      "path",    "rect", "circle", "ellipse",
                                                   "line", "polyline", "polygon", "text", "svg"};
  return kTags.contains(element.tag);
}

Source::Source(const fs::path& file, const Definitions& kit) : svg_(loadSvg(file)), definitions_(&kit) {
  definitions_.addAll(svg_);
  const Context context = Context().inside(svg_);
  for (const Element& child : svg_.children) collectNamedPictures(child, context, true);
  hasLayout_ = holdsNodes(svg_);
  if (!hasLayout_) return;
  OpenNode root{readRoot(svg_), Ink({})};
  for (const Element& child : svg_.children) visit(child, context, root);
  flushInk(root);
  root_ = std::move(root.node);
}

void Source::visit(const Element& element, const Context& context, OpenNode& parent) {
  if (!isGraphic(element)) return;
  if (!element.has("data-node")) {
    visitContent(element, context, parent);
    return;
  }
  // What the parent has drawn so far must become a drawing before this node joins its children, or
  // it would end up after the node instead of before it.
  flushInk(parent);
  const Matrix toSource = context.toSource * element.transform();
  OpenNode open{readNode(element, toSource), Ink(toSource.origin())};
  visitContent(element, context, open);
  flushInk(open);
  // The flush gives no drawing to a node without ink of its own. One that has a picture name needs
  // a drawing to export, so it takes one all the same.
  if (!open.node.pictureName.empty() && !open.node.drawing) {
    open.node.drawing = open.ink.take(definitions_, open.node.window, element.location);
  }
  if (open.node.facing) addLetterbox(open.node);
  parent.node.children.push_back(std::move(open.node));
}

void Source::visitContent(const Element& element, const Context& context, OpenNode& owner) {
  const auto holds = [this](const Element& inner) { return holdsNodes(inner); };
  // The target is visited in place of the `<use>`, within its context, so nodes in a reused group
  // join the owner's tree.
  if (expandsNodes(element) && holds(definitions_.targetOf(element))) {
    visit(definitions_.targetOf(element), context.inside(element), owner);
  } else if (element.tag == "g" && (element.has("data-node") || holds(element))) {
    const Context inner = context.inside(element);
    for (const Element& child : element.children) visit(child, inner, owner);
  } else if (std::ranges::any_of(element.children, holds)) {
    throw SourceError(element.location, "<" + element.tag + "> cannot hold nodes; use <g>");
  } else {
    // An element that holds no nodes goes in whole, with all its descendants. A flat `<use>` comes
    // here too.
    owner.ink.add(element, context);
  }
}

void Source::flushInk(OpenNode& open) const {
  if (open.ink.empty()) return;
  Node& node = open.node;
  Drawing drawing = open.ink.take(definitions_, node.window, node.location);
  // Only ink from before the first child can be the node's own drawing. In an image that holds a
  // path, a node and a path, the first path becomes its drawing and the second an unnamed child
  // after the node.
  if (node.showsPicture() && node.children.empty()) {
    node.drawing = std::move(drawing);
    return;
  }
  Node loose;
  loose.cropped = node.cropped;
  loose.drawing = std::move(drawing);
  const bool behindText = node.children.empty() && (node.kind == "text" || node.kind == "edit");
  if (behindText) loose.z = -1;
  node.children.push_back(std::move(loose));
}

// `drawn` tells whether the walk over nodes can come by here; below `<defs>` it turns false. A
// drawn node's picture is left out, since the node itself carries it, but the same element in
// `<defs>` is listed.
void Source::collectNamedPictures(const Element& element, const Context& context, bool drawn) {
  if (!holdsNamedPicture(element)) return;
  if (element.has("data-picture") && !(drawn && element.has("data-node"))) {
    const Matrix toSource = context.toSource * element.transform();
    Node picture = readNamedPicture(element, toSource);
    Ink ink(toSource.origin());
    ink.add(element, context);
    picture.drawing = ink.take(definitions_, picture.window, element.location);
    namedPictures_.push_back(std::move(picture));
  }
  const Context inner = context.inside(element);
  for (const Element& child : element.children) collectNamedPictures(child, inner, drawn && isGraphic(element));
}

bool Source::holdsNodes(const Element& element) {
  if (!isGraphic(element)) return false;
  // A childless element is answered at once and not remembered. A `<use>` goes on even without
  // children, because its target may hold nodes.
  if (element.tag != "use" && element.children.empty()) return element.has("data-node");
  // The entry is made without a value before the search goes deeper. Meeting it again while it is
  // still empty means that the element leads back to itself, and the throw ends what would be
  // endless recursion.
  if (const auto [known, isNew] = holdsNodes_.try_emplace(&element); !isNew) {
    const std::optional<bool> answer = known->second;
    if (!answer) throw SourceError(element.location, "this element uses itself");
    return *answer;
  }
  bool holds = expandsNodes(element) && holdsNodes(definitions_.targetOf(element));
  // The call stands left of `||` so that every child is searched even after a hit; a loop in a
  // later child is then still noticed.
  for (const Element& child : element.children) holds = holdsNodes(child) || holds;
  holds = holds || element.has("data-node");
  // Looked up anew, since the searches below may have added entries and made the earlier iterator
  // invalid.
  holdsNodes_[&element] = holds;
  return holds;
}

}  // namespace assetc
