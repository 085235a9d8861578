/*
 * Plays the purple door's answer as a repeating clue, taken from the lock's own array so that the
 * two cannot differ.
 */
#include "rooms/outdoor/grove/MoonRabbits.h"

#include "locks/BonusLocks.h"
#include "rooms/shared/LoopingClue.h"

void MoonRabbits::init() {
  hidePetals();
  action();
}

void MoonRabbits::action() {
  run(loopingClue(FusumaPurpleInput2::CORRECT_ARRAY, {.interval = 2, .period = 18.5f}, [this](int button) {
    Node& rabbit = node(button == 1 ? "left" : "right");
    const auto swing = [&rabbit](bool down) { showWhen(rabbit, {{"1", !down}, {"2", down}}); };
    swing(true);
    // Raises the pestle after 1 second, well before the next beat at 2.
    after(1, [swing] { swing(false); });
  }));
}
