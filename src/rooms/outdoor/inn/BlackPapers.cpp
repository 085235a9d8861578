#include "rooms/outdoor/inn/BlackPapers.h"

#include <algorithm>

#include "core/ItemManager.h"
#include "core/Kept.h"
#include "engine/Drawing.h"
#include "overlays/MemoManager.h"

namespace {

/// Where the paper's own space begins on the screen.
constexpr Vec2 PAPER_ORIGIN{43, 500};
// The part of the paper that takes ink.
constexpr float LEFT = 30;
constexpr float DOT_LEFT = 25;
constexpr float RIGHT = 570;
constexpr float BOTTOM = 16;
constexpr float TOP = 155;

constexpr float BRUSH_RADIUS = 10;
constexpr Color INK{0, 0, 0};
constexpr Color UNTINTED{255, 255, 255};

bool isBetween(float value, float low, float high) {
  return low < value && value < high;
}

bool takesInkAt(Vec2 point) {
  return isSelected(ItemType::InkedBrush) && isBetween(point.y, BOTTOM, TOP);
}

void paint(Vec2 from, Vec2 to) {
  const Ptr<Node>& paper = BlackPapers::_white;
  paper->child<engine::Drawing>("strokes").addSegment(from, to, BRUSH_RADIUS, INK);
}

/// While the brush is in the hand it is not in the bar, and a stroke must not swipe the memo pad open.
void setBrushInHand(bool inHand) {
  MemoManager::canShowMemo = !inHand;
  ItemManager::getInstance().setVisible(ItemType::InkedBrush, !inHand);
}

const OnReset takeDownDrawing(KeptUntil::BonusStage, KeptUntil::Exit, [] { BlackPapers::discardDrawing(); });

}  // namespace

void BlackPapers::discardDrawing() {
  if (const Ptr<Node> paper = _white) paper->removeFromParent();
  _white.reset();
}

void BlackPapers::tint(Node& paper) {
  paper.setColor(isUsed(ItemType::InkedBrush) ? INK : UNTINTED);
}

void BlackPapers::init() {
  if (const Ptr<Node> paper = _white) {
    node("base").add(paper).setPosition({0, 420}).setScale(1);
  } else {
    Node& blank = node("base/white");
    blank.add(std::make_shared<engine::Drawing>()).setName("strokes");
    _white = blank.shared_from_this();
  }
  onLeave([] { setBrushInHand(false); });
  startUpdates();
}

void BlackPapers::loadLayer() {
  node("button").setVisible(isBonusStage());
  tint(*_white);
}

void BlackPapers::update(float /*seconds*/) {
  const Vec2 brush = currentPoint.value_or(Vec2{}) + Vec2{43, 350};
  const bool isDrawing = currentPoint && isSelected(ItemType::InkedBrush) && isBetween(brush.y, 150, 1100);
  node("action").setVisible(isDrawing).setPosition(brush);
  setBrushInHand(isDrawing);
}

void BlackPapers::touch(Vec2 point) {
  startPoint = point - PAPER_ORIGIN;
  currentPoint = startPoint;
}

void BlackPapers::touchMoved(Vec2 point) {
  const Vec2 finger = point - PAPER_ORIGIN;
  // A stroke ends at the nearest point on the paper, so that no ink runs onto the wall.
  const Vec2 onPaper{std::clamp(finger.x, LEFT, RIGHT), std::clamp(finger.y, BOTTOM, TOP)};
  if (lastPoint && finger != startPoint && takesInkAt(finger)) paint(*lastPoint, onPaper);
  currentPoint = finger;
  lastPoint = onPaper;
}

void BlackPapers::touchEnded(Vec2 point) {
  if (currentPoint && takesInkAt(*currentPoint) && isBetween(currentPoint->x, DOT_LEFT, RIGHT)) {
    paint(point - PAPER_ORIGIN, point - PAPER_ORIGIN);
  }
  currentPoint.reset();
  lastPoint.reset();
}
