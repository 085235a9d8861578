/*
 * Gives tests a real directory to fill and a process environment to change, and undoes both when
 * the objects are destroyed. Names are joined straight onto the directory, so its path has to end
 * in a slash. A helper that fails reports it as a test failure and lets the test go on.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/common/PosixFileSystem.h"

namespace platform {

/// A temporary directory, with ways to make small files in it.
class Scratch {
 public:
  Scratch() {
    // The blanks in the name make every test cope with paths that need quoting or escaping.
    std::string pattern = testing::TempDir() + "veruvo platform XXXXXX";
    directory = asDirectory(::mkdtemp(pattern.data()));
  }
  ~Scratch() { std::filesystem::remove_all(directory); }

  std::string write(const std::string& name, const std::string& bytes) {
    EXPECT_TRUE(files.write(directory + name, bytes));
    return directory + name;
  }
  void run(const std::string& command) const {
    EXPECT_EQ(std::system(("cd '" + directory + "' && " + command).c_str()), 0) << command;
  }
  /// Encodes what an FFmpeg filter graph generates.
  std::string generate(const std::string& name, const std::string& graph, const std::string& options = "") const {
    run(FFMPEG_COMMAND " -nostdin -v error -f lavfi -i '" + graph + "' " + options + " " + name);
    return directory + name;
  }

  std::string directory;
  PosixFileSystem files;
};

/// Changes environment variables until it is destroyed. Null unsets one.
class Environment {
 public:
  ~Environment() {
    for (const auto& [name, value] : original) apply(name, value ? value->c_str() : nullptr);
  }

  void set(const std::string& name, const char* value) {
    const char* before = std::getenv(name.c_str());
    // The value is copied before the change, as getenv's pointer may not outlive it. emplace keeps
    // the first entry, so setting a name repeatedly still restores what was there at the outset.
    original.emplace(name, before ? std::optional<std::string>(before) : std::nullopt);
    apply(name, value);
  }

 private:
  static void apply(const std::string& name, const char* value) {
    value ? ::setenv(name.c_str(), value, 1) : ::unsetenv(name.c_str());
  }

  std::map<std::string, std::optional<std::string>> original;
};

}  // namespace platform
