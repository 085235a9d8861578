// A pad that opens when it must not, or loses what was put on it.
#include "OverlayTest.h"
#include "core/Common.h"
#include "core/ProgressManager.h"
#include "engine/Drawing.h"
#include "engine/Preferences.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "overlays/MemoManager.h"

namespace {

// Draws and types on the memo pad and checks when it opens, what it keeps and what reaches the
// room behind it. pullPadIn swipes from the right edge, which works only while the memo gate is
// open. DragCounter stands in the room and counts drags that get through. strokeLengths reads the
// ink back as one segment count per stroke.
struct DragCounter : View<DragCounter> {
  static constexpr auto LAYER_NAME = "Takeyabu.csb";

  void touchMoved(Vec2 /*point*/) override { ++moves; }

  int moves = 0;
};

class MemoTest : public OverlayTest {
 protected:
  void pullPadIn() { play("drag 630 700 500 700; settle"); }

  static std::vector<std::size_t> strokeLengths() {
    std::vector<std::size_t> lengths;
    for (const auto& stroke : node("/ink").children()) {
      lengths.push_back(dynamic_cast<engine::Drawing&>(*stroke).segmentCount());
    }
    return lengths;
  }
};

TEST_F(MemoTest, OnlyASwipeFromTheEdgeThroughAnOpenGateBringsThePad) {
  startInGrove();
  // The first swipe starts too far from the edge. The next one starts at the edge, but the open
  // menu keeps the gate shut.
  play("drag 560 1040 400 1040; wait 1; tap /menu");
  pullPadIn();
  play("tap /close");
  EXPECT_FALSE(isOpen("MemoLayer"));
  pullPadIn();
  EXPECT_TRUE(isOpen("MemoLayer"));
}

TEST_F(MemoTest, ADragOnThePadOrTheMenuMovesNothingInTheRoom) {
  startInGrove();
  const DragCounter& room = open<DragCounter>();
  play("tap /menu; drag 100 300 400 300; tap /memo; wait 0.5; drag 100 700 400 700; tap /obj/close; settle");
  EXPECT_EQ(room.moves, 0);
  // The same drag as on the pad, now with nothing above the room. It proves that the counter works
  // and that the zero meant something.
  play("drag 100 700 400 700");
  EXPECT_GT(room.moves, 0);
}

TEST_F(MemoTest, StrokesAreUndoneOneByOneAndLastAsLongAsTheScene) {
  startInGrove();
  pullPadIn();
  // Undo is tapped on an empty pad first and must do no harm. The tap then leaves a stroke of one
  // segment.
  play("tap /obj/back; tap 300 700; press 100 500");
  player().moveTo({600, 900}, 50);
  // The third stroke is undone, so two are left. They must outlast both closing the pad and
  // turning to another wall.
  play("release; drag 100 600 200 600; tap /obj/back; tap /obj/close; face right");
  pullPadIn();
  EXPECT_EQ(strokeLengths(), (std::vector<std::size_t>{1, 2999}));
  play("tap /obj/white");
  EXPECT_EQ(node("/MemoLayer/MemoLayer.csb/back").opacity(), 255);
  // Going to the title and back builds a new scene, and the strokes go with the old one.
  play("tap /obj/close; tap /menu; tap /MenuLayer.csb/back; tap /Yes; include resume.play; wait 1");
  pullPadIn();
  EXPECT_TRUE(strokeLengths().empty());
}

TEST_F(MemoTest, TheNoteIsTypedShrunkToFitAndThrownAway) {
  for (const auto& screen : {platform::HeadlessOptions{}, TABLET}) {
    startInGrove({}, screen);
    pullPadIn();
    play("tap 300 700; tap /obj/label; type 鍵は3141; tap 300 500");
    EXPECT_EQ(textOf("/MemoLayer.csb/label"), "鍵は3141");
    EXPECT_EQ(strokeLengths().size(), 1) << "the touch that ends the typing leaves no dot";

    // Types 1200 characters, of which the note keeps 1000. Counting bytes would give three times
    // as many for this letter.
    play("tap /obj/label; type " + Vorn::Common::joinStrings(std::vector<std::string>(1200, "あ"), ""));
    engine::stage().pressKey(engine::EditKey::Enter);
    const auto& note = dynamic_cast<engine::Label&>(node("/MemoLayer.csb/label"));
    EXPECT_EQ(engine::characters(note.text()).size(), 1000);
    // The note hangs from its y, so its lower edge is y minus the scaled height. With y 1000,
    // height 1600 and scale 0.5 the edge is at 200, which must not lie more than 1 below the top
    // of /obj.
    EXPECT_GE(note.y() - note.textSize().height * note.scale() + 1, node("/obj").screenBox().top());

    play("tap /obj/trash; tap /obj/label; type x; tap 300 500");
    EXPECT_EQ(note.text(), "x");
    // The long note had been shrunk; a short one after the trash must be full size again.
    EXPECT_EQ(note.scale(), 1);
    EXPECT_TRUE(strokeLengths().empty());
  }
}

}  // namespace

namespace {

TEST_F(MemoTest, EveryRequestIsRememberedEvenOneThatTheGateRefuses) {
  startInGrove();
  EXPECT_FALSE(engine::preferences().getBool("Memo"));
  // Shuts the gate by hand, so the request below is refused but must still be remembered.
  MemoManager::canShowMemo = false;
  MemoManager::show();
  play("wait 0.5");
  EXPECT_FALSE(isOpen("MemoLayer"));
  EXPECT_TRUE(engine::preferences().getBool("Memo"));
  ProgressManager::getInstance().resetAllData();
  killAndResume();
  EXPECT_TRUE(engine::preferences().getBool("Memo")) << "no new game forgets it";
}

}  // namespace
