// A headless machine that misleads the tests which run on it.
#include "Scratch.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/common/Settings.h"
#include "platform/headless/HeadlessPlatform.h"

namespace platform {
namespace {

using engine::AssetError;
using engine::HostValue;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The empty directory keeps saves in memory, so the last check must find no file on the disk. The
// named one is two levels deep and does not exist yet, so the machine has to make it.
TEST(Headless, KeepsSavesFromOneEngineToTheNext) {
  Scratch scratch;
  for (const std::string& directory : {std::string(), scratch.directory + "new/saves"}) {
    HeadlessPlatform machine({.dataDirectory = directory});
    {
      // The block destroys this engine before the next one is made, so the value read below has to
      // come through the machine.
      engine::Engine first(machine.services());
      first.saves.stage("progress", "gate open");
      first.step();
    }
    EXPECT_EQ(engine::Engine(machine.services()).saves.read("progress"), "gate open");
    EXPECT_EQ(scratch.files.exists(machine.options.dataDirectory + "progress"), !directory.empty());
  }
}

TEST(Headless, MemoryBehavesLikeADiskWithoutTouchingIt) {
  Scratch scratch;
  HeadlessPlatform machine;
  const std::string shipped = scratch.write("shipped", "old");
  const std::string moved = scratch.directory + "a/b/moved";
  // The memory files go first and read through to the real file. Had their changes reached the
  // disk, the second pass would find the shipped file gone and fail at the rename that should
  // work.
  for (engine::FileSystem* files : {machine.files.get(), static_cast<engine::FileSystem*>(&scratch.files)}) {
    EXPECT_FALSE(files->rename(shipped, moved));
    EXPECT_TRUE(files->createDirectory(scratch.directory + "a/b"));
    EXPECT_FALSE(files->write(scratch.directory + "a", "over a directory"));
    EXPECT_TRUE(files->rename(shipped, moved));
    EXPECT_EQ(files->read(moved), "old");
    EXPECT_FALSE(files->exists(shipped));
    // Syncing a missing file fails, but removing one counts as success, since the file is gone
    // either way.
    EXPECT_FALSE(files->sync(shipped));
    EXPECT_TRUE(files->remove(shipped));
    EXPECT_EQ(files->read(scratch.directory), std::nullopt);
  }
}

TEST(Headless, ServesFilesInALaterStepOfTheSameRun) {
  Scratch scratch;
  HeadlessPlatform machine;
  std::vector<std::string> outcomes;
  const auto note = [&](const engine::HttpResponse& response) {
    outcomes.push_back(response.succeeded ? response.body : "failed");
  };
  machine.network.get("https://example.invalid/earlier", note);
  // Ending the run drops the request above. Were it still answered, the list below would hold
  // three outcomes instead of two.
  machine.endRun();
  machine.network.get(toFileUrl(scratch.write("a b", "body")), note);
  machine.network.get("https://example.invalid/", note);
  EXPECT_TRUE(outcomes.empty());
  machine.pump();
  machine.pump();
  EXPECT_THAT(outcomes, testing::ElementsAre("body", "failed"));
}

TEST(Host, AnswersForTheScreenAndHoldsARewardUntilItIsTaken) {
  HeadlessPlatform machine({.screen = {768, 1024}});
  StandInHost& host = machine.host;
  EXPECT_EQ(host.find("AdManager", "isTablet", "()Z")->call({}), HostValue(true));
  // 768x1024 scaled to a width of 640 is 853 high, and half of what remains of 1385 is (1385 -
  // 853) / 2 = 266.
  EXPECT_EQ(host.find("AppActivity", "getFrameOutHeight", "()F")->call({}), HostValue(266.f));
  // Class, name and signature must all match, or the answer is null.
  EXPECT_EQ(host.find("AppActivity", "isTablet", "()Z"), nullptr);
  EXPECT_EQ(host.find("AdManager", "isTablet", "()I"), nullptr);

  const auto poll = host.find("AdManager", "isFinishRewardedVideoAd", "()Z");
  // The reward goes when the game sets the flag to false. That call is recorded in hostCalls,
  // while the questions leave no trace there.
  host.rewardReady = true;
  EXPECT_EQ(poll->call({}), HostValue(true));
  host.find("AdManager", "setRewardedVideoAdFlg", "(Z)V")->call({false});
  EXPECT_EQ(poll->call({}), HostValue(false));
  EXPECT_THAT(machine.hostCalls, testing::ElementsAre(HostCall{"setRewardedVideoAdFlg", {false}}));
}

TEST(Pictures, AreToldApartByContentAndReportedByNameWhenDamaged) {
  Scratch scratch;
  for (const std::string codec : {"png", "mjpeg", "libwebp"}) {
    // The name ends in .png whatever the codec, so the loader has to go by the bytes. The pixel
    // read lies in the last of the 80 rows, so decoding must have reached the end.
    const std::string path = scratch.generate(codec + ".png", "testsrc=s=120x80", "-frames 1 -c " + codec);
    EXPECT_EQ(loadPicture(scratch.files, path).at(60, 79).a, 255);

    const std::string whole = *scratch.files.read(path);
    // Three quarters of the file keep the header, so the size can still be read, but the pixels
    // run out. That has to be an error naming the file, not a half-filled picture.
    const std::string cut = scratch.write("cut.png", whole.substr(0, whole.size() * 3 / 4));
    EXPECT_EQ(pictureSize(scratch.files, cut), (engine::Size{120, 80}));
    EXPECT_THAT([&] { loadPicture(scratch.files, cut); }, ThrowsMessage<AssetError>(HasSubstr("cut.png")));
  }
  for (const char* bytes : {"", "no picture"}) {
    EXPECT_THROW(pictureSize(scratch.files, scratch.write("junk.png", bytes)), AssetError);
  }
}

TEST(Pictures, HalveToTheRoundedMeanOfEachTwoByTwo) {
  struct Case {
    int width, height;
    std::vector<std::uint32_t> pixels;
    int halfWidth, halfHeight;
    std::vector<std::uint32_t> half;
  };
  // In the first case the low bytes 0, 3, 1 and 2 add up to 6, and 6 / 4 = 1.5 rounds to 2. In the
  // 3x3 case only 4, 8, 12 and 16 count, which gives 10, or 0x0a. A single column is averaged in
  // pairs: 2 and 4 give 3, 6 and 10 give 8.
  const std::vector<Case> cases{
      // Each channel on its own, rounded half up.
      {4,
       2,
       {0xff000000, 0xff000003, 0x80800000, 0x00000000,  //
        0xff000001, 0xff000002, 0x80800000, 0x00000000},
       2,
       1,
       {0xff000002, 0x40400000}},
      // An odd last row and column are left out.
      {3, 3, {0x04, 0x08, 0xff, 0x0c, 0x10, 0xff, 0xff, 0xff, 0xff}, 1, 1, {0x0a}},
      // One pixel wide, or one pixel in all, stays so.
      {1, 4, {0x02, 0x04, 0x06, 0x0a}, 1, 2, {0x03, 0x08}},
      {1, 1, {0x12345678}, 1, 1, {0x12345678}},
  };
  for (const Case& each : cases) {
    Bitmap bitmap(each.width, each.height);
    bitmap.pixels = each.pixels;
    const Bitmap half = bitmap.halved();
    EXPECT_EQ(half.width, each.halfWidth) << each.width << 'x' << each.height;
    EXPECT_EQ(half.height, each.halfHeight) << each.width << 'x' << each.height;
    EXPECT_EQ(half.pixels, each.half) << each.width << 'x' << each.height;
  }
}

TEST(Fonts, MeasureInEmsAndKnowTheirGlyphs) {
  Scratch scratch;
  Fonts fonts(scratch.files);
  // Each dash is one em wide in this font, so two of them measure twice the size: 60 at 30, and 14
  // at 7.
  EXPECT_FLOAT_EQ(fonts.width({TEST_FONT, 30}, "——"), 60);
  EXPECT_FLOAT_EQ(fonts.width({TEST_FONT, 7}, "——"), 14);
  EXPECT_TRUE(fonts.hasGlyph(TEST_FONT, "é"));
  EXPECT_FALSE(fonts.hasGlyph(TEST_FONT, "竹"));
  // The damage comes to light when text is measured, and the error has to name the file.
  const engine::Font damaged{scratch.write("bad.ttf", "no font"), 30};
  EXPECT_THAT([&] { fonts.width(damaged, "a"); }, ThrowsMessage<AssetError>(HasSubstr("bad.ttf")));
}

}  // namespace
}  // namespace platform
