/*
 * Opens a close-up for each of three pictures, where the soba leads to the view with the card
 * until SobaCardFound is done and to the plain bowl after that.
 */
#include "rooms/house/hearth/ArtView.h"

#include "rooms/house/hearth/SobaView.h"

void ArtView::init() {
  addFreeDoor("door");
  onTap("soba", [this] { lookAtSoba(); });
  onTap("sushi", opens<EggSushi>());
  onTap("koto", opens<Koto>());
}

void ArtView::loadLayer() {
  node("soba_eat").setVisible(isUsed(ItemType::Chopsticks));
}

void ArtView::lookAtSoba() {
  if (isDone(ConditionType::SobaCardFound)) {
    showNextLayer(SobaBowl::create());
  } else {
    showNextLayer(SobaView::create());
  }
}
