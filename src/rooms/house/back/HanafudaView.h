#pragma once

#include "scenes/ObjectLayer.h"

/// A game of pairs with flower cards, on three boards in turn. Two cards of the first board are lost about the house:
/// whoever finds one opens this view, which shows the card arriving and closes itself.
class HanafudaView : public View<HanafudaView> {
 public:
  static constexpr auto LAYER_NAME = "HanafudaView.csb";

  void loadLayer() override;
  bool isSkippedGoingBack() const override { return true; }

 private:
  struct Card {
    Node* back;
    Node* face;
    /// Its tag is the same on both cards of a pair.
    Node* tapArea;
  };

  void init() override;
  std::vector<Card> cardsOf(int board) const;
  void setupCards(int board);
  void turnUp(const Card& card);
  bool isClear() const;
  void correct(const Card& first, const Card& second);
  void reset();
  void levelUp();
  void deal(int board);
  void showPrize();
  void closeAfterArrival();

  /// The cards of the board in play.
  std::vector<Card> cards;
  /// The card that is face up and waits for its partner, if any.
  std::optional<Card> firstPick;
};
