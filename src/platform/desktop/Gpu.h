#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "platform/common/Bitmap.h"
#include "platform/common/Screen.h"

namespace platform {

using GpuTexture = std::shared_ptr<SDL_Texture>;

/// Quads that share a texture.
class Mesh {
 public:
  /// `quad` maps the unit square onto pixels. Its y axis runs down the texture, and its x axis from `left` to `right`.
  Mesh& add(const engine::Transform& quad, engine::Color tint, float left = 0, float right = 1);

  std::vector<SDL_Vertex> vertices;
};

/// A window's graphics card. All colours on it are multiplied by their alpha, so filtering leaves no fringes.
class Gpu {
 public:
  enum class Blend { Over, Add };

  explicit Gpu(SDL_Window* window);

  PixelSize outputSize() const;
  /// Down to about two thirds of its size, a texture looks the same without mipmaps, which take a third as much memory
  /// again and most of the time of an upload.
  GpuTexture upload(const Bitmap& bitmap, bool withMipmaps = false);
  /// For a texture that was made from this bitmap without them.
  void addMipmaps(const GpuTexture& texture, const Bitmap& bitmap);
  /// Whether a texture drawn with this many of its pixels to one pixel of the screen looks any different with mipmaps.
  static bool showsMipmaps(float texelsPerPixel);

  /// Paints `area` black and the rest in the bars' colour, and confines drawing to `area`.
  void beginFrame(const engine::Rect& area, engine::Color bars);
  /// Without a texture, the quads are filled with their tint.
  void draw(const Mesh& mesh, const GpuTexture& texture, Blend blend = Blend::Over);
  void present() { SDL_RenderPresent(renderer.get()); }
  /// Waits until the card has drawn everything it was given. A software driver frees the store of a destroyed texture
  /// only once no frame in flight reads it, so this is how memory that was given up is really free.
  void finish();

 private:
  std::shared_ptr<SDL_Renderer> renderer;
};

}  // namespace platform
