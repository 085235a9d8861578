#include "platform/desktop/Renderer.h"

#include <array>
#include <cmath>
#include <future>
#include <map>
#include <span>
#include <utility>

#include "platform/common/Canvas.h"
#include "platform/desktop/System.h"
#include "platform/desktop/VideoMovie.h"

namespace platform {
namespace {

using namespace engine;

constexpr Color BARS{16, 16, 36};
/// The unit square upside down: a quad's y points up, and a texture's down.
constexpr Transform FLIP{{1, 0}, {0, -1}, {0, 1}};
/// What a stamp would cover beyond this many pixels from its origin is left out.
constexpr float LONGEST_REACH = 4000;

std::array<float, 4> keyOf(const Rect& frame) {
  return {frame.origin.x, frame.origin.y, frame.size.width, frame.size.height};
}

Rect wholePixelsAround(const Rect& rect) {
  const auto before = [](float edge) { return std::clamp(std::floor(edge) - 1, -LONGEST_REACH, -1.f); };
  const auto after = [](float edge) { return std::clamp(std::ceil(edge) + 1, 1.f, LONGEST_REACH); };
  const Vec2 origin{before(rect.origin.x), before(rect.origin.y)};
  return {origin, {after(rect.right()) - origin.x, after(rect.top()) - origin.y}};
}

template <class Paint>
Bitmap paintArea(const Rect& area, Paint paint) {
  Bitmap bitmap(static_cast<int>(area.size.width), static_cast<int>(area.size.height));
  Canvas canvas(bitmap, Transform{.origin = -area.origin});
  paint(canvas);
  return bitmap;
}

/// The text without its place and its opacity, so that moving or fading it needs no new texture.
DrawText shapeOf(DrawText text, const Transform& space) {
  text.space = {space.xAxis, space.yAxis, {}};
  text.outlineColor = text.outlineColor.withAlpha(std::min(255, text.outlineColor.a * 255 / text.color.a));
  text.color.a = 255;
  return text;
}

/// The two halves of a dot, `reach` from its middle to its texture's edge, and its middle column drawn out between
/// them.
void addStroke(Mesh& mesh, Vec2 from, Vec2 to, float reach, Color color) {
  const float length = (to - from).length();
  const Vec2 along = length > 0 ? (to - from) * (reach / length) : Vec2{reach, 0};
  const Vec2 across{-along.y, along.x};
  mesh.add({along, across * 2, from - along - across}, color, 0, 0.5f);
  mesh.add({to - from, across * 2, from - across}, color, 0.5f, 0.5f);
  mesh.add({along, across * 2, to - across}, color, 0.5f, 1);
}

}  // namespace

/// Each frame of a sprite sheet gets a texture of its own, so that no neighbour bleeds into it at any size.
struct Renderer::DecodedTexture {
  struct Part {
    GpuTexture texture;
    /// Added when it is first drawn small enough to need them.
    bool hasMipmaps = false;
    std::size_t bytes = 0;
  };

  /// A sheet keeps it, as its frames are cut out when they are first drawn. A whole picture drops it once on the
  /// graphics card, and decodes it again should it later be drawn small enough to need mipmaps.
  Bitmap bitmap;
  /// In pixels, for when the bitmap is gone.
  Size size;
  std::map<std::array<float, 4>, Part> parts;
  std::uint64_t lastDrawn = 0;
  bool isResident = false;

  std::size_t bytes() const {
    std::size_t sum = bitmap.pixels.size() * sizeof(std::uint32_t);
    for (const auto& [frame, part] : parts) sum += part.bytes;
    return sum;
  }
};

void Renderer::render(const DrawList& list) {
  const std::set<const Texture*> undecoded = undecodedTextures(list);
  decodeInParallel(undecoded);
  ++frameNumber;
  for (const DrawCommand& command : list) {
    const auto* drawn = std::get_if<DrawPicture>(&command);
    if (drawn && isInSight(*drawn)) markDrawn(drawn->picture.texture);
  }
  // Room is made before the new pictures go onto the graphics card rather than after, so that old and new never add up.
  if (!undecoded.empty()) {
    keepWithinBudget();
    // Decoding leaves free pages in the heap of each thread that took part.
    returnFreeMemory();
  }
  const PixelSize output = gpu.outputSize();
  toPixels = frame.toPixels(output);
  gpu.beginFrame(frame.fittedInto(output), BARS);
  for (const DrawCommand& command : list) std::visit([this](const auto& each) { draw(each); }, command);
  lines.endFrame();
  dots.endFrame();
  moviePictures.endFrame();
  if (std::exchange(uploaded, false)) keepWithinBudget();
}

void Renderer::draw(const DrawFill& fill) {
  gpu.draw(Mesh().add(toPixels * fill.quad, fill.color), nullptr);
}

void Renderer::draw(const DrawPicture& picture) {
  if (!isInSight(picture)) return;
  gpu.draw(Mesh().add(toPixels * picture.quad * FLIP, picture.tint), textureOf(picture),
           picture.additive ? Gpu::Blend::Add : Gpu::Blend::Over);
}

void Renderer::draw(const DrawText& text) {
  if (text.color.a == 0) return;
  const Transform space = toPixels * text.space;
  const DrawText shape = shapeOf(text, space);
  const Stamp line = lines.get(shape, [&] { return rasterise(shape); });
  const Vec2 nearestPixel{std::round(space.origin.x), std::round(space.origin.y)};
  const Transform quad = Transform::onto({nearestPixel + line.area.origin, line.area.size});
  gpu.draw(Mesh().add(quad, Color::WHITE.withAlpha(text.color.a)), line.texture);
}

void Renderer::draw(const DrawSegments& drawing) {
  const Transform space = toPixels * drawing.space;
  const float scale = std::sqrt(space.xAxis.length() * space.yAxis.length());
  auto segments = std::span(*drawing.segments).first(drawing.count);
  while (!segments.empty()) {
    const float radius = segments.front().radius;
    const Stamp dot = dots.get(radius * scale, [&] { return rasteriseDot(radius * scale); });
    Mesh mesh;
    do {
      const Segment& segment = segments.front();
      addStroke(mesh, space(segment.from), space(segment.to), dot.area.right(), segment.color * drawing.tint);
      segments = segments.subspan(1);
    } while (!segments.empty() && segments.front().radius == radius);
    gpu.draw(mesh, dot.texture);
  }
}

void Renderer::draw(const DrawMovie& movie) {
  const Stamp picture = moviePictures.get(movie, [&] {
    const Bitmap bitmap = static_cast<VideoMovie&>(*movie.movie).picture();
    return Stamp{gpu.upload(bitmap), {{}, {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}}};
  });
  const Size filling{picture.area.size.width / movie.quad.xAxis.length(),
                     picture.area.size.height / movie.quad.yAxis.length()};
  const float longer = std::max(filling.width, filling.height);
  const Size share{filling.width / longer, filling.height / longer};
  const Transform fitted = Transform::onto({Vec2{0.5f, 0.5f} - share.center(), share});
  draw(DrawFill{movie.quad, Color::BLACK});
  gpu.draw(Mesh().add(toPixels * movie.quad * fitted * FLIP, Color::WHITE), picture.texture);
}

bool Renderer::isInSight(const DrawPicture& picture) const {
  return picture.quad.bounds({{}, {1, 1}}).intersects(frame.rect());
}

bool Renderer::isShrunk(const DrawPicture& picture, const DecodedTexture& texture, const Transform& pixels) const {
  const Rect& part = picture.picture.frame;
  const Size texels = part == Rect{} ? texture.size : part.size;
  const Transform onScreen = pixels * picture.quad;
  return Gpu::showsMipmaps(std::max(texels.width / onScreen.xAxis.length(), texels.height / onScreen.yAxis.length()));
}

bool Renderer::needsDecoding(const DrawPicture& picture, const Transform& pixels) const {
  const auto* texture = static_cast<const DecodedTexture*>(picture.picture.texture->decoded.get());
  if (texture == nullptr) return true;
  if (!texture->bitmap.pixels.empty()) return false;
  const auto part = texture->parts.find(keyOf(picture.picture.frame));
  return part == texture->parts.end() || (!part->second.hasMipmaps && isShrunk(picture, *texture, pixels));
}

std::set<const Texture*> Renderer::undecodedTextures(const DrawList& list) const {
  const Transform pixels = frame.toPixels(gpu.outputSize());
  std::set<const Texture*> textures;
  for (const DrawCommand& command : list) {
    const auto* drawn = std::get_if<DrawPicture>(&command);
    if (drawn && isInSight(*drawn) && needsDecoding(*drawn, pixels)) textures.insert(drawn->picture.texture.get());
  }
  return textures;
}

std::size_t Renderer::pictureBytes() const {
  std::size_t sum = 0;
  for (const auto& resident : residents) {
    if (const auto texture = resident.lock(); texture && texture->decoded) {
      sum += static_cast<const DecodedTexture*>(texture->decoded.get())->bytes();
    }
  }
  return sum;
}

void Renderer::decodeInParallel(const std::set<const Texture*>& textures) {
  std::vector<std::future<void>> jobs;
  jobs.reserve(textures.size());
  for (const Texture* texture : textures) {
    // The last is left to this thread, which would otherwise only wait.
    const auto policy = jobs.size() + 1 < textures.size() ? std::launch::async : std::launch::deferred;
    jobs.push_back(std::async(policy, [this, texture] { decoded(*texture); }));
  }
  for (; !jobs.empty(); jobs.pop_back()) jobs.back().get();
}

Renderer::DecodedTexture& Renderer::decoded(const Texture& texture) {
  if (!texture.decoded) texture.decoded = std::make_shared<DecodedTexture>();
  auto& decoded = *static_cast<DecodedTexture*>(texture.decoded.get());
  if (decoded.bitmap.pixels.empty()) {
    decoded.bitmap = loadPicture(files, texture.path);
    decoded.size = {static_cast<float>(decoded.bitmap.width), static_cast<float>(decoded.bitmap.height)};
  }
  return decoded;
}

void Renderer::markDrawn(const std::shared_ptr<const Texture>& texture) {
  auto& decoded = *static_cast<DecodedTexture*>(texture->decoded.get());
  decoded.lastDrawn = frameNumber;
  if (!std::exchange(decoded.isResident, true)) residents.push_back(texture);
}

GpuTexture Renderer::textureOf(const DrawPicture& drawn) {
  const Picture& picture = drawn.picture;
  auto& texture = *static_cast<DecodedTexture*>(picture.texture->decoded.get());
  auto& [onCard, hasMipmaps, bytes] = texture.parts[keyOf(picture.frame)];
  const bool needsMipmaps = isShrunk(drawn, texture, toPixels);
  if (onCard && (hasMipmaps || !needsMipmaps)) return onCard;

  decoded(*picture.texture);
  const bool whole = picture.frame == Rect{};
  const Bitmap part = whole ? std::exchange(texture.bitmap, {}) : texture.bitmap.cropped(picture.frame);
  if (onCard) {
    gpu.addMipmaps(onCard, part);
  } else {
    onCard = gpu.upload(part, needsMipmaps);
  }
  hasMipmaps = needsMipmaps;
  // The smaller copies take a third as much again.
  bytes = part.pixels.size() * sizeof(std::uint32_t) * (hasMipmaps ? 4 : 3) / 3;
  uploaded = true;
  return onCard;
}

void Renderer::keepWithinBudget() {
  struct Resident {
    std::shared_ptr<const Texture> texture;
    const DecodedTexture* decoded;
  };
  std::vector<Resident> byAge;
  std::size_t total = 0;
  for (const auto& weak : residents) {
    auto texture = weak.lock();
    if (!texture || !texture->decoded) continue;
    const auto* decoded = static_cast<const DecodedTexture*>(texture->decoded.get());
    total += decoded->bytes();
    byAge.push_back({std::move(texture), decoded});
  }
  std::ranges::sort(byAge, {}, [](const Resident& resident) { return resident.decoded->lastDrawn; });
  residents.clear();
  bool gaveUp = false;
  for (Resident& resident : byAge) {
    if (total > picturesBudget && resident.decoded->lastDrawn < frameNumber) {
      total -= resident.decoded->bytes();
      resident.texture->decoded.reset();
      gaveUp = true;
    } else {
      residents.push_back(resident.texture);
    }
  }
  if (gaveUp) gpu.finish();
}

Renderer::Stamp Renderer::rasterise(const DrawText& text) {
  // Ink reaches beyond the line's width and the em square by less than half an em.
  const float margin = text.font.size / 2 + text.outlineWidth;
  const Size ink{fonts.width(text.font, text.text) + 2 * margin, text.font.size + 2 * margin};
  const Rect area = wholePixelsAround(text.space.bounds({{-margin, -margin}, ink}));
  return {gpu.upload(paintArea(area, [&](Canvas& canvas) { canvas.paint(text, fonts); })), area};
}

Renderer::Stamp Renderer::rasteriseDot(float radius) {
  const DrawSegments dot{std::make_shared<std::vector<Segment>>(1, Segment{.radius = radius}), 1};
  const Rect area = wholePixelsAround({{-radius, -radius}, {2 * radius, 2 * radius}});
  return {gpu.upload(paintArea(area, [&](Canvas& canvas) { canvas.paint(dot); })), area};
}

}  // namespace platform
