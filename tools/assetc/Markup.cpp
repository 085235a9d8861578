/*
 * Writes elements back as SVG text and collects the ids they refer to along the way. The adding
 * methods differ only in what they omit from the top element, while its children go through add()
 * and so lose their ids but keep their transforms. Each reference points at the element that made
 * it, so the element tree must outlive the markup and stay in place.
 */
#include "assetc/Markup.h"

#include <algorithm>

namespace assetc {
namespace {

using Names = std::initializer_list<std::string_view>;

void addReferences(Markup& markup, const Element& element, const Attribute& attribute) {
  const std::string& value = attribute.value;
  if (attribute.name == "href") {
    if (!value.starts_with('#')) element.reject("href", "an #id");
    markup.references.push_back({value.substr(1), &element});
  }
  // One value can hold several references, as a style attribute may, so the search goes on after
  // each.
  for (size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at + 1)) {
    const size_t hash = value.find('#', at);
    const size_t end = value.find_first_of(")'\" ", hash);
    // A missing "#" leaves `hash` at npos, which makes `end` npos as well, so one test covers both
    // mistakes. For "url(#a)", `hash` is 4 and `end` is 6, giving "a".
    if (end == std::string::npos) element.reject(attribute.name, "url(#id)");
    markup.references.push_back({value.substr(hash + 1, end - hash - 1), &element});
  }
}

void addAttributes(Markup& markup, const Element& element, Names omitted) {
  for (const Attribute& attribute : element.attributes) {
    const std::string& name = attribute.name;
    if (name.starts_with("data-") || name.starts_with("xmlns") || std::ranges::count(omitted, name) > 0) continue;
    markup.text += ' ' + name + "=\"" + escapeXml(attribute.value) + '"';
    addReferences(markup, element, attribute);
  }
}

void addElement(Markup& markup, const Element& element, Names omitted) {
  if (element.tag.empty()) {
    markup.text += escapeXml(element.characters);
    return;
  }
  markup.text += '<' + element.tag;
  addAttributes(markup, element, omitted);
  markup.text += '>';
  for (const Element& child : element.children) {
    if (child.tag != "defs") markup.add(child);
  }
  markup.text += "</" + element.tag + '>';
}

}  // namespace

void Markup::add(const Element& element) {
  addElement(*this, element, {"id"});
}

void Markup::addWithId(const Element& element) {
  addElement(*this, element, {});
}

void Markup::addUntransformed(const Element& element) {
  if (element.tag == "use") {
    // The x and y of a use are part of its transform and would move it twice if kept. On other
    // tags they are geometry and stay.
    addElement(*this, element, {"id", "transform", "x", "y"});
  } else {
    addElement(*this, element, {"id", "transform"});
  }
}

void Markup::append(const Markup& other) {
  text += other.text;
  references.insert(references.end(), other.references.begin(), other.references.end());
}

Markup Markup::styleOf(const Element& container) {
  Markup style;
  addAttributes(style, container, {"id", "transform", "href", "x", "y", "width", "height", "viewBox", "version"});
  return style;
}

}  // namespace assetc
