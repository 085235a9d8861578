#include "engine/Scheduler.h"

#include "engine/Node.h"
#include "engine/Stage.h"

namespace engine {
namespace {

void advance(Task& task) {
  if (task.stopped || !task.node->isRunning()) return;
  if (!task.performance) task.performance = task.action.start(*task.node);
  const double elapsed = ++task.steps / double{Stage::STEPS_PER_SECOND};
  const bool isOver = task.action.isOverAt(elapsed);
  task.performance(isOver ? task.action.duration() : elapsed, task.stopped);
  if (isOver) task.stopped = true;
}

}  // namespace

void Scheduler::step() {
  const auto due = tasks;
  for (const auto& task : due) {
    if (task->kind == Task::Kind::Action) advance(*task);
  }
  for (const auto& task : due) {
    if (task->kind != Task::Kind::Action) advance(*task);
  }
}

void Scheduler::dropFinishedTasks() {
  // A task's closures may own nodes whose destructors start tasks, so they die only after the list is in order.
  const auto before = tasks;
  std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

}  // namespace engine
