// Pixels that come out wrong, in the window or in a screenshot. Both must pass the same checks.
#include "Scratch.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/VideoMovie.h"
#include "platform/desktop/Window.h"
#include "platform/headless/HeadlessPlatform.h"

namespace platform {
namespace {

using namespace engine;

constexpr PixelSize SCREEN{640, 855};
constexpr float BOTTOM = 265;
constexpr Color RED{255, 0, 0};
constexpr Color BLUE{0, 0, 255};
constexpr Color GREY{128, 128, 128};

/// The bottom-left corner of the screen is the origin in these tests.
Transform quad(float x, float y, float width, float height) {
  // The visible part of the stage starts at 265, so this offset puts y 0 on the lowest row of the
  // screen.
  return Transform::onto({{x, BOTTOM + y}, {width, height}});
}

Color pixel(const Bitmap& screen, int x, int y) {
  // Bitmap rows count from the top and the tests from the bottom: y 0 is row 854 of 855.
  return screen.at(x, screen.height - 1 - y);
}

auto looks(Color expected) {
  // Each channel may be off by 6, which leaves room for rounding in two different ways of drawing.
  // Alpha is not compared.
  const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 6), testing::Le(value + 6)); };
  return testing::FieldsAre(near(expected.r), near(expected.g), near(expected.b), testing::_);
}

/// A real renderer on a window that needs no display.
class OffscreenWindow {
 public:
  explicit OffscreenWindow(std::size_t picturesBudget = Renderer::PICTURES_BUDGET) {
    // Has to come before the window, because SDL picks its driver when it starts.
    environment.set("SDL_VIDEODRIVER", "offscreen");
    window.emplace(Options{.screen = SCREEN});
    SDL_Window* surface = SDL_CreateWindow("", 0, 0, SCREEN.width, SCREEN.height, SDL_WINDOW_OPENGL);
    renderer.emplace(surface, window->frame, files, fonts, picturesBudget);
    // The renderer has created SDL's own one for this surface, and the screenshots are read back
    // from that.
    target = SDL_GetRenderer(surface);
  }

  Bitmap screenshot(const DrawList& list) {
    renderer->render(list);
    Bitmap screen(SCREEN.width, SCREEN.height);
    // The format has to be the bitmap's own, with alpha in the highest byte, because the pixels
    // are copied straight into it.
    SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_ARGB8888, screen.pixels.data(), screen.bytesPerRow());
    return screen;
  }

  std::size_t pictureBytes() const { return renderer->pictureBytes(); }

 private:
  // The order matters: members are destroyed from the last to the first, so the renderer goes
  // before the window, the fonts and the files it was given.
  Environment environment;
  PosixFileSystem files;
  Fonts fonts{files};
  std::optional<Window> window;
  std::optional<Renderer> renderer;
  SDL_Renderer* target = nullptr;
};

struct Headless : HeadlessPlatform {
  // Has the same screen as the window, so one set of coordinates serves both machines.
  Headless() : HeadlessPlatform({.screen = SCREEN}) {}
};

/// `colorAt` gives a pixel as the file stores it, from the top-left corner.
std::shared_ptr<Texture> makeTexture(const Scratch& scratch, int side,
                                     const std::function<std::uint32_t(int, int)>& colorAt) {
  // Counts across all tests, so no two textures share a path and none can be mistaken for an
  // earlier one.
  static int count = 0;
  Bitmap bitmap(side, side);
  for (int i = 0; i < side * side; ++i) bitmap.pixels[i] = colorAt(i % side, i / side);
  const std::string path = scratch.directory + "texture" + std::to_string(++count) + ".png";
  savePng(bitmap, path);
  return std::make_shared<Texture>(path);
}

template <class Machine>
class Drawing : public testing::Test {
 protected:
  Scratch scratch;
  Machine machine;

  std::shared_ptr<Texture> texture(int side, const std::function<std::uint32_t(int, int)>& colorAt) {
    return makeTexture(scratch, side, colorAt);
  }
};

using Machines = testing::Types<Headless, OffscreenWindow>;
TYPED_TEST_SUITE(Drawing, Machines);

TYPED_TEST(Drawing, ShowsPicturesUprightTintedAndBlended) {
  // The upper 8 rows are red and the lower white, so a picture drawn upside down is noticed. The
  // copy of no size at the start of the list must not disturb the rest.
  const Picture redOverWhite{this->texture(16, [](int, int y) { return y < 8 ? 0xffff0000 : 0xffffffff; })};
  const Bitmap screen = this->machine.screenshot({
      DrawPicture{redOverWhite, quad(0, 0, 0, 0)},
      DrawPicture{redOverWhite, quad(0, 0, 20, 20)},
      DrawPicture{redOverWhite, quad(20, 0, 20, 20), BLUE.withAlpha(128)},
      DrawFill{quad(40, 0, 20, 20), BLUE},
      DrawPicture{redOverWhite, quad(40, 0, 20, 20), Color::WHITE, true},
      DrawFill{quad(60, 0, 20, 20), Color::WHITE.withAlpha(128)},
  });
  EXPECT_THAT(pixel(screen, 0, 19), looks(RED));
  EXPECT_THAT(pixel(screen, 0, 0), looks(Color::WHITE));
  EXPECT_THAT(pixel(screen, 0, 20), looks(Color::BLACK));
  // White tinted blue at half strength over black gives 128 in blue alone.
  EXPECT_THAT(pixel(screen, 30, 2), looks({0, 0, 128}));
  // Added to the blue beneath it, red gives magenta. Ordinary blending would leave plain red.
  EXPECT_THAT(pixel(screen, 50, 18), looks({255, 0, 255}));
  EXPECT_THAT(pixel(screen, 70, 10), looks(GREY));
}

TYPED_TEST(Drawing, GoesOnAfterAPictureSeenEdgeOn) {
  const Picture petal{this->texture(64, [](int, int) { return 0xffff0000; })};
  // The picture is squeezed to a thousandth of its width, which makes its transform nearly
  // impossible to invert. The fill after it has to appear all the same.
  const Bitmap screen = this->machine.screenshot({
      DrawPicture{petal, Transform::of({300, 700}, 30, {0.001f, 20})},
      DrawFill{quad(0, 0, 20, 20), BLUE},
  });
  EXPECT_THAT(pixel(screen, 10, 10), looks(BLUE));
}

TYPED_TEST(Drawing, LeavesNoFringeFromClearPixelsOrNeighbouringFrames) {
  // The frame is the left 8 columns: 4 clear ones that hide green, then 4 red. Blue belongs to the
  // next frame, so on a red ground either colour betrays a bad blend at an edge.
  const auto sheet = this->texture(16, [](int x, int) { return x < 4 ? 0x0000ff00 : x < 8 ? 0xffff0000 : 0xff0000ff; });
  const Bitmap screen = this->machine.screenshot({
      DrawFill{quad(0, 0, 640, 20), RED},
      DrawPicture{{sheet, {{0, 0}, {8, 16}}}, quad(0, 0, 100, 20)},
      DrawPicture{{sheet, {{0, 0}, {8, 16}}}, quad(100, 0, 2, 20)},
  });
  for (int x = 0; x < 104; ++x) EXPECT_THAT(pixel(screen, x, 10), looks(RED)) << x;
}

TYPED_TEST(Drawing, AveragesFineDetailWhenShrinking) {
  // In the second round the picture has already been drawn at its own size, so a texture prepared
  // without shrinking in mind must not be kept as it is.
  for (const bool seenWholeFirst : {false, true}) {
    const Picture stripes{this->texture(256, [](int x, int) { return x % 2 ? 0xffffffff : 0xff000000; })};
    if (seenWholeFirst) this->machine.screenshot({DrawPicture{stripes, quad(0, 0, 256, 256)}});
    const Bitmap screen = this->machine.screenshot({DrawPicture{stripes, quad(0, 0, 37, 37)}});
    // About 7 stripes fall on each pixel, so a fair average lies near 128, while picking single
    // stripes would give black or white. The outer pixels are left out.
    for (int x = 2; x < 35; ++x) EXPECT_NEAR(pixel(screen, x, 10).r, 128, 20) << seenWholeFirst << ' ' << x;
  }
}

TYPED_TEST(Drawing, SetsTextOnItsBaselineInsideItsOutline) {
  // At this size the stem of the L is 9.8 to 19.7 from the origin, and the letter 72.9 high.
  DrawText letter{"L", {TEST_FONT, 100}, {.origin = {100, BOTTOM + 100}}, RED, BLUE, 4};
  const Bitmap screen = this->machine.screenshot({letter});
  // Column 115 runs through the stem. The outline reaches 4 beyond the letter, so 98 is blue and
  // 94 is clear of it; at the top the letter ends at 172.9, which makes 171 red and 175 blue.
  for (const auto& [y, color] : {std::pair{94, Color::BLACK}, {98, BLUE}, {100, RED}, {171, RED}, {175, BLUE}}) {
    EXPECT_THAT(pixel(screen, 115, y), looks(color)) << y;
  }
  letter.color.a = letter.outlineColor.a = 128;
  // With both colours at half strength the inside must be half red only. An outline drawn
  // underneath the letter would add blue.
  EXPECT_THAT(pixel(this->machine.screenshot({letter}), 115, 130), looks({128, 0, 0}));
}

TYPED_TEST(Drawing, DrawsTheCountedSegmentsWithRoundEnds) {
  const auto segments = std::make_shared<std::vector<Segment>>(std::vector<Segment>{
      {{20, 20}, {80, 20}, 10, RED}, {{20, 60}, {20, 60}, 4, BLUE}, {{60, 60}, {60, 60}, 4, BLUE}});
  // Only the first 2 of the 3 segments are asked for, so the spot at 120, 120 stays black.
  // Everything is doubled by the transform.
  const Bitmap screen = this->machine.screenshot({DrawSegments{segments, 2, quad(0, 0, 2, 2)}});
  // The 10 is a radius: doubled to 20 around y 40, it ends between 59 and 60.
  EXPECT_THAT(pixel(screen, 100, 59), looks(RED));
  EXPECT_THAT(pixel(screen, 100, 60), looks(Color::BLACK));
  EXPECT_THAT(pixel(screen, 177, 40), looks(RED));
  // The line ends at 160, 40. This pixel is 17 away in both directions, or about 24 in all, beyond
  // the round end of 20 but inside a square one.
  EXPECT_THAT(pixel(screen, 177, 57), looks(Color::BLACK));
  // A segment of no length is a dot: radius 8 around 40, 120 takes in 45 but not 52.
  EXPECT_THAT(pixel(screen, 45, 120), looks(BLUE));
  EXPECT_THAT(pixel(screen, 52, 120), looks(Color::BLACK));
  EXPECT_THAT(pixel(screen, 120, 120), looks(Color::BLACK));
}

TEST(Pictures, LookTheSameAtTwoThirdsOfTheirSizeWhetherTheyHaveMipmapsOrNot) {
  Scratch scratch;
  OffscreenWindow window;
  // Fine detail everywhere, which mipmaps would blur.
  const Picture noise{
      makeTexture(scratch, 96, [](int x, int y) { return 0xff000000 | (x * 7919 + y * 104729) * 2654435761u >> 8; })};
  const DrawList atTwoThirds{DrawPicture{noise, quad(0, 0, 64, 64)}};
  const Bitmap without = window.screenshot(atTwoThirds);
  // Only there for its effect: shrinking this far makes the renderer give the picture mipmaps,
  // which the next drawing must not show.
  window.screenshot({DrawPicture{noise, quad(0, 0, 8, 8)}});
  const Bitmap with = window.screenshot(atTwoThirds);
  for (int y = 0; y < 64; ++y) {
    // Stops at the first difference, as there are 4096 pixels to compare.
    for (int x = 0; x < 64; ++x) ASSERT_EQ(pixel(with, x, y), pixel(without, x, y)) << x << ' ' << y;
  }
}

TEST(Pictures, GiveUpTheTexturesLongestUnseenBeyondTheBudgetButNoneThatAreShown) {
  constexpr int SIDE = 64;
  constexpr std::size_t ONE = SIDE * SIDE * 4;
  Scratch scratch;
  // Room for two textures, while three pictures are shown.
  OffscreenWindow window(2 * ONE);
  std::vector<std::pair<Picture, Color>> pictures;
  for (const auto& [file, color] : {std::pair{0xffff0000, RED}, {0xff0000ff, BLUE}, {0xffffffff, Color::WHITE}}) {
    pictures.emplace_back(Picture{makeTexture(scratch, SIDE, [file](int, int) { return file; })}, color);
  }
  // At their own size, so that they need no mipmaps.
  const auto place = [](int index) { return quad(static_cast<float>(SIDE * index), 0, SIDE, SIDE); };

  // Each picture is shown again just after the other two have filled the budget, so it has to be
  // loaded anew and still have its colour.
  for (const int shown : {0, 1, 2, 0, 1}) {
    const Bitmap screen = window.screenshot({DrawPicture{pictures[shown].first, place(shown)}});
    EXPECT_THAT(pixel(screen, SIDE * shown + 10, 10), looks(pictures[shown].second)) << shown;
    EXPECT_LE(window.pictureBytes(), 2 * ONE) << shown;
  }
  DrawList all;
  for (int index = 0; index < 3; ++index) all.emplace_back(DrawPicture{pictures[index].first, place(index)});
  const Bitmap screen = window.screenshot(all);
  for (int index = 0; index < 3; ++index) {
    EXPECT_THAT(pixel(screen, SIDE * index + 10, 10), looks(pictures[index].second)) << index;
  }
  // All three are in the last drawing, so the budget is exceeded rather than one of them given up.
  EXPECT_EQ(window.pictureBytes(), 3 * ONE);
}

TEST(Movies, PlayInTimeAndProportionAndSoundWhileTheyAreHeld) {
  Scratch scratch;
  const std::string clip = scratch.generate(
      "clip.mp4",
      "color=red:s=100x50:r=10:d=0.5[a];color=blue:s=100x50:r=10:d=0.5[b];[a][b]concat[out0];sine=d=1[out1]");
  OffscreenWindow window;
  Mixer mixer;
  const auto isSilent = [&] {
    std::vector<float> samples(4000);
    mixer.mix(samples);
    return std::ranges::max(samples) == 0;
  };
  auto movie = VideoMovie::open(clip, mixer);
  ASSERT_TRUE(movie);
  // The times add up: 0.45 is still red and 0.55 already blue. A minute later, far past the end,
  // the last picture has to remain.
  for (const auto& [seconds, color] : {std::pair{0.45f, RED}, {0.1f, BLUE}, {60.f, BLUE}}) {
    movie->advance(seconds);
    const Bitmap screen = window.screenshot(
        {DrawFill{quad(0, 0, 200, 200), GREY}, DrawMovie{movie, movie->frameNumber(), quad(0, 0, 200, 200)}});
    // At twice as wide as high, the movie fills only the middle 100 rows of the square, 50 to 150.
    // Row 151 must be a black bar and not the grey drawn beneath.
    EXPECT_THAT(pixel(screen, 198, 148), looks(color));
    EXPECT_THAT(pixel(screen, 198, 151), looks(Color::BLACK));
  }
  EXPECT_FALSE(isSilent());
  movie.reset();
  // Letting go of the movie here is not enough while the renderer may still hold it from the last
  // drawing, so an empty one follows.
  window.screenshot({});
  EXPECT_TRUE(isSilent());
  EXPECT_FALSE(VideoMovie::open(scratch.write("junk.mp4", "no movie"), mixer));
}

}  // namespace
}  // namespace platform
