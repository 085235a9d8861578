/*
 * Deals each customer a different kind of sushi and works out belt speed and tea requests.
 */
#include "minigames/sushi/SushiCounter.h"

#include <algorithm>

#include "engine/Random.h"

SushiCounter::SushiCounter(int record, int missCount) : belts(record < 3 ? 1 : 2), misses(missCount) {
  for (int index = 0; index < KINDS; ++index)
    std::swap(orders[index], orders[index + engine::randomBelow(KINDS - index)]);
  // Record 0 gives 3 customers, 1 gives 4, and 2 or more give 5; cutting after the shuffle keeps
  // their kinds distinct.
  orders.resize(std::clamp(record + 3, 3, KINDS));
}

float SushiCounter::beltStep(float seconds) const {
  // With 3 customers, one belt and nothing served or missed, one second moves 90.
  const double step = static_cast<float>(customerCount()) * seconds * (served * 1.35 + 30) - misses * 0.25;
  return static_cast<float>(step) / static_cast<float>(belts);
}

int SushiCounter::randomOrder() const {
  return orders[engine::randomBelow(customerCount())];
}

void SushiCounter::serveTea(int customer) {
  if (wantsTea(customer)) teaDrinker.reset();
}

void SushiCounter::changeRequest(int customer) {
  if (engine::randomBelow(100) < 50 && !teaDrinker) {
    teaDrinker = customer;
  } else {
    serveTea(customer);
  }
}
