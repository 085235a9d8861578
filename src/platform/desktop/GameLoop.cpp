/*
 * Runs the game in rounds: handle the waiting events, take the engine steps that are due, draw if
 * the picture changed, then sleep until the next step. In the background a round only handles
 * events and naps. `setInBackground` is the one place that switches between the two, and it keeps
 * the speaker, the input, the application and the clock in agreement.
 */
#include "platform/desktop/GameLoop.h"

#include <thread>

#include "engine/Log.h"

namespace platform {
namespace {

using std::chrono::steady_clock;

constexpr std::chrono::milliseconds NAP_IN_BACKGROUND{100};

bool hasMovie(const engine::DrawList& list) {
  return std::ranges::any_of(list,
                             [](const auto& command) { return std::holds_alternative<engine::DrawMovie>(command); });
}

}  // namespace

void GameLoop::run() {
  launch();
  for (handleEvents(); !closed && !stopSignalArrived(); handleEvents()) {
    if (inBackground) {
      std::this_thread::sleep_for(NAP_IN_BACKGROUND);
      continue;
    }
    // At 9.5 steps past the due time, 10 steps are due: 6 run here and the clock drops the other
    // 4.
    for (int steps = clock.takeDueSteps(steady_clock::now()); steps > 0; --steps) step();
    drawIfChanged();
    std::this_thread::sleep_until(clock.nextStep());
  }
  // The application is told that it leaves the foreground before the loop ends, unless it is there
  // already.
  setInBackground(true);
}

void GameLoop::launch() {
  // Set before the launch, so that a request made during it finds the handler.
  desktop.onMovieView = [this] { input.onNextPress = [this] { application.nativeMethods().stopVideo(); }; };
  if (!application.launch()) throw std::runtime_error("the game did not start");
  application.nativeMethods().finishPersonalized();
  if (const auto icon = engine.assets.find("icon.png")) desktop.window.setIcon(loadPicture(desktop.files, *icon));
  // Loading took time, which a clock started earlier would count as steps to catch up on.
  clock = FrameClock(steady_clock::now());
}

void GameLoop::handleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    input.handle(event);
    if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window.event);
    if (event.type == SDL_QUIT) closed = true;
  }
}

void GameLoop::handleWindowEvent(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      setInBackground(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      setInBackground(false);
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // An empty `shown` equals no list, so the next round draws even an unchanged picture.
      shown.reset();
      break;
    default:
      break;
  }
}

void GameLoop::setInBackground(bool on) {
  if (on == inBackground) return;
  inBackground = on;
  desktop.speaker.setPaused(on);
  if (on) {
    // The stage sees the touch end before the application goes to the background.
    input.releaseAll();
    application.enterBackground();
  } else {
    application.enterForeground();
    clock = FrameClock(steady_clock::now());
  }
}

void GameLoop::step() {
  // Responses and tilt come before the engine's step, so that this step can already act on them.
  desktop.network.deliverResponses();
  desktop.speaker.step();
  input.sendTilt();
  engine.step();
}

void GameLoop::drawIfChanged() {
  engine::DrawList list = engine.stage.draw();
  // The view that takes a click to skip the movie goes away with the movie.
  if (input.onNextPress && !hasMovie(list)) input.onNextPress = nullptr;
  if (list == shown) return;
  desktop.graphics.show(list);
  if (desktop.graphics.framesShown == 1) engine::log(FIRST_FRAME);
  shown = std::move(list);
}

}  // namespace platform
