/*
 * Sets up a locked box by data alone: the story lock guards the fan and the bonus lock the
 * corkscrew.
 */
#include "rooms/outdoor/inn/RiceCooker.h"

#include "locks/BonusLocks.h"
#include "locks/OutdoorLocks.h"

RiceCooker::RiceCooker()
    : View(Contents{
          .guard = {.story = lock<RiceCookerInput_1>(), .bonus = lock<RiceCookerInput_2>(), .extraBlockSeconds = 1.2f},
          .story = {"uchiwa", ItemType::Fan},
          .bonus = {"corkScrew", ItemType::BonusCorkscrew},
          .openingSound = fileName::DOOR_OPEN_LIGHT}) {}
