#pragma once

#include "core/Singleton.h"

/// Loads the sprite sheets that the saved progress and location need ahead of their use.
class TextureManager : public Singleton<TextureManager> {
 public:
  TextureManager() { loadResource(); }

  void loadResource();
  int getLoadCount() const { return loadCount; }

 private:
  void didLoadResource();

  int loadCount = 0;
};
