/*
 * Supplies two boxes with their locks, items and sounds, while LockedBox does the work. The name
 * in each pickup is the layout node that is shown and tapped for the item.
 */
#include "rooms/outdoor/spring/Boxes.h"

#include "locks/BonusLocks.h"
#include "locks/OutdoorLocks.h"

using enum ItemType;

WhiteBox::WhiteBox()
    : View({.guard = {.story = lock<WhiteBoxInput>(), .bonus = lock<WhiteBoxInput2>()},
            .story = {"suzuri", EmptyInkstone},
            .bonus = {"binoculars", Binoculars},
            .openingSound = fileName::DOOR_OPEN_LIGHT}) {}

ToolBox::ToolBox()
    : View({.guard = {.story = lock<ToolBoxInput>(), .bonus = lock<ToolBoxInput2>()},
            .story = {"bond", Glue},
            .bonus = {"arrow", BonusBrokenArrow},
            .openingSound = fileName::OPEN_RANGE}) {}
