/*
 * Puts saved PNG pictures together into labelled sheets with cairo. The list of names is cut into
 * groups of ten, and each group fills one sheet row by row. The pictures must be in the folder
 * beforehand, and the first one's height sets the height of all cells on its sheet.
 */
#include "gallery/ContactSheet.h"

#include <cairo.h>

#include <memory>
#include <span>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr int COLUMNS = 5;
constexpr int ROWS = 2;
// A picture 640 wide takes 320 at half size, which leaves a margin of 4 on either side.
constexpr int CELL_WIDTH = 328;
constexpr int LABEL_HEIGHT = 26;
constexpr double SCALE = 0.5;

Surface loadPicture(const std::string& folder, const std::string& name) {
  return {cairo_image_surface_create_from_png((folder + "/" + name + ".png").c_str()), cairo_surface_destroy};
}

void drawCell(cairo_t* canvas, const Surface& picture, const std::string& label) {
  cairo_set_source_rgb(canvas, 1, 1, 1);
  cairo_set_font_size(canvas, 17);
  cairo_move_to(canvas, 4, LABEL_HEIGHT - 7);
  cairo_show_text(canvas, label.c_str());
  // The label is drawn before the scaling, so it keeps its full size. The changes to the canvas
  // are not undone, so each cell needs a fresh one.
  cairo_translate(canvas, 4, LABEL_HEIGHT);
  cairo_scale(canvas, SCALE, SCALE);
  cairo_set_source_surface(canvas, picture.get(), 0, 0);
  cairo_paint(canvas);
}

}  // namespace

void writeContactSheet(const std::string& folder, std::span<const std::string> names, const std::string& file) {
  const int count = static_cast<int>(names.size());
  // A first picture 1136 high gives cells of 26 + 568 = 594. There must be at least one name.
  const int cellHeight =
      LABEL_HEIGHT + static_cast<int>(SCALE * cairo_image_surface_get_height(loadPicture(folder, names[0]).get()));
  // The division rounds up: seven names give (7 + 4) / 5 = 2 rows. Fewer than five make a narrower
  // sheet.
  const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::min(count, COLUMNS) * CELL_WIDTH,
                                                 (count + COLUMNS - 1) / COLUMNS * cellHeight),
                      cairo_surface_destroy);
  for (int index = 0; index < count; ++index) {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(sheet.get()), cairo_destroy);
    const int row = index / COLUMNS;
    // Index 7 lands in row 1 and column 2, so 656 from the left.
    cairo_translate(canvas.get(), index % COLUMNS * CELL_WIDTH, row * cellHeight);
    drawCell(canvas.get(), loadPicture(folder, names[index]), names[index]);
  }
  cairo_surface_write_to_png(sheet.get(), file.c_str());
}

void writeContactSheets(const std::string& folder, const std::vector<std::string>& names) {
  std::span<const std::string> left = names;
  for (int number = 1; !left.empty(); ++number) {
    // With 23 names the sheets hold 10, 10 and 3. An empty list writes no sheet.
    const std::size_t count = std::min<std::size_t>(left.size(), std::size_t{COLUMNS} * ROWS);
    writeContactSheet(folder, left.first(count), folder + "/sheet-" + std::to_string(number) + ".png");
    left = left.subspan(count);
  }
}
