#pragma once

#include <set>

#include "engine/DrawList.h"
#include "platform/common/Fonts.h"
#include "platform/desktop/FrameCache.h"
#include "platform/desktop/Gpu.h"

namespace platform {

/// Turns a draw list into textured quads. Text and pen strokes are rasterised at the window's own pixel density.
class Renderer {
 public:
  Renderer(SDL_Window* window, VisibleFrame frame, engine::FileSystem& files, Fonts& fonts)
      : gpu(window), frame(frame), files(files), fonts(fonts) {}

  void prepare(const engine::Texture& texture) { decoded(texture); }
  void render(const engine::DrawList& list);
  void present() { gpu.present(); }
  /// Those that rendering the list would have to decode first.
  std::set<const engine::Texture*> undecodedTextures(const engine::DrawList& list) const;

 private:
  struct DecodedTexture;

  /// A texture and the pixels it covers, counted from the origin of what it shows.
  struct Stamp {
    GpuTexture texture;
    engine::Rect area;
  };

  void draw(const engine::DrawFill& fill);
  void draw(const engine::DrawPicture& picture);
  void draw(const engine::DrawText& text);
  void draw(const engine::DrawSegments& drawing);
  void draw(const engine::DrawMovie& movie);

  bool isInSight(const engine::DrawPicture& picture) const;
  void decodeInParallel(const std::set<const engine::Texture*>& textures);
  DecodedTexture& decoded(const engine::Texture& texture);
  GpuTexture textureOf(const engine::Picture& picture);
  Stamp rasterise(const engine::DrawText& text);
  Stamp rasteriseDot(float radius);

  Gpu gpu;
  VisibleFrame frame;
  engine::FileSystem& files;
  Fonts& fonts;
  engine::Transform toPixels;
  FrameCache<engine::DrawText, Stamp> lines;
  FrameCache<float, Stamp> dots;
  FrameCache<engine::DrawMovie, Stamp> moviePictures;
};

}  // namespace platform
