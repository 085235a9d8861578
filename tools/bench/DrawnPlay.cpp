/*
 * Plays scripts on a headless game and draws chosen steps of it through the desktop's renderer to
 * time them. The constructor opens the window and saves the plain picture that serves as
 * yardstick. During play, a hook after the game's steps notices a change of view, starts a new
 * entry for that visit and decides whether the step is drawn at all. The stopwatch is restarted at
 * the end of the hook, so a timing covers the game's next step as well as its drawing.
 */
#include "bench/DrawnPlay.h"

#include <filesystem>

#include "engine/Engine.h"
#include "play/Script.h"
#include "scenes/ObjectLayer.h"

namespace {

constexpr int OPENING_STEPS = engine::Stage::STEPS_PER_SECOND / 2;
constexpr std::size_t GROVE_SAMPLES = 300;
constexpr auto PLAIN_PICTURE = "/plain.png";

/// As much of the title's backdrop as the default window shows.
platform::Bitmap fullScreenPicture(engine::FileSystem& files) {
  HeadlessGame game;
  Player player(game);
  player.aimAt("/fade");
  platform::Bitmap largest;
  for (const auto& command : engine::stage().draw()) {
    const auto* drawn = std::get_if<engine::DrawPicture>(&command);
    platform::Bitmap each = drawn ? platform::loadPicture(files, drawn->picture.texture->path) : platform::Bitmap();
    // Keeps the picture with the most pixels. Commands that draw no picture count as an empty
    // bitmap and cannot win.
    if (each.pixels.size() > largest.pixels.size()) largest = std::move(each);
  }
  return largest.cropped({{}, {960, 1704}});
}

}  // namespace

DrawnPlay::DrawnPlay(const std::string& dataDirectory)
    : directory(dataDirectory), desktop({.dataDirectory = dataDirectory}, platform::findResourceDirectory()) {
  desktop.window.open("bench", {.red = 8, .green = 8, .blue = 8});
  // The renderer is optional because it needs the window's handle, so it can only be made once the
  // window is open.
  renderer.emplace(desktop.window.handle(), desktop.window.frame, desktop.files, fonts);
  platform::savePng(fullScreenPicture(desktop.files), directory + PLAIN_PICTURE);
}

void DrawnPlay::play(const std::vector<std::string>& scripts) {
  // Without this, a second run would find the first one's saved files and not be a new game.
  std::filesystem::remove_all(directory + "/game");
  HeadlessGame game({.dataDirectory = directory + "/game", .speaker = &desktop.mixer});
  game.afterStep = [&] {
    afterStep();
    game.platform.logLines.clear();
    desktop.speaker.step();
    // This comes last, so that the sound and the log are not charged to the next frame.
    frame = {};
  };
  Player player(game);
  for (const std::string& script : scripts) Script(player, ".", directory).playFile(script);
}

void DrawnPlay::forgetTimings() {
  for (auto& [view, times] : closeUpOpenings) times.clear();
  for (auto* times : {&hubOpenings, &plainLoads, &groveFrames}) times->clear();
}

void DrawnPlay::afterStep() {
  const bool arrives = Player::viewName() != view;
  if (arrives) beginVisit();
  // The counter moves only while a visit has an entry, and beginVisit sets it back to 0.
  const bool opens = opening != nullptr && stepsInView++ < OPENING_STEPS;
  const bool samplesGrove = view == "Takeyabu" && !opens && groveFrames.size() < GROVE_SAMPLES;
  const engine::DrawList list = engine::stage().draw();
  // Steps that show nothing new are skipped, even within an opening, as their time is not wanted.
  if (!arrives && !samplesGrove && renderer->undecodedTextures(list).empty()) return;
  renderer->render(list);
  // Taken before present(), so a grove sample leaves out the wait for the screen, which an
  // opening's time includes.
  if (samplesGrove) groveFrames.push_back(frame.milliseconds());
  renderer->present();
  if (opens) *opening = std::max(*opening, frame.milliseconds());
  // The yardstick is drawn after the opening has been recorded, so it does not lengthen it.
  if (arrives) timePlainLoad();
}

void DrawnPlay::beginVisit() {
  view = Player::viewName();
  stepsInView = 0;
  const ObjectLayer* top = Player::topView();
  // The new entry starts at 0 and grows to the longest frame. The pointer holds until the next
  // entry is added to the same list, and that happens only here, where it is replaced.
  opening = top == nullptr ? nullptr : &(top->isHub() ? hubOpenings : closeUpOpenings[view]).emplace_back();
}

void DrawnPlay::timePlainLoad() {
  const auto texture = std::make_shared<engine::Texture>(engine::Texture{directory + PLAIN_PICTURE});
  const Stopwatch stopwatch;
  renderer->render(
      {engine::DrawPicture{{texture}, engine::Transform::onto(desktop.window.frame.rect()), Color::WHITE}});
  renderer->present();
  plainLoads.push_back(stopwatch.milliseconds());
}
