/*
 * Paints a draw list in software onto a new bitmap, in list order, so that later commands cover
 * earlier ones. A picture is decoded when it first comes into sight and then kept in its texture
 * for later frames. A movie needs its file to exist, but the file is not read.
 */
#include "platform/headless/HeadlessGraphics.h"

#include "engine/Log.h"
#include "platform/common/Canvas.h"
#include "platform/common/Overloaded.h"

namespace platform {
namespace {

using namespace engine;

class BlackMovie : public Movie {
 public:
  void advance(float) override {}
  int frameNumber() const override { return 0; }
};

void paintPicture(Canvas& canvas, const DrawPicture& command, const Bitmap& texture) {
  // An all-zero frame stands for the whole texture, which then needs no cropping.
  if (command.picture.frame == Rect{}) {
    canvas.paint(command, texture);
  } else {
    canvas.paint(command, texture.cropped(command.picture.frame));
  }
}

}  // namespace

std::shared_ptr<Movie> HeadlessGraphics::openMovie(const std::string& path) {
  if (files.exists(path)) return std::make_shared<BlackMovie>();
  logError("cannot play \"" + path + "\"");
  return nullptr;
}

Bitmap HeadlessGraphics::render(const DrawList& list, const VisibleFrame& frame) {
  const Rect visible = frame.rect();
  Bitmap screen(static_cast<int>(visible.size.width), static_cast<int>(visible.size.height));
  Canvas canvas(screen, frame.toPixels({screen.width, screen.height}));
  // The generic function at the end takes the commands that have none of their own; for the
  // others, the exact match wins over the template.
  const Overloaded paint{
      [&](const DrawPicture& picture) {
        // The quad places the unit square in design units, so a picture wholly out of sight is
        // skipped before it costs any decoding.
        if (!picture.quad.bounds({{}, {1, 1}}).intersects(visible)) return;
        paintPicture(canvas, picture, decoded(*picture.picture.texture));
      },
      [&](const DrawText& text) { canvas.paint(text, fonts); },
      [&](const DrawMovie& movie) {
        canvas.paint(DrawFill{movie.quad, Color::BLACK});
      },
      [&](const auto& shape) { canvas.paint(shape); },
  };
  paint(DrawFill{Transform::onto(visible), Color::BLACK});
  for (const DrawCommand& command : list) std::visit(paint, command);
  return screen;
}

const Bitmap& HeadlessGraphics::decoded(const Texture& texture) {
  if (!texture.decoded) texture.decoded = std::make_shared<Bitmap>(loadPicture(files, texture.path));
  // The cast relies on `decoded` holding a Bitmap, so nothing used with these graphics may store
  // another type there.
  return *static_cast<const Bitmap*>(texture.decoded.get());
}

}  // namespace platform
