/*
 * Works out which part of the design frame a screen shows and where it lands in pixels. The
 * constructor reduces the screen's proportions to one visible height, and everything else in the
 * frame is derived from that number. The pixel functions take a screen size again, which may have
 * other proportions, and centre the shape in it.
 */
#include "platform/common/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Stage.h"

namespace platform {
namespace {

constexpr engine::Size DESIGN = engine::Stage::SIZE;
constexpr float SHORTEST = 853;
constexpr float TALLEST_TABLET = 1024;
// Between these two heights the bars would sit partly off screen.
constexpr float TALLEST_PLAIN_PHONE = 1225;
constexpr float SHORTEST_LONG_PHONE = 1281;

// Scales the screen's height to design units, then moves a height inside the gap to its nearer
// end. For example, 1240 is 15 above 1225 and 41 below 1281, so it becomes 1225; 1253 is 28 from
// both and becomes 1281.
float visibleHeight(PixelSize screen) {
  const float exact = DESIGN.width * static_cast<float>(screen.height) / static_cast<float>(screen.width);
  const float height = std::clamp(std::round(exact), SHORTEST, DESIGN.height);
  if (height <= TALLEST_PLAIN_PHONE || height >= SHORTEST_LONG_PHONE) return height;
  return height - TALLEST_PLAIN_PHONE < SHORTEST_LONG_PHONE - height ? TALLEST_PLAIN_PHONE : SHORTEST_LONG_PHONE;
}

}  // namespace

std::optional<PixelSize> parseScreenSize(const std::string& text) {
  constexpr int SMALLEST = 100;
  constexpr int LARGEST = 16384;
  PixelSize size;
  char extra = 0;
  // The last conversion matches only if something follows the height: "640x1136" yields two values
  // and passes, "640x1136p" yields three and is refused.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) != 2) return std::nullopt;
  if (std::min(size.width, size.height) < SMALLEST || std::max(size.width, size.height) > LARGEST) return std::nullopt;
  return size;
}

VisibleFrame::VisibleFrame(PixelSize screen) : height(visibleHeight(screen)) {}

engine::Rect VisibleFrame::rect() const {
  return {{0, frameOutHeight()}, {DESIGN.width, height}};
}

engine::Vec2 VisibleFrame::clamp(engine::Vec2 point) const {
  const engine::Rect screen = rect();
  return {std::clamp(point.x, screen.origin.x, screen.right()), std::clamp(point.y, screen.origin.y, screen.top())};
}

float VisibleFrame::frameOutHeight() const {
  return (DESIGN.height - height) / 2;
}

bool VisibleFrame::isTablet() const {
  return height <= TALLEST_TABLET;
}

engine::Rect VisibleFrame::fittedInto(PixelSize screen) const {
  const engine::Size room{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  const float scale = std::min(room.width / DESIGN.width, room.height / height);
  const engine::Size size{std::round(DESIGN.width * scale), std::round(height * scale)};
  return {{std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2)}, size};
}

engine::Transform VisibleFrame::toPixels(PixelSize screen) const {
  const engine::Rect area = fittedInto(screen);
  // Both sides were rounded to whole pixels separately, so each axis needs its own scale to reach
  // the area's edges exactly.
  const engine::Vec2 scale{area.size.width / DESIGN.width, area.size.height / height};
  // Negating y turns the axis over: the visible top lands on the area's origin, and lower points
  // get larger pixel values.
  return {{scale.x, 0}, {0, -scale.y}, {area.origin.x, area.origin.y + rect().top() * scale.y}};
}

}  // namespace platform
