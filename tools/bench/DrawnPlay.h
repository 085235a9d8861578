#pragma once

#include <map>

#include "bench/Measure.h"
#include "platform/desktop/DesktopPlatform.h"
#include "play/HeadlessGame.h"

/// Plays scripts with the desktop's window, renderer, sound and saved files, and times the frames. The clock is
/// virtual, and to be done in minutes it draws only the frames that are timed or that bring a new picture.
class DrawnPlay {
 public:
  explicit DrawnPlay(const std::string& dataDirectory);

  /// Starts a new game and plays the scripts in turn.
  void play(const std::vector<std::string>& scripts);
  /// Empties the timings but keeps their storage, so that a second run's memory is the game's alone.
  void forgetTimings();

  // All in milliseconds.

  /// For each visit to a view, the longest frame of its first half second, from the touch to the picture on screen.
  std::map<std::string, std::vector<double>> closeUpOpenings;
  std::vector<double> hubOpenings;
  /// A full-screen PNG put on screen, timed between the visits so that both see the same load on the machine.
  std::vector<double> plainLoads;
  /// Frames of the grove, up to where the graphics card takes over.
  std::vector<double> groveFrames;

 private:
  void afterStep();
  void beginVisit();
  void timePlainLoad();

  const std::string directory;
  platform::DesktopPlatform desktop;
  platform::Fonts fonts{desktop.files};
  std::optional<platform::Renderer> renderer;
  Stopwatch frame;
  std::string view;
  /// The entry of the visit that is under way.
  double* opening = nullptr;
  int stepsInView = 0;
};
