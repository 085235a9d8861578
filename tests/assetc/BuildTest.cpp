/*
 * Runs the asset compiler on small projects and checks what lands in the resource folder:
 * pictures, packed sheets, copied files and layouts, and the messages for faulty sources. A test
 * writes its sources through the fixture, compiles, and reads the results back. Some then edit or
 * delete a source and compile again in the same folders, because reuse and clean-up show only on a
 * later run.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "Project.h"
#include "assetc/Bitmap.h"

namespace assetc {
namespace {

using testing::HasSubstr;
using BuildTest = Project;

// Pictures get 1.5 pixels a unit, so a box 20 wide gives 30 pixels, and so does the circle of
// radius 10 that has no box. A bare name lands in Images under the source's own folder, while a
// name with a path counts from the resource root.
TEST_F(BuildTest, ExportsNamedPicturesAtTheirStatedSize) {
  draw("items/Pictures.svg", R"(<defs><g data-picture="clear.png" data-box="0 0 20 10"/>
      <circle data-picture="Key 2.png" r="50" data-box="0 0 40 40"/>
      <circle data-picture="Deep/Images/Dot.png" r="10"/></defs>)");
  compile();
  const Bitmap clear = Bitmap::fromPng(readFile(resource("Items/Images/clear.png")));
  EXPECT_EQ(clear.width(), 30);
  // A stated box is enough for a picture, even with nothing drawn in it.
  EXPECT_TRUE(clear.inkBox().empty());
  EXPECT_EQ(Bitmap::fromPng(readFile(resource("Items/Images/Key 2.png"))).height(), 60);
  EXPECT_EQ(Bitmap::fromPng(readFile(resource("Deep/Images/Dot.png"))).width(), 30);
  EXPECT_FALSE(fs::exists(resource("Items/Pictures.csb")));
}

TEST_F(BuildTest, PacksFramesIntoSheets) {
  std::string frames;
  // Frame n is 20 wide and 10n high, with a red value of n. Number 3 gives the fill #030000 and,
  // at 1.5 pixels a unit, a box of 30 by 45.
  for (int number = 1; number <= 9; ++number) {
    const std::string digit = std::to_string(number);
    frames.append(R"(<rect data-sheet="SpriteSheet5" width="20" data-picture=")").append(digit);
    frames.append(R"(" height=")").append(digit).append(R"(0" fill="#0)").append(digit).append(R"(0000"/>)");
  }
  draw("Frames.svg", frames);
  compile();
  pugi::xml_document list;
  ASSERT_TRUE(list.load_file(resource("SpriteSheet5.plist").c_str()));
  const Bitmap sheet = Bitmap::fromPng(readFile(resource(list.child("plist").child("dict").child_value("string"))));
  const auto keys = list.select_nodes("plist/dict/dict/key");
  EXPECT_EQ(keys.size(), 9);
  for (const auto& key : keys) {
    const int number = key.node().text().as_int();
    const auto box = parseNumbers(key.node().next_sibling().child_value()).value_or(std::vector<double>{});
    // A box that can't be parsed arrives empty and ends the test here, before box[0] is read.
    ASSERT_THAT(box, testing::ElementsAre(testing::_, testing::_, 30, 15 * number));
    // Two pixels beyond its corners the sheet must still show the frame's own colour, so that
    // smoothing at an edge doesn't mix in a neighbour.
    const Bitmap padded = sheet.cropped(Rect{box[0], box[1], box[2], box[3]}.grownBy(2));
    EXPECT_EQ(padded.at(0, 0).red, number);
    EXPECT_EQ(padded.at(padded.width() - 1, padded.height() - 1).red, number);
  }
  // No source here names this sheet, yet its list has to exist.
  EXPECT_TRUE(list.load_file(resource("SpriteSheet15.plist").c_str()));
}

TEST_F(BuildTest, RedrawsOnlyWhatAnEditReaches) {
  // Only the ball's fill depends on the colour. The first raw string needs its longer delimiter
  // because url(#paint)" contains the )" that would end a plain one.
  const auto drawKit = [&](const std::string& colour) {
    draw("kit/things.svg", R"svg(<defs><circle id="ball" r="9" fill="url(#paint)"/><rect id="box" width="9" height="9"/>
        <linearGradient id="paint"><stop stop-color=")svg" +
                               colour + R"("/></linearGradient></defs>)");
  };
  drawKit("red");
  draw("rooms/hall/A.svg", R"(<use data-node="ball" href="#ball"/><use data-node="box" href="#box"/>)");
  // This drawing's own ball hides the kit's, so the blue paint must not cause a second rendering.
  draw("B.svg", R"(<circle id="ball" r="5"/><use data-node="ball" href="#ball"/>)");
  compile();
  const fs::path redBall = resource("Images") / node("ObjectLayers/A.csb", "ball")["picture"];
  EXPECT_EQ(compile(), 0);

  // A lost picture has to come back without being rendered, so a copy must have been kept outside
  // the resources.
  fs::remove(redBall);
  EXPECT_EQ(compile(), 0);
  EXPECT_TRUE(fs::exists(redBall));

  drawKit("blue");
  EXPECT_EQ(compile(), 1);
  // No layout refers to the red picture any more, so it has to be cleared away.
  EXPECT_FALSE(fs::exists(redBall));
}

TEST_F(BuildTest, FollowsChangedAndDeletedSourcesButLeavesOtherFiles) {
  draw("A.svg", R"(<g data-node="n"/>)");
  writeFile(asset("tables/hints/Hint.csv"), "id");
  writeFile(asset("sound/bell.mp3"), "ding");
  // Written straight into the resources with no source behind it, so the clean-up must leave it
  // alone.
  writeFile(resource("CsvData/Generated.csv"), "id");
  compile();
  EXPECT_EQ(readFile(resource("Sound/bell.mp3")), "ding");

  writeFile(asset("tables/hints/Hint.csv"), "id,text");
  fs::remove(asset("sound/bell.mp3"));
  fs::remove(asset("art/A.svg"));
  compile();
  EXPECT_EQ(readFile(resource("CsvData/Hint.csv")), "id,text");
  EXPECT_FALSE(fs::exists(resource("Sound/bell.mp3")));
  EXPECT_FALSE(fs::exists(resource("A.csb")));
  EXPECT_TRUE(fs::exists(resource("CsvData/Generated.csv")));
}

TEST_F(BuildTest, ReportsMistakesWithFileAndLineAndCompilesTheRest) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"(<g data-node="n"></rect>)", "bad XML"},
      {R"(<g data-node="n" data-colour="red"/>)", "unknown attribute data-colour"},
      {R"(<g data-flags="touch"/>)", "data-flags needs data-node"},
      {R"(<g data-node="n" data-flags="tuch"/>)", R"(data-flags="tuch" should be)"},
      {R"(<g data-node="n" data-box="1 2 3"/>)", R"(data-box="1 2 3" should be 4 numbers)"},
      {R"(<g data-node="n" data-opacity="0.5"/>)", R"(data-opacity="0.5" should be)"},
      {R"(<g data-node="n" transform="translate(1 2"/>)", "transform="},
      {R"(<g data-node="n" data-kind="text"/>)", "a text needs data-box"},
      {R"(<g data-node="n" data-anchor="0 0" data-pivot="1 1"/>)", "give only one"},
      {R"(<use data-node="n" href="#gone"/>)", "nothing has the id #gone"},
      {R"svg(<rect data-node="n" fill="url(#gone)"/>)svg", "nothing has the id #gone"},
      {R"(<g id="loop" data-node="n"><use href="#loop"/></g>)", "this element uses itself"},
      {R"(<g id="twice"/><path id="twice"/>)", "#twice is already defined"},
      {R"(<g data-include="Gone.part.svg"/>)", "data-include="},
      {R"(<g data-include="Wrong.svg"/>)", "Wrong.svg includes itself"},
      {R"(<circle data-picture="../Out.png" r="5"/>)", "data-picture="},
      {R"(<g data-picture="Blank.png"/>)", "Blank.png has neither"},
      {R"(<circle data-picture="Good.png" r="5"/>)", "Good.png is already made by"},
  };
  draw("Good.svg", R"(<circle data-node="n" data-picture="Good.png" r="9"/>)");
  for (const auto& [content, message] : cases) {
    // With the last round's layout gone, the check below proves that this round compiled Good.svg
    // despite the mistake next to it.
    fs::remove(resource("Good.csb"));
    draw("Wrong.svg", "\n\n" + content);
    EXPECT_THAT(problems(), HasSubstr("Wrong.svg:3: " + message));
    EXPECT_TRUE(fs::exists(resource("Good.csb"))) << content;
  }
  // Two drawings in different folders may not claim the same layout either.
  draw("rooms/Good.svg", R"(<g data-node="n"/>)");
  EXPECT_THAT(problems(), HasSubstr("Good.csb is already made by"));
}

}  // namespace
}  // namespace assetc
