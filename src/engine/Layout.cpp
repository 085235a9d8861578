/*
 * Turns the lines of a layout file into a tree of nodes. `loadLayout` checks the first and last
 * line, then passes each line between them to `addLine`, which finds the parent by depth, creates
 * the node, applies its fields and adds it. The list of ancestors carries the state from one line
 * to the next, so lines must come parent first. A line that cannot be placed or has an unknown
 * kind fails the whole file.
 */
#include "engine/Layout.h"

#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Stage.h"
#include "engine/Text.h"

namespace engine {
namespace {

void applyGeometry(Node& node, const Fields& fields) {
  const Vec2 size = fields.pair("size");
  const Vec2 scale = fields.pair("scale", {1, 1});
  node.setPosition(fields.pair("position")).setSize({size.x, size.y}).setAnchor(fields.pair("anchor", {0.5f, 0.5f}));
  node.setScale(scale.x, scale.y).setRotation(fields.number("rotation"));
  node.setName(fields.text("name")).setTag(fields.integer("tag", -1)).setLocalZ(fields.integer("z"));
  node.setVisible(!fields.flag("hidden")).setOpacity(fields.integer("opacity", 255));
  // A node without the field keeps the touch setting that its kind starts with.
  node.setTouchEnabled(fields.flag("touch", node.isTouchEnabled()));
}

void applyPicture(Image& image, const Fields& fields) {
  if (fields.has("ink")) {
    image.setInk(fields.text("picture"), fields.rect("ink"));
  } else {
    image.setPicture(fields.text("picture"));
  }
}

// The casts rely on both enums running from 0 to 2. Any other word, or none, gives the middle
// value.
template <typename Alignment>
Alignment alignmentOf(const std::string& word) {
  if (word == "left" || word == "top") return static_cast<Alignment>(0);
  return static_cast<Alignment>(word == "right" || word == "bottom" ? 2 : 1);
}

void applyText(Label& label, const Fields& fields) {
  label.setAlignment(alignmentOf<Label::Align>(fields.text("align")),
                     alignmentOf<Label::VerticalAlign>(fields.text("valign")));
  label.setOutline(fields.color("outline"), fields.number("outline")).setColor(fields.color("color"));
  label.setFontSize(fields.number("fontSize", label.fontSize())).setText(fields.text("text"));
}

Ptr<Node> createNode(const std::string& kind, const Fields& fields) {
  // Made without `Image::create`, so the size from the file is not replaced by the picture's. With
  // no picture name, the image draws nothing.
  if (kind == "image" || kind == "group") return std::make_shared<Image>();
  if (kind == "button") return std::make_shared<Button>();
  if (kind == "text") return std::make_shared<Label>();
  if (kind == "edit") return std::make_shared<EditBox>();
  if (kind == "particles") return Particles::create(fields.text("particles"));
  return nullptr;
}

// Geometry goes first, because a label takes the node's size as its box. The casts go by actual
// type, so a node gets the fields of each type that it is.
void apply(Node& node, const Fields& fields) {
  applyGeometry(node, fields);
  if (auto* image = dynamic_cast<Image*>(&node)) applyPicture(*image, fields);
  if (auto* label = dynamic_cast<Label*>(&node)) applyText(label->setBox(node.size()), fields);
  if (auto* box = dynamic_cast<EditBox*>(&node)) applyText(box->style(), fields);
  if (auto* button = dynamic_cast<Button*>(&node); button && (fields.has("text") || fields.has("fontSize"))) {
    applyText(button->title(), fields);
  }
}

/// Adds the node of one line. `ancestors` holds the last node of each depth, the root first.
bool addLine(const std::string& file, const std::string& line, std::vector<Node*>& ancestors) {
  // Cuts the list back until its last entry has the depth in the first column. With root, A and B
  // in it, depth 1 drops B and makes A the parent; depth 0 leaves only the root. A depth that
  // matches no entry empties the list, and the line is refused.
  const auto columns = split(line, "\t");
  while (!ancestors.empty() && std::to_string(ancestors.size() - 1) != columns[0]) ancestors.pop_back();
  if (ancestors.empty() || columns.size() < 2) return false;
  const Fields fields = Fields::fromLine(file, line);
  const Ptr<Node> node = createNode(columns[1], fields);
  if (!node) return false;
  apply(*node, fields);
  // The plain pointer stays valid because the tree under the root owns the node.
  ancestors.push_back(&ancestors.back()->add(node));
  return true;
}

}  // namespace

Ptr<Node> loadLayout(const std::string& file) {
  const auto damaged = [&file] { return AssetError("the layout \"" + file + "\" is damaged"); };
  auto lines = split(assets().read(file), "\n");
  // A line break at the end of the file leaves an empty last piece.
  if (lines.back().empty()) lines.pop_back();
  // The closing "end" shows that the file was not cut short. The two marker lines alone give a
  // bare root.
  if (lines.size() < 2 || lines.front() != "layout 1" || lines.back() != "end") throw damaged();

  auto root = std::make_shared<Node>();
  root->setName(file).setSize(Stage::SIZE);
  std::vector<Node*> ancestors{root.get()};
  for (std::size_t index = 1; index + 1 < lines.size(); ++index) {
    if (!addLine(file, lines[index], ancestors)) throw damaged();
  }
  return root;
}

}  // namespace engine
