#pragma once

#include <filesystem>
#include <istream>
#include <map>

#include "play/Player.h"

/// Plays a script, one command a line (docs/play-scripts.md). A line that fails, or during which the game logs an
/// error, throws `PlayError` with its file and number.
class Script {
 public:
  using Words = std::vector<std::string>;
  using Command = std::function<void(const Words&)>;

  /// `folder` is where a top-level `include` looks.
  Script(Player& player, std::filesystem::path folder, std::filesystem::path shotFolder);

  void play(std::istream& lines, const std::string& name);
  void playFile(const std::filesystem::path& file);
  void playLine(const std::string& line);
  /// The file's commands, with every `include` followed and every `go` taken apart into its taps.
  static std::vector<std::string> flatten(const std::filesystem::path& file);

 private:
  void addTouchCommands();
  void addGameCommands();
  /// Takes "X Y" or a node's path from the front of the words.
  Vec2 takePoint(Words& words, bool mustReach);
  void expect(Words claim);

  Player& player;
  std::filesystem::path folder;
  std::filesystem::path shotFolder;
  std::map<std::string, Command> commands;
};
