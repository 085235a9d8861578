/*
 * Keeps the dolls' order in a static arrangement, so that it outlives the view and other facings
 * can be dressed from it. The right order alone does not solve the puzzle: the pick must have been
 * used and the power be on.
 */
#include "rooms/house/garden/TerribleShaven.h"

#include "engine/Assets.h"
#include "rooms/house/garden/Garden.h"
#include "rooms/outdoor/inn/BlackPapers.h"

using enum ConditionType;

namespace {

std::string doll(const std::string& colour) {
  return "ObjectLayers/View6/Images/TerribleShaven_" + colour + ".png";
}

}  // namespace

// Neither a new game nor the bonus stage puts the dolls back: they hang as the player left them until the game quits.
Kept<Arrangement> TerribleShaven::currentFileNames{{doll("blue"), doll("red"), doll("green"), doll("yellow")},
                                                   KeptUntil::Exit};

const Arrangement TerribleShaven::correctFileNames{doll("green"), doll("yellow"), doll("red"), doll("blue")};

TerribleShaven::TerribleShaven() : View(currentFileNames, {{44, 176}, {176, 308}, {342, 475}, {475, 600}}, {104, 350}) {
  engine::assets().loadSheet("SpriteSheet11.plist");
}

void TerribleShaven::dressDolls(const Node& facing) {
  for (int number = 1; number <= std::ssize(correctFileNames); ++number) setupTexture(facing.child<Image>(number));
}

void TerribleShaven::setupTexture(Image& doll) {
  if (isDone(DollsSolved)) {
    // The kept order is lost when the game quits, so a solved puzzle takes its colours from the
    // correct one. Touch goes off because the dolls are no longer to be swapped.
    doll.setPicture(correctFileNames.at(placeOf(doll))).setTouchEnabled(false);
  } else {
    doll.setPicture(currentFileNames->at(placeOf(doll)));
  }
}

void TerribleShaven::init() {
  dressDolls(front());
  SwapPuzzle::init();
}

void TerribleShaven::loadLayer() {
  Garden::showSky(*this);
}

bool TerribleShaven::isReadyToSolve() const {
  // The order is still correct after the puzzle is solved, so the last test is what keeps solve
  // from running again.
  return *currentFileNames == correctFileNames && isUsed(ItemType::Pick) && isDone(PowerOn) && !isDone(DollsSolved);
}

void TerribleShaven::solve() {
  // Garden then loads with the dolls solved and the rain still on, which starts its clearing
  // scene.
  celebrate(DollsSolved, 15, opens<Garden>());
  BlackPapers::discardDrawing();
}
