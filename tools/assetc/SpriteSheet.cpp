/*
 * Packs frames into one picture and lists where each lies. The frames are sorted by falling
 * height, `pack` gives each a slot, and both `propertyList` and `paint` read those slots, so list
 * and picture agree. Slots point into the vector of frames, which must not change while the
 * packing is in use.
 */
#include "assetc/SpriteSheet.h"

#include <algorithm>
#include <cmath>

namespace assetc {
namespace {

// Added on each side of a frame, so neighbours on a shelf lie 4 pixels apart.
constexpr int kPadding = 2;
constexpr int kLongestSide = 8192;

// The position is the corner of the frame itself, inside its padding.
struct Slot {
  const NamedPicture* frame = nullptr;
  int x = 0;
  int y = 0;
};

struct Packing {
  std::vector<Slot> slots;
  int width = 0;
  int height = 0;
};

int padded(int length) {
  return length + 2 * kPadding;
}

/// Lays the frames, which come tallest first, on shelves about as long as the sheet will be tall.
Packing pack(const std::vector<NamedPicture>& frames) {
  double area = 0;
  for (const NamedPicture& frame : frames) area += 1.0 * padded(frame.picture.width) * padded(frame.picture.height);
  // Four frames of 96 by 96 are 100 by 100 when padded, an area of 40,000. The shelf length is 1.1
  // * 200 = 220, so two fit on a shelf and the sheet becomes 200 by 200.
  const double shelfLength = 1.1 * std::sqrt(area);
  Packing packing;
  int x = 0;
  int y = 0;
  for (const NamedPicture& frame : frames) {
    if (x > 0 && x + padded(frame.picture.width) > shelfLength) {
      x = 0;
      y = packing.height;
    }
    packing.slots.push_back({&frame, x + kPadding, y + kPadding});
    x += padded(frame.picture.width);
    packing.width = std::max(packing.width, x);
    packing.height = std::max(packing.height, y + padded(frame.picture.height));
    // Checked after each frame, so that the error names the first one that crosses the limit.
    if (std::max(packing.width, packing.height) > kLongestSide) {
      throw SourceError(frame.location, frame.name + " does not fit into " + frame.sheet);
    }
  }
  return packing;
}

/// Each frame's edge is repeated into its padding, so that scaling blends it with nothing else.
Bitmap paint(const Packing& packing) {
  Bitmap sheet(packing.width, packing.height);
  for (const Slot& slot : packing.slots) {
    const Bitmap frame = Bitmap::fromPng(readFile(slot.frame->picture.file));
    for (int y = -kPadding; y < frame.height() + kPadding; ++y) {
      for (int x = -kPadding; x < frame.width() + kPadding; ++x) {
        // Clamping picks the nearest pixel of the frame: x = -2 and x = -1 both read column 0.
        sheet.at(slot.x + x, slot.y + y) =
            frame.at(std::clamp(x, 0, frame.width() - 1), std::clamp(y, 0, frame.height() - 1));
      }
    }
  }
  return sheet;
}

std::string propertyList(const std::string& picture, const Packing& packing) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  text += "  <key>picture</key><string>" + escapeXml(picture) + "</string>\n  <key>frames</key>\n  <dict>\n";
  for (const auto& [frame, x, y] : packing.slots) {
    const Rect box{1.0 * x, 1.0 * y, 1.0 * frame->picture.width, 1.0 * frame->picture.height};
    text += "    <key>" + escapeXml(frame->name) + "</key><string>" + formatRect(box) + "</string>\n";
  }
  return text + "  </dict>\n</dict>\n</plist>\n";
}

}  // namespace

void publishSpriteSheet(const std::string& name, std::vector<NamedPicture> frames, Output& output) {
  // The sort is stable, so frames of equal height keep the order they came in.
  std::ranges::stable_sort(frames, std::greater(), [](const NamedPicture& frame) { return frame.picture.height; });
  const Packing packing = pack(frames);
  const std::string picture = frames.empty() ? "" : name + ".sheet.png";
  output.publishText(name + ".plist", propertyList(picture, packing));
  // Without frames the property list is still published, but no picture.
  if (frames.empty()) return;
  std::string contents;
  for (const NamedPicture& frame : frames) contents += frame.picture.name();
  // The stamp comes from the names of the frames' files in their sorted order. The sheet is
  // painted only when `output` asks for its bytes.
  output.publish(picture, digestOf(contents), [&] { return paint(packing).toPng(); });
}

}  // namespace assetc
