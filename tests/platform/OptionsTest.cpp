// A wrong reading of the command line, the environment or the screen's shape.
#include "platform/desktop/Options.h"

#include "Scratch.h"
#include "platform/common/Settings.h"
#include "platform/desktop/FrameClock.h"
#include "platform/desktop/Window.h"

namespace platform {
namespace {

using engine::Language;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Options, TakesValuesInBothSpellings) {
  // A value may follow as the next argument or after an equals sign. In the first spelling, an
  // equals sign within the value is part of it, so a=b arrives whole.
  const Options options = parseOptions({"--data-dir", "a=b", "--language=ko", "--screen", "768x1024", "--verbose"});
  EXPECT_EQ(options.dataDirectory, "a=b");
  EXPECT_EQ(options.language, Language::Korean);
  EXPECT_EQ(options.screen, (PixelSize{768, 1024}));
  EXPECT_TRUE(options.verbose);
  EXPECT_FALSE(options.fullscreen);
}

TEST(Options, NamesWhatIsWrong) {
  // Each message has to quote the argument at fault. The sizes cover a missing height, a zero
  // width, a third number and a height too large for an int.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--colour"}, "--colour"},
      {{"--verbose=1"}, "--verbose=1"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--language", "fr"}, "\"fr\""},
      {{"--screen", "640"}, "\"640\""},
      {{"--screen", "0x1136"}, "\"0x1136\""},
      {{"--screen", "640x1136x2"}, "\"640x1136x2\""},
      {{"--screen", "640x99999999999"}, "640x99999999999"},
  };
  for (const auto& wrong : cases) {
    EXPECT_THAT([&] { parseOptions(wrong.first); }, ThrowsMessage<UsageError>(HasSubstr(wrong.second)));
  }
}

TEST(Options, FollowsTheLocaleAndTheDataHome) {
  Environment environment;
  // LC_ALL outranks the other two variables, so a value from the developer's shell would decide
  // every case below. An empty variable counts as unset.
  environment.set("LC_ALL", "");
  environment.set("LANG", "ko_KR.UTF-8");
  // An empty LC_MESSAGES falls back to LANG, which is Korean here. A set one decides alone, so an
  // unsupported language gives English, not LANG's choice. The code kok begins with ko but is
  // another language, so comparing two letters is not enough.
  for (const auto& [locale, language] : std::map<std::string, Language>{{"", Language::Korean},
                                                                        {"ja_JP.UTF-8", Language::Japanese},
                                                                        {"zh_TW", Language::Chinese},
                                                                        {"kok_IN", Language::English},
                                                                        {"C.UTF-8", Language::English}}) {
    environment.set("LC_MESSAGES", locale.c_str());
    EXPECT_EQ(parseOptions({}).language, language) << locale;
  }
  environment.set("HOME", "/home/aki");
  environment.set("XDG_DATA_HOME", "/data");
  EXPECT_EQ(parseOptions({}).dataDirectory, "/data/veruvo-voza");
  // A relative data home is ignored, and the path under HOME takes its place.
  environment.set("XDG_DATA_HOME", "relative");
  EXPECT_EQ(parseOptions({}).dataDirectory, "/home/aki/.local/share/veruvo-voza");
}

TEST(Settings, AreOverriddenByTheEnvironmentAndResolvedBesideTheResources) {
  Environment environment;
  environment.set("VERUVO_STORE_URL", "./about.html");
  // The leading ./ is replaced by the resource directory, and the result is escaped byte by byte:
  // 竹 is three bytes in UTF-8 and becomes %E7%AB%B9. Without the escapes, # would start a fragment
  // and % an escape.
  const std::string url = readSetting("STORE_URL", "/竹 #1%/");
  EXPECT_EQ(url, "file:///%E7%AB%B9%20%231%25/about.html");
  EXPECT_EQ(fromFileUrl(url), "/竹 #1%/about.html");
  // A variable that is set but empty still overrides the setting, and is not resolved to the
  // resource directory.
  environment.set("VERUVO_KOREAN_FONT_URL", "");
  EXPECT_EQ(readSetting("KOREAN_FONT_URL", "/"), "");
  EXPECT_THROW(readSetting("MISSPELT_URL", "/"), std::invalid_argument);
}

TEST(Screen, TakesOnlyShapesThatTheBarsFit) {
  struct Case {
    PixelSize screen;
    float height;
    bool tablet;
  };
  // Heights are for a width of 640. 1920x1080 would give 360 and is held at 853; 300x2000 would
  // give 4267 and is held at 1385. Between these, 1226 becomes 1225, and 1080x2160 goes from 1280
  // to 1281. The tablet layout ends between 1024 and 1025.
  for (const auto& [screen, height, tablet] : {Case{{640, 1136}, 1136, false},
                                               {{1920, 1080}, 853, true},
                                               {{1280, 2048}, 1024, true},
                                               {{640, 1025}, 1025, false},
                                               {{640, 1226}, 1225, false},
                                               {{1080, 2160}, 1281, false},
                                               {{300, 2000}, 1385, false}}) {
    const VisibleFrame frame(screen);
    EXPECT_EQ(frame.rect(), (engine::Rect{{0, (1385 - height) / 2}, {640, height}})) << height;
    EXPECT_EQ(frame.isTablet(), tablet) << height;
  }
}

TEST(Screen, IsFittedToTheDisplayAndCentredInTheWindow) {
  // A large display does not enlarge the window. A small one shrinks both sides alike, so the
  // shape is kept.
  EXPECT_EQ(fitWindow(DEFAULT_SCREEN, {3840, 2160}), DEFAULT_SCREEN);
  EXPECT_EQ(fitWindow(DEFAULT_SCREEN, {1024, 616}), (PixelSize{320, 568}));
  // The height of 568 shows 1136 units, so the scale is 0.5 and the picture is 320 wide, with
  // (1000 - 320) / 2 = 340 pixels left on either side. The y axis turns over: the highest visible
  // point, 1260.5, lands on row 0.
  const engine::Transform toPixels = VisibleFrame(DEFAULT_SCREEN).toPixels({1000, 568});
  EXPECT_EQ(toPixels({0, 1260.5f}), (engine::Vec2{340, 0}));
  EXPECT_EQ(toPixels({640, 124.5f}), (engine::Vec2{660, 568}));
}

TEST(FrameClock, StepsSixtyTimesASecondAtAnyRateButNotThroughAStall) {
  using namespace std::chrono_literals;
  const FrameClock::Time start;
  for (const auto interval : {1ms, 5ms, 55ms}) {
    FrameClock clock(start);
    int steps = 0;
    // All three intervals end exactly on 990 ms. That holds 59.4 sixtieths of a second, so the 60
    // steps include one due at the start itself. At 55 ms a call owes three or four steps, so the
    // limit must not be lower than four.
    for (auto elapsed = 0ms; elapsed <= 990ms; elapsed += interval) steps += clock.takeDueSteps(start + elapsed);
    EXPECT_EQ(steps, 60);
    // Steps beyond the limit are dropped, not owed: asking again at the same moment gives none.
    EXPECT_EQ(clock.takeDueSteps(start + 1h), FrameClock::MOST_STEPS_AT_ONCE);
    EXPECT_EQ(clock.takeDueSteps(start + 1h), 0);
  }
}

}  // namespace
}  // namespace platform
