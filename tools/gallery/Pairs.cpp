/*
 * Reads the table of views and what they open into a list of pairs, in the order of the lines.
 * Text after '#' and lines without words are skipped.
 */
#include "gallery/Pairs.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "play/Player.h"

std::vector<Pair> readPairs(const std::string& file) {
  std::ifstream table(file);
  if (!table) throw PlayError("cannot read " + file);
  constexpr std::string_view BONUS = "bonus:";
  std::vector<Pair> pairs;
  for (std::string line; std::getline(table, line);) {
    std::istringstream text(line.substr(0, line.find('#')));
    std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
    if (words.empty()) continue;
    // An indented line goes on with the view above it.
    if (std::isspace(static_cast<unsigned char>(line.front())) == 0 || pairs.empty()) {
      pairs.push_back({.owner = words.front(), .shown = {}});
      words.erase(words.begin());
    }
    for (const std::string& word : words) {
      const bool onlyInBonus = word.starts_with(BONUS);
      // "bonus:Door" is stored as "Door" with the mark set.
      pairs.back().shown.push_back({onlyInBonus ? word.substr(BONUS.size()) : word, onlyInBonus});
    }
  }
  return pairs;
}
