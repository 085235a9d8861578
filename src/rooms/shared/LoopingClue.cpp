/*
 * Turns numbers into timed calls of show, once or in a loop.
 */
#include "rooms/shared/LoopingClue.h"

using engine::Action;
using namespace engine::actions;

Action cluePass(std::span<const int> numbers, ClueRhythm rhythm, const std::function<void(int)>& show) {
  std::vector<Action> steps;
  for (const int number : numbers) {
    // With a lead of 1 and an interval of 0.5, three numbers show at 1, 1.5 and 2 seconds.
    steps.push_back(sequence(delay(steps.empty() ? rhythm.lead : rhythm.interval), [show, number] { show(number); }));
  }
  return sequenceOf(std::move(steps));
}

Action loopingClue(std::span<const int> numbers, ClueRhythm rhythm, const std::function<void(int)>& show) {
  // The delay pads a short pass to the full period.
  return forever(together(cluePass(numbers, rhythm, show), delay(rhythm.period)));
}
