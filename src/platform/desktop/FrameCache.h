#pragma once

#include <algorithm>
#include <vector>

namespace platform {

/// Keeps a value for as long as every frame that is drawn asks for it. It is meant for a few dozen entries.
template <class Key, class Value>
class FrameCache {
 public:
  template <class Make>
  Value get(const Key& key, Make make) {
    auto entry = std::ranges::find(entries, key, &Entry::key);
    if (entry == entries.end()) entry = entries.insert(entry, {key, make()});
    entry->used = true;
    return entry->value;
  }

  void endFrame() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.used; });
    for (Entry& entry : entries) entry.used = false;
  }

 private:
  struct Entry {
    Key key;
    Value value;
    bool used = false;
  };

  std::vector<Entry> entries;
};

}  // namespace platform
