#pragma once

#include "core/ConditionType.h"
#include "core/Records.h"
#include "core/Singleton.h"

/// The story's milestones, the hint that fits them, and the two ways of starting over.
class ProgressManager : public Singleton<ProgressManager> {
 public:
  using ConditionType = ::ConditionType;

  ProgressManager();

  Condition& getCondition(ConditionType type);
  /// Completes the condition and saves.
  void complateCondition(ConditionType type);

  /// The first hint that is still needed, or the last one when none is.
  Hint getHint() const;
  /// Answers a request for a hint.
  void provideIncentive() const;

  /// Starts a new game.
  void resetAllData();
  /// Starts the bonus stage, leaving the story's progress as it is.
  void resetGingerBread();

 private:
  std::vector<Condition> conditions;
};
