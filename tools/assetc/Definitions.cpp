/*
 * Keeps track of which element each id stands for, and works out which definitions a piece of
 * markup needs. A file's ids are taken in first, with the markup and digest of each element;
 * lookups then try these and fall back on the kit's. The elements themselves are only pointed to.
 */
#include "assetc/Definitions.h"

namespace assetc {

// Every id is stored before anything is thrown, and only the first clash in document order is
// reported.
void Definitions::addAll(const Element& root) {
  std::vector<const Element*> repeated;
  collect(root, repeated);
  if (repeated.empty()) return;
  const std::string id = repeated.front()->text("id");
  throw SourceError(repeated.front()->location,
                    "#" + id + " is already defined at " + byId_.at(id).element->location.text());
}

void Definitions::collect(const Element& element, std::vector<const Element*>& repeated) {
  if (const std::string* id = element.find("id")) {
    Markup markup;
    markup.addWithId(element);
    const std::string digest = digestOf(markup.text);
    // The first definition is kept. Comparing digests as well as places catches two different
    // elements with one id on the same line.
    const Definition& first = byId_.try_emplace(*id, Definition{&element, std::move(markup), digest}).first->second;
    // A file that is included twice brings the very same definition again.
    if (first.element->location != element.location || first.digest != digest) repeated.push_back(&element);
  }
  for (const Element& child : element.children) collect(child, repeated);
}

const Definition& Definitions::resolve(const Reference& reference) const {
  // A source's own id hides the same id in the kit. The kit has no kit behind it, so an unknown id
  // ends at the throw.
  if (const auto own = byId_.find(reference.id); own != byId_.end()) return own->second;
  if (kit_ != nullptr) return kit_->resolve(reference);
  throw SourceError(reference.user->location, "nothing has the id #" + reference.id);
}

const Element& Definitions::targetOf(const Element& use) const {
  const std::string href = use.text("href");
  if (!href.starts_with('#')) use.reject("href", "an #id");
  return *resolve({href.substr(1), &use}).element;
}

std::vector<const Definition*> Definitions::reachedFrom(const Markup& markup) const {
  // Sorting by id gives a fixed order, which Drawing::key relies on when it joins the digests.
  std::map<std::string_view, const Definition*> reached;
  reach(markup, reached);
  std::vector<const Definition*> definitions;
  definitions.reserve(reached.size());
  for (const auto& [id, definition] : reached) definitions.push_back(definition);
  return definitions;
}

void Definitions::reach(const Markup& markup, std::map<std::string_view, const Definition*>& reached) const {
  for (const Reference& reference : markup.references) {
    if (reached.contains(reference.id)) continue;
    const Definition& definition = resolve(reference);
    // Entered before going deeper, so definitions that refer to each other in a circle do not
    // recurse for ever.
    reached[reference.id] = &definition;
    reach(definition.markup, reached);
  }
}

}  // namespace assetc
