// A damaged asset that crashes instead of being named, a picture that is kept for ever, a line broken in the wrong
// place.
#include "engine/EngineTest.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Text.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using AssetTest = EngineTest;

TEST_F(AssetTest, ADamagedLayoutIsNamed) {
  // In turn: nothing at all, binary data, a missing end line, a depth that skips a level, an
  // unknown type and a size that is no number. The end line is what reveals a file that was cut
  // off.
  for (const char* bytes : {"", "\x01\xff", "layout 1\n0\timage\tname=a", "layout 1\n2\timage\nend",
                            "layout 1\n0\tteapot\nend", "layout 1\n0\timage\tsize=1 x\nend"}) {
    ship("Room.csb", bytes);
    EXPECT_THAT([] { loadLayout("Room.csb"); }, ThrowsMessage<AssetError>(HasSubstr("Room.csb"))) << bytes;
  }
}

TEST_F(AssetTest, AMissingNodeIsReportedWithBothNames) {
  ship("Room.csb", "layout 1\n0\timage\tname=front\n1\timage\tname=lid\nend\n");
  const auto room = loadLayout("Room.csb");
  // find() answers null for a missing node, whereas child() throws, and its message gives the path
  // from the layout's file name down.
  EXPECT_EQ(room->find("lid"), nullptr);
  EXPECT_THAT([&] { room->child("front").child("door"); },
              ThrowsMessage<AssetError>(testing::StrEq("Room.csb/front has no node \"door\"")));
}

TEST_F(AssetTest, ATextureLivesExactlyAsLongAsANodeShowsIt) {
  ship("a.png", "");
  ship("b.png", "");
  ship("Room.csb", "layout 1\n0\timage\tname=front\tsize=10 20\tpicture=a.png\nend\n");
  auto& image = scene->add(loadLayout("Room.csb")).child<Image>("front");
  // Held weakly, so that the test itself does not keep the texture alive.
  const std::weak_ptr first = engine.assets.picture("a.png")->texture;
  // Neither an empty nor an unknown name takes the old picture away, and only the unknown one is
  // logged.
  image.setPicture("").setPicture("absent.png");
  EXPECT_FALSE(first.expired());
  EXPECT_THAT(machine.errors, ElementsAre(HasSubstr("absent.png")));
  image.setPicture("b.png");
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(image.size(), (Size{10, 20}));
}

TEST_F(AssetTest, StoppedParticlesFinishAndTheScreenThenRests) {
  ship("s.plist",
       "<plist><dict><key>picture</key><string>dot</string><key>rate</key><real>30</real>"
       "<key>speed</key><real>9</real></dict></plist>");
  ship("Sheet.plist",
       "<plist><dict><key>picture</key><string>s.plist</string><key>frames</key>"
       "<dict><key>dot</key><string>0 0 3 3</string></dict></dict></plist>");
  engine.assets.loadSheet("Sheet.plist");
  auto& smoke = scene->add(Particles::create("s.plist"));
  step(30);
  smoke.stop();
  const DrawList before = engine.stage.draw();
  step();
  // Half a second at a rate of 30 makes 15 particles. After the stop they still move, so the next
  // frame differs, and a second later the last has gone.
  EXPECT_EQ(before.size(), 15U);
  EXPECT_NE(engine.stage.draw(), before);
  step(60);
  EXPECT_TRUE(engine.stage.draw().empty());
}

TEST(Wrapping, BreaksWhereEachLanguageAllows) {
  // Counts characters, not bytes. A word longer than the line is split, a full stop may not open a
  // line, the katakana word stays whole, and Korean breaks at its spaces.
  const auto fitsSix = [](const std::string& line) { return characters(line).size() <= 6; };
  EXPECT_THAT(wrap("go to the inn\n\nabcdefgh", fitsSix), ElementsAre("go to", "the", "inn", "", "abcdef", "gh"));
  EXPECT_THAT(wrap("竹やぶの中へ。進む", fitsSix), ElementsAre("竹やぶの", "中へ。進む"));
  EXPECT_THAT(wrap("あの箱のポスター", fitsSix), ElementsAre("あの箱の", "ポスター"));
  EXPECT_THAT(wrap("找找打开箱子。好", fitsSix), ElementsAre("找找打开箱", "子。好"));
  EXPECT_THAT(wrap("대나무 숲으로 가자", fitsSix), ElementsAre("대나무", "숲으로 가자"));
}

TEST(Wrapping, EvensLinesOutWithoutAddingOneOrSplittingAWord) {
  const auto length = [](const std::string& line) { return static_cast<float>(line.size()); };
  // Filling the first line would give "open the menu for a" and leave "hint" alone. Evened out,
  // the two lines have 13 and 10 characters.
  EXPECT_THAT(wrapEvenly("open the menu for a hint", 20, length), ElementsAre("open the menu", "for a hint"));
  EXPECT_THAT(wrapEvenly("helicopter up", 10, length), ElementsAre("helicopter", "up"));
}

}  // namespace
