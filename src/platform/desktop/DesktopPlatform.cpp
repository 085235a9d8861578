/*
 * Connects the engine's requests for drawing, movies, settings, logging and windows to the
 * desktop. Drawing depends on a renderer and is skipped while there is none; openView opens the
 * window and then attaches the graphics to it. Errors go to the standard error stream, and other
 * log lines to standard output if the verbose option is set.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <iostream>

#include "engine/Log.h"
#include "platform/common/Settings.h"
#include "platform/desktop/VideoMovie.h"

namespace platform {

void printError(const std::string& message) {
  std::cerr << "veruvo-voza: " << message << '\n';
}

void DesktopGraphics::prepare(const engine::Texture& texture) {
  if (renderer) renderer->prepare(texture);
}

std::shared_ptr<engine::Movie> DesktopGraphics::openMovie(const std::string& path) {
  auto movie = VideoMovie::open(path, mixer);
  // A movie that cannot be opened is logged, and the caller receives null.
  if (!movie) engine::logError("cannot play \"" + path + "\"");
  return movie;
}

void DesktopGraphics::show(const engine::DrawList& list) {
  // Without a renderer the list is dropped and not counted as a shown frame.
  if (!renderer) return;
  renderer->render(list);
  renderer->present();
  ++framesShown;
}

DesktopPlatform::DesktopPlatform(const Options& options, std::string resourceDirectory)
    : options(options), resources(std::move(resourceDirectory)), data(options.dataDirectory) {
  keepPicturesOutOfTheHeap();
}

std::string DesktopPlatform::setting(const std::string& name) {
  return readSetting(name, resources);
}

void DesktopPlatform::log(engine::LogLevel level, const std::string& line) {
  if (level == engine::LogLevel::Error) {
    printError(line);
  } else if (options.verbose) {
    // Flushing each line keeps the log current when the output goes to a pipe or file.
    std::cout << line << '\n' << std::flush;
  }
}

void DesktopPlatform::showMessageBox(const std::string& title, const std::string& message) {
  // SDL accepts a null parent, so this also works before the window opens. If no box can be shown,
  // the text is printed instead of being lost.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window.handle()) != 0) {
    printError(title + " " + message);
  }
}

void DesktopPlatform::openView(const std::string& title, engine::Size, const engine::ContextAttributes& attributes) {
  // A repeated call keeps the window that is already open, along with its title and attributes.
  if (window.handle()) return;
  window.open(title, attributes);
  graphics.attach(window);
}

/// Notifications, vibration, the review prompt and banners have no counterpart on a desktop.
void DesktopPlatform::actOn(const HostCall& call) {
  if (call.method == "createView" && onMovieView) onMovieView();
  if (call.method != "jumpUrl") return;
  const auto& url = std::get<std::string>(call.arguments.at(0));
  if (!url.empty() && !openLink(url)) printError("cannot start xdg-open for " + url);
}

}  // namespace platform
