#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "assetc/Markup.h"

namespace assetc {

/// Something that can be named by id, ready to be pasted into a picture's `<defs>`.
struct Definition {
  const Element* element = nullptr;
  Markup markup;
  std::string digest;
};

/// The ids of the kit, or of one source in front of the kit's. The elements must outlive it.
class Definitions {
 public:
  explicit Definitions(const Definitions* kit = nullptr) : kit_(kit) {}

  /// Takes in every id of a file, then throws if one of them was already taken.
  void addAll(const Element& root);

  const Definition& resolve(const Reference& reference) const;
  /// The element that a `<use>` shows.
  const Element& targetOf(const Element& use) const;
  /// All that the markup needs, directly or not, in the order of their ids.
  std::vector<const Definition*> reachedFrom(const Markup& markup) const;

 private:
  void collect(const Element& element, std::vector<const Element*>& repeated);
  void reach(const Markup& markup, std::map<std::string_view, const Definition*>& reached) const;

  const Definitions* kit_;
  std::unordered_map<std::string, Definition> byId_;
};

}  // namespace assetc
