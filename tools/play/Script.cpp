/*
 * Reads scripts of one command per line and carries them out through a Player. The constructor
 * fills a map from command names to functions; playLine splits a line into words, takes the first
 * as the name and passes the rest on, and the command takes its arguments from them in turn. play
 * adds file and line to whatever goes wrong, and playFile lets one script include another. flatten
 * reads the same language without playing it, for callers that need the single lines.
 */
#include "play/Script.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "core/Common.h"
#include "core/Play.h"
#include "core/SceneManager.h"
#include "engine/Stage.h"
#include "play/Names.h"
#include "play/Waiter.h"

using Words = Script::Words;

namespace {

bool isNumber(const std::string& word) {
  // Judged by characters alone: "-3.5" counts as a number, "+2" and "1e5" as names.
  return !word.empty() && word.find_first_not_of("-.0123456789") == std::string::npos;
}

Words wordsOf(const std::string& line) {
  // Without a # find returns npos and the whole line is kept; "tap 3 # lid" gives "tap" and "3".
  std::istringstream text(line.substr(0, line.find('#')));
  return {std::istream_iterator<std::string>(text), {}};
}

std::ifstream openScript(const std::filesystem::path& file) {
  std::ifstream lines(file);
  if (!lines) throw PlayError("cannot read " + file.string());
  return lines;
}

std::string take(Words& words) {
  if (words.empty()) throw PlayError("the line is incomplete");
  std::string first = words.front();
  words.erase(words.begin());
  return first;
}

float takeNumber(Words& words) {
  const std::string word = take(words);
  if (!isNumber(word)) throw PlayError("\"" + word + "\" is not a number");
  return std::stof(word);
}

bool holds(const std::string& what, const std::string& subject) {
  static const Words SCENES{"title", "game", "clear", "credit", "splash"};
  if (what == "view") return Player::viewName() == subject;
  // The names stand in the order of the SceneType values, which serve as the index.
  if (what == "scene") return SCENES.at(static_cast<int>(SceneManager::getInstance().getSceneType())) == subject;
  if (what == "got") return isGot(itemNamed(subject));
  if (what == "used") return isUsed(itemNamed(subject));
  if (what == "done") return isDone(conditionNamed(subject));
  if (what != "shown") throw PlayError("cannot expect \"" + what + "\"");
  const Node* node = Player::find(subject);
  return node != nullptr && node->isShown() && node->opacity() > 0;
}

}  // namespace

Script::Script(Player& player, std::filesystem::path folder, std::filesystem::path shotFolder)
    : player(player), folder(std::move(folder)), shotFolder(std::move(shotFolder)) {
  // The commands capture this, so they are good only while the script stays at its address.
  addTouchCommands();
  addGameCommands();
  // this-> is needed in these functions because the constructor's parameters have the same names
  // as the members.
  commands["wait"] = [this](Words words) { this->player.game.wait(takeNumber(words)); };
  commands["settle"] = [this](const Words&) { this->player.waitForInput(); };
  commands["shot"] = [this](Words words) {
    this->player.game.saveScreenshot(this->shotFolder / (take(words) + ".png"));
  };
  commands["expect"] = [this](const Words& words) { expect(words); };
  commands["include"] = [this](Words words) { playFile(this->folder / take(words)); };
  commands["restart"] = [this](const Words&) { this->player.game.restart(); };
}

void Script::addTouchCommands() {
  commands["tap"] = [this](Words words) { player.tap(takePoint(words, true)); };
  commands["press"] = [this](Words words) { player.press(takePoint(words, true)); };
  commands["move"] = [this](Words words) { player.moveTo(takePoint(words, false)); };
  commands["release"] = [this](const Words&) { player.release(); };
  commands["hold"] = [this](Words words) {
    // The duration stands last and is removed first, so that takePoint sees only the point or
    // path: "hold lid 2" or "hold 320 568 2".
    const float seconds = std::stof(words.at(words.size() - 1));
    words.pop_back();
    player.hold(takePoint(words, true), seconds);
  };
  commands["drag"] = [this](Words words) {
    // A statement of its own, because C++ leaves the order of function arguments open and both
    // take from the same words.
    const Vec2 from = takePoint(words, true);
    player.drag(from, takePoint(words, false));
  };
  commands["swipe"] = [this](Words words) {
    const Vec2 from = player.aimAt(take(words));
    player.drag(from, from + Vec2{takeNumber(words), takeNumber(words)});
  };
  commands["type"] = [](const Words& words) { engine::stage().typeText(Vorn::Common::joinStrings(words, " ")); };
}

void Script::addGameCommands() {
  commands["back"] = [this](const Words&) { player.back(); };
  commands["home"] = [this](const Words&) { player.home(); };
  commands["face"] = [this](Words words) { player.face(take(words)); };
  commands["select"] = [this](Words words) { player.select(take(words)); };
  commands["inspect"] = [this](Words words) { player.inspect(take(words)); };
  commands["close"] = [this](const Words&) { player.closeItem(); };
  commands["serve"] = [this](const Words&) { serveSushi(player); };
  commands["dismiss"] = [this](Words words) {
    // Does not wait: if the node cannot be touched now, the line does nothing.
    if (const std::string path = take(words); player.canReach(path)) player.tap(path);
  };
  commands["go"] = [this](const Words& words) {
    for (const std::string& path : words) player.tap(path);
  };
  commands["take"] = [this](Words words) {
    const std::string item = take(words);
    if (!words.empty()) player.tap(take(words));
    expect({"got", item});
    player.closeItem();
  };
  commands["use"] = [this](Words words) {
    const std::string item = take(words);
    player.drop(item, take(words));
  };
  commands["enter"] = [this](Words words) {
    std::vector<int> code;
    while (!words.empty()) code.push_back(static_cast<int>(takeNumber(words)));
    player.enter(code);
  };
}

Vec2 Script::takePoint(Words& words, bool mustReach) {
  // Wheels and doors have numbers for names; no point on the screen has two coordinates that small.
  constexpr float HIGHEST_NUMBERED_NODE = 99;
  // "drag 320 568 7" starts at a point and ends on node "7", while "drag 3 4" has 4 as its second
  // number, below the limit, and goes from node "3" to node "4".
  if (words.size() >= 2 && isNumber(words[0]) && isNumber(words[1]) && std::stof(words[1]) > HIGHEST_NUMBERED_NODE) {
    return {takeNumber(words), takeNumber(words)};
  }
  return mustReach ? player.aimAt(take(words)) : player.centerOf(take(words));
}

void Script::expect(Words claim) {
  const bool wanted = claim.empty() || claim.front() != "not";
  if (!wanted) take(claim);
  const std::string what = take(claim);
  const auto describe = [] { return "not so; the view is " + Player::viewName(); };
  // Each subject is waited for in turn, so they need not hold together. With "not" there is no
  // waiting: a claim that holds at this moment fails the line.
  do {
    const std::string subject = take(claim);
    if (wanted) player.waitUntil([&] { return holds(what, subject); }, describe);
    if (!wanted && holds(what, subject)) throw PlayError(describe());
  } while (!claim.empty());
}

void Script::playLine(const std::string& line) {
  Words words = wordsOf(line);
  if (words.empty()) return;
  const std::string name = take(words);
  if (!commands.contains(name)) throw PlayError("unknown command");
  commands.at(name)(words);
  // Emptying the list keeps an error from being reported again for the next line.
  const auto errors = std::exchange(player.game.platform.errors, {});
  if (!errors.empty()) throw PlayError(errors.front());
}

void Script::play(std::istream& lines, const std::string& name) {
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      playLine(line);
    } catch (const std::exception& error) {
      // An included file adds its own place first, so the message shows the chain of includes from
      // the outermost file in.
      throw PlayError(name + ":" + std::to_string(number) + ": " + line + "\n  " + error.what());
    }
  }
}

void Script::playFile(const std::filesystem::path& file) {
  std::ifstream lines = openScript(file);
  // Paths inside a file are relative to that file, so folder points there while it plays and is
  // put back once it has played through.
  const auto outer = std::exchange(folder, file.parent_path());
  play(lines, file.filename());
  folder = outer;
}

std::vector<std::string> Script::flatten(const std::filesystem::path& file) {
  std::vector<std::string> flat;
  std::ifstream lines = openScript(file);
  for (std::string line; std::getline(lines, line);) {
    Words words = wordsOf(line);
    if (words.empty()) continue;
    const std::string name = take(words);
    if (name == "include") {
      std::ranges::copy(flatten(file.parent_path() / take(words)), std::back_inserter(flat));
    } else if (name == "go") {
      // "go lid box" becomes "tap lid" and "tap box".
      for (const std::string& path : words) flat.push_back("tap " + path);
    } else {
      flat.push_back(line);
    }
  }
  return flat;
}
