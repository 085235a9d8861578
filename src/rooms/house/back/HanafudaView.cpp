/*
 * Plays three boards of pairs in turn, with the progress kept in the won conditions and not in the
 * view. A tap runs turnUp, which either remembers the card in firstPick or compares it with the
 * one waiting there and goes on to correct or reset. Once all the faces are up, levelUp deals the
 * next board, and setupCards then makes it playable; the last board leads to the prize. Apart from
 * the game, loadLayer lays down a newly found lost card and closes the view.
 */
#include "rooms/house/back/HanafudaView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "rooms/house/back/HanafudaBox.h"

using enum ConditionType;

namespace {

constexpr std::array BOARDS_WON{CardBoard1Won, CardBoard2Won, CardBoard3Won};
constexpr int LAST_BOARD = BOARDS_WON.size();
/// Seconds from one card's move to the next one's.
constexpr float STAGGER = 0.1f;

struct LostCard {
  ConditionType found;
  ConditionType placed;
  const char* back;
  const char* tapArea;
};

constexpr LostCard LOST_CARDS[] = {
    {SuitcaseCardFound, SuitcaseCardPlaced, "1/back_3", "1/touch_3"},
    {SobaCardFound, SobaCardPlaced, "1/back_4", "1/touch_4"},
};

/// The first that has not been won, counted from 1.
int boardInPlay() {
  // With only the first board won, the search stops at index 1 and the answer is 2. With all three
  // won it is 4, which is past LAST_BOARD and tells init that there is nothing to set up.
  return static_cast<int>(std::ranges::find_if_not(BOARDS_WON, isDone) - BOARDS_WON.begin()) + 1;
}

Action resizeAfter(float seconds, float scale) {
  return sequence(delay(seconds), scaleTo(0.2f, scale).easeInOut());
}

}  // namespace

void HanafudaView::init() {
  node("card1").setOpaque(!isDone(CardBoard1Won));
  node("card2").setOpaque(!isDone(CardBoard2Won));
  node("empty").setOpaque(isDone(CardBoard3Won));
  if (boardInPlay() <= LAST_BOARD) setupCards(boardInPlay());
}

void HanafudaView::loadLayer() {
  bool isCardArriving = false;
  for (const auto& [found, placed, back, tapArea] : LOST_CARDS) {
    node(back).setOpaque(isDone(placed));
    node(tapArea).setVisible(isDone(placed));
    if (!isDone(found) || isDone(placed)) continue;
    // Marked before the fade has even begun, so a card's arrival is not played again on the next
    // visit.
    complete(placed);
    node(back).run(delay(2), fadeIn(1));
    isCardArriving = true;
  }
  if (isCardArriving) closeAfterArrival();
}

// It holds the input itself: in a game that was quit just after the find, the scene plays on a visit from the hub.
void HanafudaView::closeAfterArrival() {
  constexpr float ARRIVAL_SECONDS = 4;
  constexpr float CURTAIN_SECONDS = 3;
  blockTouches(ARRIVAL_SECONDS + CURTAIN_SECONDS);
  hideButtons(ARRIVAL_SECONDS + CURTAIN_SECONDS);
  // The card has faded in after 3 seconds, which leaves one more to look at it.
  after(ARRIVAL_SECONDS, [this] { behindCurtain([] { goBack(); }); });
}

std::vector<HanafudaView::Card> HanafudaView::cardsOf(int board) const {
  std::vector<Card> found;
  // The layout decides how many cards there are. The numbers run from 1 until a back is missing,
  // so a gap would cut off the cards after it.
  for (const Node& table = node(board);;) {
    const std::string number = std::to_string(found.size() + 1);
    Node* back = table.find("back_" + number);
    if (back == nullptr) return found;
    found.push_back({back, &table.child("front_" + number), &table.child("touch_" + number)});
  }
}

void HanafudaView::setupCards(int board) {
  node(board).setVisible(true);
  cards = cardsOf(board);
  for (const Card& card : cards) {
    // A board taken up from init has not been through deal, which would have grown its backs to
    // full size.
    card.back->setScale(1);
    setWidgetEvent(*card.tapArea, [this, card] { turnUp(card); });
  }
}

void HanafudaView::turnUp(const Card& card) {
  // This also keeps the waiting card from being paired with itself.
  if (card.face->isVisible()) return;
  playEffect(fileName::TRUMP);
  card.face->setVisible(true);
  card.back->setVisible(false);
  // Empties firstPick whatever follows, so that after a second card, matched or not, the next tap
  // begins a new pair.
  const std::optional<Card> first = std::exchange(firstPick, std::nullopt);
  if (!first) {
    firstPick = card;
  } else if (first->tapArea->tag() == card.tapArea->tag()) {
    correct(*first, card);
  } else {
    reset();
  }
}

bool HanafudaView::isClear() const {
  return std::ranges::all_of(cards, [](const Card& card) { return card.face->isVisible(); });
}

void HanafudaView::correct(const Card& first, const Card& second) {
  constexpr float MATCHED_SCALE = 0.75f;
  ignoreInput(1);
  playEffectAfter(0.3f, fileName::CORRECT);
  float start = 0.5f;
  for (Node* face : {first.face, second.face}) {
    playEffectAfter(start, fileName::TRUMP);
    // The faces shrink from 0.5 to 0.7 and from 0.6 to 0.8 seconds, so both are done when levelUp
    // may follow at 1.
    face->setLocalZ(100).run(resizeAfter(start, MATCHED_SCALE));
    start += STAGGER;
  }
  if (isClear()) after(1, [this] { levelUp(); });
}

void HanafudaView::reset() {
  playEffectAfter(0.5f, fileName::INCORRECT);
  float start = 1;
  for (const Card& card : cards) {
    // A matched face has been shrunk to 0.75, and its scale is what tells it from the two that
    // must turn back.
    const bool isUnmatched = card.face->isVisible() && card.face->scale() >= 1;
    if (!isUnmatched) continue;
    playEffectAfter(start, fileName::TRUMP, 0.5f);
    card.face->run(delay(start), disappear());
    card.back->run(delay(start), appear());
    start += STAGGER;
  }
  ignoreInput(start);
}

void HanafudaView::levelUp() {
  // Read before complete, which moves boardInPlay on to the next board.
  const int board = boardInPlay();
  complete(BOARDS_WON.at(board - 1));
  if (board == LAST_BOARD) return showPrize();
  node("card" + std::to_string(board)).run(fadeOut(1));
  node(board).run(delay(2), disappear());
  deal(board + 1);
}

void HanafudaView::deal(int board) {
  node(board).setVisible(true);
  float start = 0.5f;
  for (const Card& card : cardsOf(board)) {
    card.back->run(resizeAfter(start, 1));
    start += STAGGER;
  }
  // The last card begins to grow one STAGGER before this start and takes 0.2 seconds, so it has
  // its full size when setupCards makes it tappable.
  const float seconds = start + 0.2f;
  holdInput(seconds);
  after(seconds, [this, board] { setupCards(board); });
}

void HanafudaView::showPrize() {
  node("empty").run(fadeIn(1));
  holdInput(2);
  after(2, opens<HanafudaBox>());
}
