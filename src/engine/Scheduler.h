#pragma once

#include <memory>
#include <vector>

#include "engine/Action.h"

namespace engine {

/// An action under way on a node. It waits while the node is outside a running scene.
struct Task {
  /// Timers run after all actions, and stopping a node's actions spares them.
  enum class Kind { Action, Timer, Update };

  Node* node;
  Action action;
  Kind kind;
  Action::Performance performance{};
  int steps = 0;
  bool stopped = false;
};

/// Advances every task, in the order they were started.
class Scheduler {
 public:
  void add(std::shared_ptr<Task> task) { tasks.push_back(std::move(task)); }
  /// Tasks that are added meanwhile first run in the next step.
  void step();
  void dropFinishedTasks();

 private:
  std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace engine
