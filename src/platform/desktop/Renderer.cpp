#include "platform/desktop/Renderer.h"

#include <array>
#include <cmath>
#include <future>
#include <map>
#include <span>
#include <utility>

#include "platform/common/Canvas.h"
#include "platform/desktop/VideoMovie.h"

namespace platform {
namespace {

using namespace engine;

constexpr Color BARS{16, 16, 36};
/// The unit square upside down: a quad's y points up, and a texture's down.
constexpr Transform FLIP{{1, 0}, {0, -1}, {0, 1}};
/// What a stamp would cover beyond this many pixels from its origin is left out.
constexpr float LONGEST_REACH = 4000;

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
  /// Dropped once the whole of it is on the graphics card.
  Bitmap bitmap;
  std::map<std::array<float, 4>, GpuTexture> frames;
};

void Renderer::render(const DrawList& list) {
  decodeInParallel(undecodedTextures(list));
  const PixelSize output = gpu.outputSize();
  toPixels = frame.toPixels(output);
  gpu.beginFrame(frame.fittedInto(output), BARS);
  for (const DrawCommand& command : list) std::visit([this](const auto& each) { draw(each); }, command);
  lines.endFrame();
  dots.endFrame();
  moviePictures.endFrame();
}

void Renderer::draw(const DrawFill& fill) {
  gpu.draw(Mesh().add(toPixels * fill.quad, fill.color), nullptr);
}

void Renderer::draw(const DrawPicture& picture) {
  if (!isInSight(picture)) return;
  gpu.draw(Mesh().add(toPixels * picture.quad * FLIP, picture.tint), textureOf(picture.picture),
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

std::set<const Texture*> Renderer::undecodedTextures(const DrawList& list) const {
  std::set<const Texture*> textures;
  for (const DrawCommand& command : list) {
    const auto* drawn = std::get_if<DrawPicture>(&command);
    if (drawn && !drawn->picture.texture->decoded && isInSight(*drawn)) textures.insert(drawn->picture.texture.get());
  }
  return textures;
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
  if (!texture.decoded) texture.decoded = std::make_shared<DecodedTexture>(loadPicture(files, texture.path));
  return *static_cast<DecodedTexture*>(texture.decoded.get());
}

GpuTexture Renderer::textureOf(const Picture& picture) {
  auto& [bitmap, frames] = decoded(*picture.texture);
  const Rect& part = picture.frame;
  GpuTexture& texture = frames[{part.origin.x, part.origin.y, part.size.width, part.size.height}];
  if (texture) return texture;
  if (bitmap.pixels.empty()) bitmap = loadPicture(files, picture.texture->path);
  return texture = gpu.uploadWithMipmaps(part == Rect{} ? std::exchange(bitmap, {}) : bitmap.cropped(part));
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
