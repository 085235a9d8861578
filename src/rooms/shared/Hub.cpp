/*
 * Prepares a hub's size, saved location and facings, and fills the picture bands on tall screens.
 */
#include "rooms/shared/Hub.h"

#include "core/Constants.h"
#include "core/DataManager.h"

void Hub::setUpFacings(const char* location) {
  using namespace ObjectConstants::ObjectName;
  setSize({2560, 736});
  DataManager::getInstance().saveLocation(location);
  // The order counts, as right(), back() and left() read points 1, 2 and 3.
  for (const char* name : {RIGHT, BACK, LEFT}) addFacing(name);
}

void Hub::loadImages(const Node& facing, const std::string& name, const std::string& extension) {
  const auto picture = [&](const char* suffix) {
    // Other screens pass an empty list of pictures.
    return isTallScreen() ? std::vector{name + suffix + extension} : std::vector<std::string>{};
  };
  fillBand(facing.child<Image>("object_top"), picture(" 3"));
  fillBand(facing.child<Image>("object_bottom"), picture(" 4"));
}
