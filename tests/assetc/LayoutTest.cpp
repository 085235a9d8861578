/*
 * Checks the geometry of compiled layouts, first field by field, then by eye, so to speak: the
 * compiled pictures are painted back together and compared with a preview drawn straight from the
 * source. Sources measure y downwards from the top, layouts upwards from the lower edge of the
 * parent. The helpers therefore add up the nested positions, flip the result, and paint each
 * picture into its box before the pixels are counted.
 */
#include <cairo.h>
#include <gmock/gmock.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstdlib>

#include "Project.h"
#include "assetc/Kit.h"
#include "assetc/Node.h"
#include "assetc/Preview.h"

namespace assetc {
namespace {

using testing::EndsWith;
using testing::IsSupersetOf;
using LayoutTest = Project;

// Positions are relative to the facing around the node, whose lower edge is 200 above the frame's,
// so y becomes 1385 - 200 - y. The box 200 500 101 305 has its centre at 250.5 and 652.5, which
// gives 250.5 and 532.5. A touch target is placed by its lower left corner instead: the box 1 2 30
// 40 ends at 42, which gives 1143.
TEST_F(LayoutTest, PlacesNodesExactlyAsStated) {
  // A pivot or a stated position moves the anchor, not the picture. For the rect at 105 585,
  // position 305 0 gives the anchor (305 - 105) / 200 = 1 and (0 - 500) / 100 = -5. Sizes grow
  // outwards to whole pixels at 1.5 a unit: the clip from 185 to 245 covers pixels 277.5 to 367.5,
  // so 91 pixels, or 60.6667 units. In the last case the inner node widens the size, but the ink
  // covers only the outer node's own rect.
  const std::vector<std::pair<std::string, Fields>> cases = {
      {R"(<g data-node="n" data-box="200 500 101 305"/>)",
       {{"position", "250.5 532.5"}, {"size", "101 305"}, {"touch", "0"}}},
      {R"(<g data-node="n" data-box="1 2 30 40" data-flags="target hidden"/>)",
       {{"position", "1 1143"}, {"anchor", "0 0"}, {"touch", "1"}, {"hidden", "1"}}},
      {R"svg(<g data-node="n" transform="translate(100 185) scale(.1)" data-box="0 0 1000 500" data-pivot="-1000 0"/>)svg",
       {{"position", "0 1000"}, {"size", "100 50"}, {"anchor", "-1 1"}}},
      {R"(<rect data-node="n" x="105" y="585" width="200" height="100" data-box="105 585 200 100" data-position="305 0"/>)",
       {{"position", "305 0"}, {"anchor", "1 -5"}}},
      {R"(<g data-node="n" data-box="0 1085 100 100" data-shift="5 -150" data-scale="2" data-rotation="90" data-tag="3"/>)",
       {{"position", "55 -100"}, {"scale", "2 2"}, {"rotation", "90"}, {"tag", "3"}}},
      {R"(<g data-node="n" data-kind="group"/>)", {{"position", "0 0"}, {"size", "0 0"}}},
      {R"(<g data-node="n" data-kind="particles" data-particles="a.plist" data-pivot="250 185"/>)",
       {{"position", "250 1000"}, {"particles", "a.plist"}}},
      {R"(<g data-node="n" data-kind="button" data-box="0 0 9 9" data-text="a&#10;b\" data-font-size="20"/>)",
       {{"kind", "button"}, {"touch", "1"}, {"text", R"(a\nb\\)"}, {"fontSize", "20"}}},
      {R"svg(<clipPath id="c"><rect x="20" y="185" width="40" height="60"/></clipPath>
          <g clip-path="url(#c)"><circle data-node="n" r="900"/></g>)svg",
       {{"size", "40 60.6667"}}},
      {R"(<g data-node="n"><rect width="10" height="10"/><g data-node="inner" data-box="90 90 10 20"/></g>)",
       {{"size", "100 110"}, {"ink", "0 100 10 10"}}},
  };
  for (const auto& [content, expected] : cases) {
    draw("View.svg", R"(<g data-node="front" data-kind="facing">)" + content + "</g>");
    compile();
    // Only the listed fields are compared, so a case can leave out those that it isn't about.
    EXPECT_THAT(node("View.csb", "n"), IsSupersetOf(expected)) << content;
  }
}

// The tan fill reaches at least a little past each crop, so no edge is transparent and the
// pictures can be JPEGs. The red line runs from -400 to 1000 and would widen the pictures if they
// weren't cropped.
TEST_F(LayoutTest, CropsBackdropsToOpaquePictures) {
  draw("kit/room.svg", R"(<defs><g id="room"><rect x="-290" y="-110" width="1220" height="1570" fill="tan"/>
                          <path d="M-400 0H1000" stroke="red"/></g></defs>)");
  draw("View.svg", R"(<use data-node="close" data-kind="facing" href="#room"/>
                      <use data-node="hub" data-kind="hub-facing" href="#room"/>
                      <use data-node="wide" data-kind="facing" data-bleed="1" href="#room"/>
                      <use data-node="plain" href="#room"/>)");
  compile();
  // A facing is 640 by 985, and its ink goes on for 200 below and above it: -200 + 1385 = 985 +
  // 200. A hub's ink also has 280 to spare on either side, 280 + 640 + 280 = 1200.
  const std::map<std::string, Fields> expected = {
      {"close", {{"position", "320 692.5"}, {"size", "640 985"}, {"ink", "0 -200 640 1385"}}},
      {"hub", {{"position", "0 692.5"}, {"anchor", "0 0.5"}, {"ink", "-280 -200 1200 1385"}}},
      {"wide", {{"ink", "-80 -270 800 1560"}}},
      {"plain", {{"size", "1200 1560"}}}};
  for (const auto& [name, fields] : expected) {
    EXPECT_THAT(node("View.csb", name), IsSupersetOf(fields));
    EXPECT_THAT(node("View.csb", name)["picture"], EndsWith(".jpg")) << name;
  }
  // No drawing names object_right, so the compiler has to add it by itself, hidden.
  EXPECT_THAT(node("View.csb", "object_right"), IsSupersetOf(Fields{{"depth", "1"}, {"hidden", "1"}}));
}

TEST_F(LayoutTest, ExpandsDefinitionsThatHoldNodesAndSharesTheirPictures) {
  draw("kit/lock.svg", R"(<defs><g id="wheel"><circle r="40"/><circle data-node="up" cy="-60" r="9"/></g></defs>)");
  // At 1.5 pixels a unit the two wheels start at different fractions of a pixel, 150.45 and
  // 331.05, and must share their pictures all the same.
  draw("Lock.wheels.svg", R"(<use data-node="1" href="#wheel" x="100.3" y="500"/>
                             <use data-node="2" href="#wheel" x="220.7" y="500"/>)");
  draw("Lock.svg", R"(<g fill="red" data-include="Lock.wheels.svg"/>)");
  // One picture for the wheel's ink and one for its inner node, however often the wheel is used.
  EXPECT_EQ(compile(), 2);
  auto nodes = layout("Lock.csb");
  ASSERT_EQ(nodes.size(), 4);
  EXPECT_EQ(nodes[0]["picture"], nodes[2]["picture"]);
  EXPECT_EQ(nodes[1]["name"], "up");
  // Positions count from the parent, so the inner nodes of both wheels are equal in every field.
  EXPECT_EQ(nodes[1], nodes[3]);
  EXPECT_FALSE(fs::exists(resource("Lock.wheels.csb")));

  // The room that shows the lock draws the same wheel flat: ink alone, and no node of the wheel's.
  draw("Room.svg",
       R"(<g data-node="door"><rect width="300" height="300"/><use data-flat="1" href="#wheel" x="100"/></g>)");
  EXPECT_EQ(compile(), 1);
  nodes = layout("Room.csb");
  ASSERT_EQ(nodes.size(), 1);
  EXPECT_EQ(nodes[0]["name"], "door");
  // The wheel sticks out above the door and makes it higher than 300, so only the width is
  // compared.
  EXPECT_THAT(nodes[0]["size"], testing::StartsWith("300"));
}

// Fewer than four numbers make at() throw, so callers with only a pair add two zeros.
Rect boxOf(const std::string& numbers) {
  const auto values = parseNumbers(numbers).value_or(std::vector<double>{});
  return {values.at(0), values.at(1), values.at(2), values.at(3)};
}

// Reads PNG through cairo and takes any other file for WebP. The caller owns the surface and has
// to destroy it.
cairo_surface_t* openPicture(const fs::path& file) {
  if (file.extension() == ".png") return cairo_image_surface_create_from_png(file.c_str());
  const std::string bytes = readFile(file);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  WebPDecoderConfig webp{};
  EXPECT_EQ(WebPGetFeatures(data, bytes.size(), &webp.input), VP8_STATUS_OK);
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, webp.input.width, webp.input.height);
  const int stride = cairo_image_surface_get_stride(picture);
  // Premultiplied blue, green, red, alpha is how ARGB32 lies in memory on a little-endian machine,
  // so the pixels need no conversion.
  webp.output.colorspace = MODE_bgrA;
  // WebP writes straight into the surface's own memory, so there is no decoder buffer to free. The
  // stride must be cairo's, which may pad its rows.
  webp.output.is_external_memory = 1;
  webp.output.u.RGBA = {cairo_image_surface_get_data(picture), stride, static_cast<size_t>(stride) * webp.input.height};
  EXPECT_EQ(WebPDecode(data, bytes.size(), &webp), VP8_STATUS_OK);
  // Cairo has to be told that its pixels were changed behind its back, or it may draw from stale
  // data.
  cairo_surface_mark_dirty(picture);
  return picture;
}

void paintPicture(cairo_t* canvas, const fs::path& file, const Rect& box) {
  cairo_surface_t* picture = openPicture(file);
  cairo_save(canvas);
  cairo_translate(canvas, box.x, box.y);
  // The picture's pixels are stretched to the box, which is in layout units, so the file's
  // resolution doesn't matter here.
  cairo_scale(canvas, box.width / cairo_image_surface_get_width(picture),
              box.height / cairo_image_surface_get_height(picture));
  cairo_set_source_surface(canvas, picture, 0, 0);
  cairo_paint(canvas);
  cairo_restore(canvas);
  cairo_surface_destroy(picture);
}

/// Draws a layout's transparent pictures by the rules of the compiled format.
Bitmap composite(std::vector<Fields> nodes, const fs::path& pictures, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* canvas = cairo_create(surface);
  // From here on, drawing is in layout units, whatever the size of the bitmap.
  cairo_scale(canvas, width / kFrame.width, height / kFrame.height);
  std::vector<Point> corners(1);
  for (Fields& node : nodes) {
    // The entry at a node's depth is its parent's lower left corner, and the first is the frame's.
    // Cutting the list to depth + 1 drops finished branches: after a node at depth 2 there are
    // four entries, and one at depth 1 keeps two. This relies on parents being listed before their
    // children.
    corners.resize(std::stoul(node["depth"]) + 1);
    const Rect placed = boxOf(node["position"] + ' ' + node["size"]);
    const Rect anchor = boxOf(node["anchor"] + " 0 0");
    // The anchor is a fraction of the size: position 250, anchor 0.5 and width 100 put the left
    // edge at 200. Scale, rotation and the hidden flag are not applied.
    corners.push_back({corners.back().x + placed.x - anchor.x * placed.width,
                       corners.back().y + placed.y - anchor.y * placed.height});
    if (!node.contains("picture")) continue;
    // Without an ink field the picture fills the node's whole size.
    Rect ink = boxOf(node.contains("ink") ? node["ink"] : "0 0 " + node["size"]).movedBy(corners.back());
    // Cairo's y runs downwards. In a frame 1385 high, ink from 100 to 150 is painted from 1235.
    ink.y = kFrame.height - ink.bottom();
    paintPicture(canvas, pictures / node["picture"], ink);
  }
  const fs::path file = pictures / "composite.png";
  cairo_surface_write_to_png(surface, file.c_str());
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  return Bitmap::fromPng(readFile(file));
}

// The weights add up to 10, so opaque white stays 255. Alpha scales the result, which makes the
// hidden colour of a fully transparent pixel count as 0.
int brightness(Pixel pixel) {
  return (3 * pixel.red + 6 * pixel.green + pixel.blue) / 10 * pixel.alpha / 255;
}

/// Counts the pixels that differ by more than resampling can explain. Hue is stored too coarsely to be compared.
int countDifferences(const Bitmap& one, const Bitmap& other) {
  // The loops take their bounds from the first bitmap, so the second must be at least as large.
  int count = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const Pixel a = one.at(x, y);
      const Pixel b = other.at(x, y);
      // Opaque black and full transparency both have brightness 0, so alpha is compared on its own
      // as well.
      if (std::abs(brightness(a) - brightness(b)) > 70 || std::abs(a.alpha - b.alpha) > 100) ++count;
    }
  }
  return count;
}

TEST_F(LayoutTest, LooksLikeItsSource) {
  draw("kit/things.svg", R"svg(<defs>
      <linearGradient id="sky"><stop stop-color="blue"/><stop offset="1" stop-color="white"/></linearGradient>
      <filter id="glow" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="14"/></filter>
      <g id="dial"><circle r="50"/><rect data-node="hand" width="70" height="12" fill="yellow"/><circle r="9"/></g>
    </defs>)svg");
  // Mixes what is easily lost when a drawing is split into pictures: ink both below and above a
  // nested node, a clip and a skew inherited from outside, a group's opacity, and a blur that
  // spreads past its shape. The distant pivot and the stated position must move anchors without
  // moving any ink.
  draw("View.svg", R"svg(<clipPath id="pane"><circle cx="90" cy="60" r="70"/></clipPath>
    <circle cx="60" cy="60" r="50" fill="red"/>
    <g data-node="front" data-kind="facing" stroke="lime" stroke-width="6">
      <rect y="150" width="100%" height="900" rx="40" fill="url(#sky)"/>
      <g transform="translate(200 400) rotate(20) scale(1.5 1)" clip-path="url(#pane)" fill="red">
        <rect width="200" height="60"/>
        <g data-node="door" data-box="10 10 30 30" data-pivot="900 0"><rect x="60" width="70" height="200" fill="black"/></g>
        <circle cx="90" cy="90" r="25"/>
      </g>
      <use data-node="1" href="#dial" x="100" y="20" transform="translate(50 800) skewX(15)" data-position="7 9"/>
      <g opacity=".3"><circle data-node="ghost" cx="500" cy="1200" r="60"/></g>
      <g data-node="holder" data-kind="group"><circle cx="200" cy="1200" r="40" filter="url(#glow)"/></g>
      <g data-node="sign" data-picture="Sign.png"><circle cx="500" cy="700" r="30"/>
        <circle data-node="nail" cx="560" cy="640" r="12"/></g>
    </g>)svg");
  compile();
  Problems found;
  const Bitmap source = previewOf(asset("art/View.svg"), Kit(asset("art/kit"), found).definitions());
  const Bitmap compiled = composite(layout("View.csb"), resource("Images"), source.width(), source.height());
  // Two blank pictures would match, so the source must show enough. From the red circle's top at
  // 10 to the ghost's bottom at 1260 is 1250 units, or 1875 pixels at 1.5 a unit.
  EXPECT_GT(source.inkBox().height, 1800);
  EXPECT_LT(countDifferences(source, compiled), 20);
}

}  // namespace
}  // namespace assetc
