/*
 * Requests a range of numbered sprite sheets and counts each one when its load is reported.
 */
#include "core/TextureManager.h"

#include "core/Play.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace {
constexpr int FIRST_HOUSE_SHEET = 8;
constexpr int LAST_SHEET = 15;
}  // namespace

void TextureManager::loadResource() {
  // The house takes sheets 8 to 15 and other places 1 to 7, while the bonus stage takes 1 to 15
  // wherever the player is.
  const int first = !isBonusStage() && isInHouse() ? FIRST_HOUSE_SHEET : 1;
  const int last = isBonusStage() || isInHouse() ? LAST_SHEET : FIRST_HOUSE_SHEET - 1;
  for (int number = first; number <= last; ++number) {
    const std::string name = "SpriteSheet" + std::to_string(number) + ".plist";
    engine::assets().preloadSheet(name, [this] { didLoadResource(); });
    engine::log(name + " 読み込みました");
  }
}

void TextureManager::didLoadResource() {
  engine::log(std::to_string(++loadCount));
}
