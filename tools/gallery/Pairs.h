#pragma once

#include <string>
#include <vector>

/// A line of assets/art/pairs.txt: a view, and the locks and close-ups that a tap in it opens.
struct Pair {
  struct Shown {
    std::string view;
    bool onlyInBonus;
  };
  std::string owner;
  std::vector<Shown> shown;
};

std::vector<Pair> readPairs(const std::string& file);
