#pragma once

#include <optional>
#include <vector>

/// The rules of the serving game: who orders what, how fast the belts run and when the prize comes.
/// Customers are numbered from 1, and so are the five kinds of sushi.
class SushiCounter {
 public:
  /// The record selects the stage, and every recent miss makes it shorter and slower.
  SushiCounter(int record, int missCount);

  int customerCount() const { return static_cast<int>(orders.size()); }
  int beltCount() const { return belts; }
  int nextRecord() const { return customerCount() + belts - 3; }
  int servedCount() const { return served; }
  bool isPrizeDue() const { return belts == 1 && served > 15 - 2 * misses; }
  /// How far the belts move in a frame of this length.
  float beltStep(float seconds) const;

  int orderOf(int customer) const { return orders.at(customer - 1); }
  int randomOrder() const;
  bool wantsTea(int customer) const { return teaDrinker == customer; }
  bool wantsSushi(int customer, int kind) const { return orderOf(customer) == kind && !wantsTea(customer); }

  void servePlate() { ++served; }
  void serveTea(int customer);
  /// Half of the time the customer asks for tea, unless somebody is waiting for it already.
  void changeRequest(int customer);

 private:
  static constexpr int KINDS = 5;

  std::vector<int> orders{1, 2, 3, 4, 5};
  int belts;
  int misses;
  int served = 0;
  std::optional<int> teaDrinker;
};
