/*
 * Opens the SDL window and converts between its coordinates and design units. Constructing it
 * connects to the display and settles the frame and the starting size; `open` then makes the
 * window, which the other methods need. Mouse positions and text areas go through `toWindow`,
 * which measures the window afresh on each call, so a resize needs no bookkeeping.
 */
#include "platform/desktop/Window.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Left to itself, SDL would fall back on a driver that shows nothing.
std::string availableDrivers() {
  if (std::string chosen = environmentVariable("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
  const bool hasX11 = !environmentVariable("DISPLAY").empty();
  const bool hasWayland = !environmentVariable("WAYLAND_DISPLAY").empty();
  if (!hasX11 && !hasWayland) throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  // SDL tries the list in order, so Wayland serves when X11 cannot be reached.
  return hasWayland ? "x11,wayland" : "x11";
}

// Needs SDL's video to be running already, which `display` sees to as the first member of the
// window.
PixelSize displaySize(int (*measure)(int, SDL_Rect*)) {
  SDL_Rect bounds{};
  return measure(0, &bounds) == 0 ? PixelSize{bounds.w, bounds.h} : DEFAULT_SCREEN;
}

void requestContext(const engine::ContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

// Turns premultiplied colours into the straight ones that SDL expects. With an alpha of 128, a red
// of 64 becomes 64 * 255 / 128 = 127. Pixels with no alpha are left alone, as they would divide by
// zero.
Bitmap dividedByAlpha(Bitmap bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    const auto scaled = [&](int shift) { return (pixel >> shift & 255) * 255 / alpha << shift; };
    if (alpha > 0) pixel = alpha << 24 | scaled(16) | scaled(8) | scaled(0);
  }
  return bitmap;
}

}  // namespace

PixelSize fitWindow(PixelSize wanted, PixelSize room) {
  constexpr int TITLE_BAR = 48;
  // A wanted 1600x1200 in a room of 1920x1080 gives min(1, 1.2, 1032 / 1200) = 0.86, and so
  // 1376x1032. The 1 keeps a small window from growing.
  const double scale = std::min({1., 1. * room.width / wanted.width, 1. * (room.height - TITLE_BAR) / wanted.height});
  return {static_cast<int>(std::lround(wanted.width * scale)), static_cast<int>(std::lround(wanted.height * scale))};
}

Window::Display::Display() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, availableDrivers().c_str());
  // Without this SDL would turn SIGINT and SIGTERM into quit events through handlers of its own.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The click that brings the window into focus also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // While a button is held, a drag is still reported beyond the window's edge.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("cannot open the display \"" + environmentVariable("DISPLAY") + "\": " + SDL_GetError());
  }
}

// A screen given in the options decides the frame's shape even in full screen; otherwise full
// screen takes the shape of the display.
Window::Window(const Options& options)
    : frame(options.screen.value_or(options.fullscreen ? displaySize(SDL_GetDisplayBounds) : DEFAULT_SCREEN)),
      initialSize(fitWindow(options.screen.value_or(DEFAULT_SCREEN), displaySize(SDL_GetDisplayUsableBounds))),
      startsFullscreen(options.fullscreen) {}

void Window::open(const std::string& title, const engine::ContextAttributes& attributes) {
  constexpr int SHORTEST_SIDE = 100;
  // SDL reads these attributes as it creates the window, so they must be set first.
  requestContext(attributes);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (startsFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initialSize.width,
                                initialSize.height, flags));
  if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(handle(), SHORTEST_SIDE, SHORTEST_SIDE);
  // Text input starts switched on, and an input method would then take the Space key.
  SDL_StopTextInput();
}

void Window::setIcon(const Bitmap& icon) {
  // The surface borrows these pixels, so `plain` is declared before it and outlives it.
  Bitmap plain = dividedByAlpha(icon);
  const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      plain.pixels.data(), plain.width, plain.height, 32, plain.bytesPerRow(), SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(handle(), surface.get());
}

void Window::toggleFullscreen() {
  // The desktop kind of full screen includes this bit, so one test covers both kinds.
  const bool isFullscreen = SDL_GetWindowFlags(handle()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(handle(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::startTextInput(const engine::Rect& area) {
  const auto [origin, size] = toWindow().bounds(area);
  SDL_Rect place{static_cast<int>(origin.x), static_cast<int>(origin.y), static_cast<int>(size.width),
                 static_cast<int>(size.height)};
  SDL_SetTextInputRect(&place);
  SDL_StartTextInput();
}

engine::Vec2 Window::toDesignUnits(int x, int y) const {
  // A mouse position names a whole point, whose middle lies half a point further along each axis.
  constexpr engine::Vec2 MIDDLE_OF_POINT{0.5f, 0.5f};
  return toWindow().inverse()(engine::Vec2{static_cast<float>(x), static_cast<float>(y)} + MIDDLE_OF_POINT);
}

engine::Transform Window::toWindow() const {
  PixelSize points;
  PixelSize pixels;
  SDL_GetWindowSize(handle(), &points.width, &points.height);
  SDL_GL_GetDrawableSize(handle(), &pixels.width, &pixels.height);
  // With 1600 points across 3200 pixels this is 0.5: the frame's transform leads to pixels, which
  // are then halved into points.
  const float pointsPerPixel = static_cast<float>(points.width) / static_cast<float>(pixels.width);
  return engine::Transform::of({}, 0, {pointsPerPixel, pointsPerPixel}) * frame.toPixels(pixels);
}

}  // namespace platform
