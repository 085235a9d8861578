#include "platform/desktop/Gpu.h"

#include <SDL_opengl.h>

#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

template <class Function>
Function* openGlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// Keeps the full picture down to two thirds of its size, which is how the default window shows it.
constexpr float SHARPENING_BIAS = -0.6f;

/// SDL knows nothing of mipmaps, so this speaks to OpenGL about the texture that is bound, and gives it the bitmap
/// and all its smaller copies. These are made here rather than by the driver, which in software takes several times as
/// long, and longer still the first time.
bool specifyBoundTextureWithMipmaps(const Bitmap& bitmap) {
  const auto setImage =
      openGlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
  const auto setStore = openGlFunction<void(GLenum, GLint)>("glPixelStorei");
  const auto setParameter = openGlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  if (!setImage || !setStore || !setParameter) return false;
  const auto setLevel = [&](int level, const Bitmap& image) {
    // As SDL stores ARGB8888.
    setImage(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
             image.pixels.data());
  };
  // SDL leaves its own row length behind.
  setStore(GL_UNPACK_ROW_LENGTH, 0);
  // Given anew with this filter, and first at another size, the full picture gets a store with room for the smaller
  // ones. Otherwise a driver may copy it into a larger store when they arrive, and hold both for a while.
  setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  setLevel(0, Bitmap(1, 1));
  setLevel(0, bitmap);
  int level = 0;
  Bitmap smaller;
  for (const Bitmap* larger = &bitmap; larger->width > 1 || larger->height > 1; larger = &smaller) {
    smaller = larger->halved();
    setLevel(++level, smaller);
  }
  setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(level));
  setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, SHARPENING_BIAS);
  return true;
}

bool specifyWithMipmaps(SDL_Texture* texture, const Bitmap& bitmap) {
  float width = 0;
  float height = 0;
  if (SDL_GL_BindTexture(texture, &width, &height) != 0) return false;
  // A texture that SDL had to pad to a power of two would get its padding shrunk into it.
  const bool specified = width == 1 && height == 1 && specifyBoundTextureWithMipmaps(bitmap);
  SDL_GL_UnbindTexture(texture);
  return specified;
}

SDL_BlendMode blendMode(Gpu::Blend blend) {
  const auto behind = blend == Gpu::Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Renderer* createRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) throw std::runtime_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
  return renderer;
}

}  // namespace

Mesh& Mesh::add(const engine::Transform& quad, engine::Color tint, float left, float right) {
  const engine::Color color = tint * engine::Color{tint.a, tint.a, tint.a, 255};
  for (const engine::Vec2 corner : {engine::Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    const auto [x, y] = quad(corner);
    vertices.push_back({{x, y}, {color.r, color.g, color.b, color.a}, {engine::lerp(left, right, corner.x), corner.y}});
  }
  return *this;
}

Gpu::Gpu(SDL_Window* window) : renderer(createRenderer(window), SDL_DestroyRenderer) {}

PixelSize Gpu::outputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
  return size;
}

GpuTexture Gpu::upload(const Bitmap& bitmap, bool withMipmaps) {
  SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width, bitmap.height);
  if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  if (!withMipmaps || !specifyWithMipmaps(texture, bitmap)) {
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.bytesPerRow());
  }
  // A renderer takes its textures with it, and a node in a static variable may hold one for longer.
  return {texture, [owner = std::weak_ptr(renderer)](SDL_Texture* unused) {
            if (!owner.expired()) SDL_DestroyTexture(unused);
          }};
}

void Gpu::addMipmaps(const GpuTexture& texture, const Bitmap& bitmap) {
  specifyWithMipmaps(texture.get(), bitmap);
}

bool Gpu::showsMipmaps(float texelsPerPixel) {
  return std::log2(texelsPerPixel) > -SHARPENING_BIAS;
}

void Gpu::finish() {
  SDL_RenderFlush(renderer.get());
  if (const auto finishDrawing = openGlFunction<void()>("glFinish")) finishDrawing();
}

void Gpu::beginFrame(const engine::Rect& area, engine::Color bars) {
  const SDL_Rect clip{static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                      static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
  SDL_SetRenderDrawColor(renderer.get(), bars.r, bars.g, bars.b, bars.a);
  SDL_RenderClear(renderer.get());
  SDL_RenderSetClipRect(renderer.get(), &clip);
  draw(Mesh().add(engine::Transform::onto(area), engine::Color::BLACK), nullptr);
}

void Gpu::draw(const Mesh& mesh, const GpuTexture& texture, Blend blend) {
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), blendMode(blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer.get(), blendMode(blend));
  }
  SDL_RenderGeometry(renderer.get(), texture.get(), mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                     nullptr, 0);
}

}  // namespace platform
