#include "gallery/Pairs.h"

#include <fstream>
#include <sstream>

#include "play/Player.h"

std::vector<Pair> readPairs(const std::string& file) {
  std::ifstream table(file);
  if (!table) throw PlayError("cannot read " + file);
  constexpr std::string_view BONUS = "bonus:";
  std::vector<Pair> pairs;
  for (std::string line; std::getline(table, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    Pair pair;
    if (!(words >> pair.owner)) continue;
    for (std::string word; words >> word;) {
      const bool onlyInBonus = word.starts_with(BONUS);
      pair.shown.push_back({onlyInBonus ? word.substr(BONUS.size()) : word, onlyInBonus});
    }
    pairs.push_back(std::move(pair));
  }
  return pairs;
}
