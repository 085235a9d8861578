/*
 * Runs a puzzle of five lanterns that must show their pictures in the right order, once the tiger
 * and chicken pictures have been hung. The static currentFileNames holds the order by place, and
 * setupTexture draws each lantern from it. Touches on a lantern with a picture go to SwapPuzzle,
 * while a release on an empty one hangs the selected picture through canMix and mix, which share
 * receiver. Solving opens ChouchinAction, which plays the closing scene and goes back.
 */
#include "rooms/outdoor/ring/ChouchinView.h"

#include <algorithm>

#include "overlays/MemoManager.h"
#include "rooms/outdoor/inn/BlackPapers.h"

using enum ConditionType;
using enum ItemType;

namespace {

constexpr auto EMPTY = "clear.png";
constexpr float HUB_LANTERN_WIDTH = 100;

std::string pictureOf(const std::string& animal) {
  return "ObjectLayers/View3/Images/ChouchinView_" + animal + ".png";
}

// Keeps the file name and changes what stands before it:
// "ObjectLayers/View3/Images/ChouchinView_cow.png" becomes
// "ObjectLayers/Images/View3_ChouchinView_cow.png".
std::string smallVariantOf(const std::string& picture) {
  return "ObjectLayers/Images/View3_" + picture.substr(picture.rfind('/') + 1);
}

bool isStillMissing(const std::string& picture) {
  return (picture == pictureOf("tiger") && !isUsed(TigerPicture)) ||
         (picture == pictureOf("chicken") && !isUsed(ChickenPicture));
}

bool isEmpty(const Image& lantern) {
  return lantern.pictureName() == EMPTY;
}

}  // namespace

// Like the dolls, the lanterns keep their order through a new game; a picture not yet hung again shows as empty.
Kept<Arrangement> ChouchinView::currentFileNames{
    {pictureOf("rabbit"), pictureOf("cow"), pictureOf("chicken"), pictureOf("snake"), pictureOf("tiger")},
    KeptUntil::Exit};

const Arrangement ChouchinView::correctFileNames{pictureOf("snake"), pictureOf("tiger"), pictureOf("rabbit"),
                                                 pictureOf("chicken"), pictureOf("cow")};

ChouchinView::ChouchinView()
    : View(currentFileNames, {{0, 108}, {131, 256}, {264, 390}, {401, 527}, {536, 662}}, {90, 290}) {}

// Once the puzzle is solved, the picture comes from the answer, whatever order was kept, and the
// lantern takes no more touches.
void ChouchinView::setupTexture(Image& lantern) {
  if (isDone(LanternsSolved)) {
    lantern.setPicture(correctFileNames.at(placeOf(lantern))).setTouchEnabled(false);
    return;
  }
  // A reference, so a missing picture is blanked in the kept order too. In the starting order
  // these are places three and five, until mix fills them.
  std::string& picture = currentFileNames->at(placeOf(lantern));
  if (isStillMissing(picture)) picture = EMPTY;
  // Only the displayed picture is swapped for the small one. The kept order stays with full-size
  // names, which isReadyToSolve compares.
  const bool isSmall = lantern.size().width == HUB_LANTERN_WIDTH && picture != EMPTY;
  lantern.setPicture(isSmall ? smallVariantOf(picture) : picture);
}

void ChouchinView::init() {
  for (int number = 1; number <= std::ssize(correctFileNames); ++number) setupTexture(node(number));
  node("closed").setVisible(!isDone(LanternsSolved));
  SwapPuzzle::init();
}

void ChouchinView::onPieceTouch(Image& lantern, TouchPhase phase) {
  const bool isRelease = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  if (!isEmpty(lantern)) {
    // The memo pad stays blocked from the first touch to the release, so that dragging a lantern
    // does not open it.
    MemoManager::canShowMemo = isRelease;
    SwapPuzzle::onPieceTouch(lantern, phase);
  } else if (isRelease && canMix()) {
    // A tap is on every target, so `canMix` has only found the first empty lantern.
    receiver = &lantern;
    mix();
  }
}

// Besides answering, this sets receiver, which mix relies on. It refuses while a piece is held or
// when neither picture is selected.
bool ChouchinView::canMix() {
  if (held != nullptr || !(isSelected(TigerPicture) || isSelected(ChickenPicture))) return false;
  const auto found = std::ranges::find_if(
      pieces, [](const Image* lantern) { return isEmpty(*lantern) && isFingerOnTarget(*lantern); });
  if (found == pieces.end()) return false;
  receiver = *found;
  return true;
}

void ChouchinView::mix() {
  holdInput(1);
  playEffect(fileName::GREATE);
  const std::string picture = pictureOf(isSelected(TigerPicture) ? "tiger" : "chicken");
  // The order is updated at once, but the check for a solution waits until the picture has faded
  // in.
  currentFileNames->at(placeOf(*receiver)) = picture;
  receiver->setPicture(picture).setOpacity(0).run(fadeIn(1), [this] { solveIfReady(); });
  // Comes last, since the choice of picture above depends on the selection.
  removeItem(selectedItem());
}

// The right order alone is not enough: the inked brush must have been found, because solve takes
// it away.
bool ChouchinView::isReadyToSolve() const {
  return *currentFileNames == correctFileNames && isGot(InkedBrush) && !isDone(LanternsSolved);
}

void ChouchinView::solve() {
  celebrate(LanternsSolved, 16, [this] {
    node("closed").setVisible(false);
    showNextLayer(ChouchinAction::create());
  });
  // At once, or quitting before the reward would leave the ring shut for good.
  complete(LanternRewardSeen);
  // Using up the brush also makes BlackPapers::tint turn the paper black, so the player's strokes
  // are discarded with it.
  removeItem(InkedBrush);
  BlackPapers::discardDrawing();
}

// The first part ends after 2 + 2.5 + 0.5 = 5 seconds. The zoom and the pause add 3 + 1, so the
// curtain comes at 9.
void ChouchinAction::init() {
  playEffectAfter(2, fileName::CHOUCHIN_ACTION);
  node("action").run(delay(2), moveTo(2.5f, {0, 1185}).easeInOut(3), delay(0.5f), [this] {
    front().run(scaleTo(3, 3).easeInOut(), delay(1), [this] { behindCurtain([] { goBack(); }); });
  });
}
