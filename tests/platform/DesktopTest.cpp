// The desktop program mishandling input, its life cycle or a bad start. The real loop runs on an offscreen window.
#include "platform/desktop/Desktop.h"

#include <SDL.h>

#include <csignal>
#include <deque>
#include <thread>

#include "Scratch.h"
#include "engine/EditBox.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MoviePlayer.h"
#include "engine/Scene.h"
#include "platform/desktop/System.h"

namespace platform {
namespace {

using namespace engine;
using testing::ElementsAre;
using Script = std::deque<std::function<void()>>;
using Notes = std::vector<std::string>;

void send(SDL_Event event) {
  SDL_PushEvent(&event);
}

void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  // An SDL event is a union, so a motion has to fill another member than a button. The button is
  // ignored for a motion.
  send(type == SDL_MOUSEMOTION ? SDL_Event{.motion = {.type = type, .x = x, .y = y}}
                               : SDL_Event{.button = {.type = type, .button = button, .x = x, .y = y}});
}

void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  mouse(SDL_MOUSEBUTTONDOWN, x, y, button);
  mouse(SDL_MOUSEBUTTONUP, x, y, button);
}

void key(Uint32 type, SDL_Keycode code) {
  send({.key = {.type = type, .keysym = {.sym = code}}});
}

void window(Uint8 event) {
  send({.window = {.type = SDL_WINDOWEVENT, .event = event}});
}

/// Notes the input that reaches it, and runs the next act of the script whenever the last one's events are through.
class Probe : public Scene {
 public:
  // Each script gets a closing act that quits, so the loop ends without the test asking for it.
  // The parameter of the same name has been moved from, hence this->script in the body.
  Probe(Notes& notes, Script script) : notes(notes), script(std::move(script)) {
    this->script.emplace_back([] { send({.type = SDL_QUIT}); });
    setSize(Stage::SIZE);
    setTouchEnabled(true);
    startUpdates();
  }

 private:
  void update(float) override {
    // One act runs per update, and only once SDL's queue is empty. An act can therefore rely on
    // the effects of the one before, and an empty act simply lets a frame pass.
    if (script.empty() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    // The act is removed only after it has returned, because removing it first would destroy the
    // function while it runs.
    script.front()();
    script.pop_front();
  }
  // Returning true claims the touch, so that its moves and its end are reported here too.
  bool onTouchBegan(const Touch& touch) override { return note("down", touch.location), true; }
  void onTouchMoved(const Touch& touch) override { note("move", touch.location); }
  void onTouchEnded(const Touch& touch) override { note("up", touch.location); }
  void onAcceleration(Vec2 pull) override {
    const std::string lean = pull.x > 0.2f ? "right" : pull.x < -0.2f ? "left" : "level";
    // A lean to one side is noted when it changes, but every level reading is noted, so a repeated
    // one shows up in the test. The list is never empty here, as the consent comes first.
    if (lean == "level" || notes.back() != lean) notes.push_back(lean);
  }
  void note(const std::string& what, Vec2 point) {
    notes.push_back(what + " " + std::to_string(static_cast<int>(point.x)) + "," +
                    std::to_string(static_cast<int>(point.y)));
  }

  Notes& notes;
  Script script;
};

// A game with nothing but the probe in it, which also serves as its own native side and so can
// note the calls the desktop program makes to it.
class TinyGame : public Application, NativeMethods {
 public:
  TinyGame(Notes& notes, Script script) : notes(notes), script(std::move(script)) {}

  ContextAttributes contextAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
  bool launch() override {
    device().openView("Test", Stage::SIZE, contextAttributes());
    stage().setAccelerometerEnabled(true);
    // The scene gets a copy of the script and writes to the same notes as the hooks.
    stage().runScene(std::make_shared<Probe>(notes, script));
    return true;
  }
  void enterBackground() override { notes.emplace_back("background"); }
  void enterForeground() override { notes.emplace_back("foreground"); }
  NativeMethods& nativeMethods() override { return *this; }

 private:
  void executeCpp(const std::string&) override {}
  void provideIncentive() override {}
  void showFrameLayer() override {}
  void stopVideo() override { notes.emplace_back("stopVideo"); }
  void showAlert(const std::string&) override {}
  bool isJapan() override { return false; }
  void finishPersonalized() override { notes.emplace_back("consent"); }

  Notes& notes;
  Script script;
};

class Desktop : public testing::Test {
 protected:
  // The drivers are chosen here because SDL reads these variables when it starts up, which happens
  // inside the run.
  Desktop() {
    environment.set("SDL_VIDEODRIVER", "offscreen");
    environment.set("SDL_AUDIODRIVER", "dummy");
  }

  /// The picture is 320 wide, at half size, between bars of 40.
  int run(const Script& script, const std::string& option = "--screen=400x427") {
    return runDesktop({"--data-dir", scratch.directory, option},
                      [&] { return std::make_unique<TinyGame>(notes, script); });
  }
  /// What happens between the start and the end.
  Notes play(const Script& script) {
    EXPECT_EQ(run(script), 0);
    // Consent first and background last belong to each successful run. They are checked here and
    // cut off, so a test lists only what its own acts cause.
    EXPECT_EQ(notes.at(0), "consent");
    EXPECT_EQ(notes.back(), "background");
    return {notes.begin() + 1, notes.end() - 1};
  }
  // `naming` is a regular expression. The whole error output has to match, and no part of the
  // pattern admits a second line.
  void expectRefusal(int status, const std::string& naming, const Script& script,
                     const std::string& option = "--verbose") {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(script, option), status);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("veruvo-voza: [^\n]*" + naming + "[^\n]*\n"));
  }

  Environment environment;
  Scratch scratch;
  Notes notes;
};

// Of all these events only two fingers may come out: one held by the mouse, one by the space bar
// after it.
TEST_F(Desktop, TheLeftButtonAndSpaceAreOneFinger) {
  const auto act = [] {
    mouse(SDL_MOUSEMOTION, 100, 100);
    click(100, 100, SDL_BUTTON_RIGHT);
    // x 39 is the last column of the bar and is ignored, while 40 is the first of the picture. A
    // pixel covers two stage units and its centre lies one unit in, hence "1,1118".
    click(39, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 40, 0);
    // The mouse button is already down, so the key adds no second finger and its release lifts
    // none.
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYUP, SDLK_SPACE);
    // Outside the window the finger stops at the picture's corner, 640,266.
    mouse(SDL_MOUSEMOTION, 900, 900);
    // Losing the focus lifts the finger where it is, so the button's own release afterwards has
    // nothing left to end.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    mouse(SDL_MOUSEBUTTONUP, 40, 0);
    // The key presses where the mouse was last reported, which is the 40, 0 of the release.
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYUP, SDLK_SPACE);
  };
  EXPECT_THAT(play({act}), ElementsAre("down 1,1118", "move 640,266", "up 640,266", "down 1,1118", "up 1,1118"));
}

TEST_F(Desktop, ArrowKeysTiltAndLevelOnce) {
  // The empty acts give the game further frames in which a second "level" would be noted. Losing
  // the focus has to level the device just as letting go of the key does.
  const auto wait = [] {};
  EXPECT_THAT(play({[] { key(SDL_KEYDOWN, SDLK_RIGHT); }, [] { key(SDL_KEYUP, SDLK_RIGHT); }, wait, wait,
                    [] { key(SDL_KEYDOWN, SDLK_LEFT); }, [] { window(SDL_WINDOWEVENT_FOCUS_LOST); }, wait}),
              ElementsAre("right", "level", "left", "level"));
}

TEST_F(Desktop, KeysEditTextWhileABoxIsOpen) {
  EditBox* box = nullptr;
  const auto type = [&] {
    // The font is set before the box is made, so that the box has one to show its text with.
    assets().defaultFont = TEST_FONT;
    box = &stage().runningScene()->add(std::make_shared<EditBox>());
    box->beginEditing();
    mouse(SDL_MOUSEMOTION, 100, 100);
    // While a box is open the space bar is typing, so it must neither press a finger nor add a
    // space of its own to the one in the text event.
    key(SDL_KEYDOWN, SDLK_SPACE);
    send({.text = {.type = SDL_TEXTINPUT, .text = " 竹林"}});
    // Removes a whole character of three bytes, not one byte, and Return then ends the editing.
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_RETURN);
  };
  const auto look = [&] { notes.push_back(box->text() + (SDL_IsTextInputActive() ? " and editing" : "")); };
  EXPECT_THAT(play({type, look}), ElementsAre(" 竹"));
}

TEST_F(Desktop, MinimisingAndRestoringRunEachHookOnce) {
  // The first restore comes while nothing is minimised and does nothing. The doubled minimise
  // counts once, and so does the pair of shown and restored.
  const auto act = [] {
    for (const Uint8 event : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                              SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
      window(event);
    }
  };
  EXPECT_THAT(play({act}), ElementsAre("background", "foreground"));
}

TEST_F(Desktop, ASignalEndsTheGameThroughTheBackgroundHook) {
  for (const int number : {SIGINT, SIGTERM}) {
    // Both runs share one fixture, and the checks in play() look at the first and the last note.
    notes.clear();
    // The acts in between give the loop 28 frames to notice the signal. If the last act is
    // reached, the signal was missed.
    Script script(30, [] {});
    script.front() = [number] { std::raise(number); };
    script.back() = [] { ADD_FAILURE() << "still running"; };
    EXPECT_THAT(play(script), testing::IsEmpty());
  }
}

TEST_F(Desktop, AClickSkipsAMovieOnlyWhileItsViewIsUp) {
  const std::string clip = scratch.generate("clip.mp4", "color=s=16x16:d=1");
  const auto startMovie = [&] { stage().runningScene()->add(std::make_shared<MoviePlayer>()).play(clip); };
  // The signature is in Java's notation: one float in, nothing returned.
  const auto createView = [] { host().find("AppActivity", "createView", "(F)V")->call({1.f}); };
  const auto endMovie = [] { stage().runningScene()->removeAllChildren(), window(SDL_WINDOWEVENT_EXPOSED); };
  const auto tap = [] { click(40, 0); };
  // The first tap meets a movie with its view up and becomes "stopVideo". The second comes after
  // the movie has gone and is an ordinary finger again.
  EXPECT_THAT(play({startMovie, createView, tap, createView, endMovie, tap}),
              ElementsAre("stopVideo", "down 1,1118", "up 1,1118"));
}

TEST_F(Desktop, LinksReachTheOpenerUntouchedByAShell) {
  // Stands in for the system's opener and stores its first argument unchanged in a file next to
  // itself.
  scratch.write("xdg-open", "#!/bin/sh\nprintf %s \"$1\" > \"$0.link\"\n");
  scratch.run("chmod +x xdg-open");
  // Set only after chmod has run, since from here on nothing but the script in the scratch
  // directory can be found.
  environment.set("PATH", scratch.directory.c_str());
  // The address has a space, an ampersand, quotes and a $(c), all of which a shell would split or
  // expand.
  const std::string url = "https://example.invalid/?a=1&b=$(c) 'd'";
  play({[&] { host().find("AppActivity", "jumpUrl", "(Ljava/lang/String;)V")->call({url}); }});
  const auto opened = [&] { return scratch.files.read(scratch.directory + "xdg-open.link"); };
  // The opener may still be running when the game ends, so its file is awaited for up to 5
  // seconds.
  for (int tries = 0; tries < 500 && opened() != url; ++tries) SDL_Delay(10);
  EXPECT_EQ(opened(), url);
}

TEST_F(Desktop, RefusesABadStartInOneLine) {
  // An unknown option ends with status 2, the failures below with 1.
  expectRefusal(2, "--colour", {}, "--colour");
  // The directory would have to lie inside a plain file, so it cannot be created.
  expectRefusal(1, "data directory.*file/saves", {}, "--data-dir=" + scratch.write("file", "") + "/saves");
  // This failure comes from an act in the running loop and still has to end in one line.
  expectRefusal(1, "junk.png", {[&] { graphics().imageSize(scratch.write("junk.png", "junk")); }});
  {
    // Holds the directory for this block only, so that the last refusal is about the display and
    // not about another copy.
    const DataDirectory otherCopy(scratch.directory);
    expectRefusal(1, "another copy", {});
  }
  // With all three unset, SDL has neither a chosen driver nor a display to find.
  for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) environment.set(variable, nullptr);
  expectRefusal(1, "no display", {});
}

}  // namespace
}  // namespace platform
