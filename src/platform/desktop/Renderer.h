#pragma once

#include <set>

#include "engine/DrawList.h"
#include "platform/common/Fonts.h"
#include "platform/desktop/FrameCache.h"
#include "platform/desktop/Gpu.h"

namespace platform {

/// Turns a draw list into textured quads. Text and pen strokes are rasterised at the window's own pixel density.
///
/// Pictures stay on the graphics card while anything holds them, unless they take more than `picturesBudget` bytes
/// together: then those that went longest unseen give theirs up, and are decoded again if they come back.
class Renderer {
 public:
  /// Some views and the hub beneath them, with room to turn.
  static constexpr std::size_t PICTURES_BUDGET = 128 << 20;

  Renderer(SDL_Window* window, VisibleFrame frame, engine::FileSystem& files, Fonts& fonts,
           std::size_t picturesBudget = PICTURES_BUDGET)
      : gpu(window), frame(frame), files(files), fonts(fonts), picturesBudget(picturesBudget) {}

  void prepare(const engine::Texture& texture) {
    if (!texture.decoded) decoded(texture);
  }
  void render(const engine::DrawList& list);
  void present() { gpu.present(); }
  /// Those that rendering the list would have to decode first.
  std::set<const engine::Texture*> undecodedTextures(const engine::DrawList& list) const;
  /// What the pictures take on the graphics card and in memory.
  std::size_t pictureBytes() const;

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
  /// Whether it needs mipmaps to be drawn at that size.
  bool isShrunk(const engine::DrawPicture& picture, const DecodedTexture& texture,
                const engine::Transform& pixels) const;
  bool needsDecoding(const engine::DrawPicture& picture, const engine::Transform& pixels) const;
  void decodeInParallel(const std::set<const engine::Texture*>& textures);
  DecodedTexture& decoded(const engine::Texture& texture);
  /// Keeps it from being given up in this frame. It must be decoded.
  void markDrawn(const std::shared_ptr<const engine::Texture>& texture);
  GpuTexture textureOf(const engine::DrawPicture& picture);
  void keepWithinBudget();
  Stamp rasterise(const engine::DrawText& text);
  Stamp rasteriseDot(float radius);

  Gpu gpu;
  VisibleFrame frame;
  engine::FileSystem& files;
  Fonts& fonts;
  const std::size_t picturesBudget;
  engine::Transform toPixels;
  /// Counts the frames rendered, so that pictures can tell how long ago they were last drawn.
  std::uint64_t frameNumber = 0;
  /// Those with anything on the graphics card, which may have been freed since.
  std::vector<std::weak_ptr<const engine::Texture>> residents;
  bool uploaded = false;
  FrameCache<engine::DrawText, Stamp> lines;
  FrameCache<float, Stamp> dots;
  FrameCache<engine::DrawMovie, Stamp> moviePictures;
};

}  // namespace platform
