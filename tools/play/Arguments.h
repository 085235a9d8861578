/*
 * Collects a program's words and hands them out by removal: whoever recognises a word erases it,
 * so what is left at the end is either a plain operand or a mistake. Callers therefore take every
 * flag and option first and ask for the operands last.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "platform/common/Languages.h"
#include "play/Player.h"

/// The command line of a development tool. Options are taken out of it one by one.
class Arguments {
 public:
  Arguments(int count, char** values) : words(values + 1, values + count) {}

  bool flag(const std::string& name) { return std::erase(words, name) > 0; }

  std::optional<std::string> option(const std::string& name) {
    // Only the first occurrence is taken, along with whatever word follows it, so a repeated
    // option stays behind.
    const auto found = std::ranges::find(words, name);
    if (found == words.end()) return std::nullopt;
    if (found + 1 == words.end()) throw PlayError(name + " needs a value");
    std::string value = *(found + 1);
    words.erase(found, found + 2);
    return value;
  }

  platform::HeadlessOptions platformOptions() {
    platform::HeadlessOptions options;
    options.dataDirectory = option("--data-dir").value_or("");
    options.resourceDirectory = option("--resources").value_or(options.resourceDirectory);
    // A word that is no number makes std::stoul throw its own exception rather than PlayError.
    options.seed = std::stoul(option("--seed").value_or("1"));
    const auto language = platform::parseLanguage(option("--language").value_or("en"));
    const auto screen = platform::parseScreenSize(option("--screen").value_or("640x1136"));
    if (!language || !screen) throw PlayError("bad --language or --screen");
    options.language = *language;
    options.screen = *screen;
    return options;
  }

  /// What is left once every known option has been taken.
  const std::vector<std::string>& operands() const {
    for (const std::string& word : words) {
      if (word.starts_with("--")) throw PlayError("unknown option " + word);
    }
    return words;
  }

 private:
  std::vector<std::string> words;
};
