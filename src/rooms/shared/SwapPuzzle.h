#pragma once

#include "core/Kept.h"
#include "scenes/ObjectLayer.h"

/// The picture in each place of a row, from the left.
using Arrangement = std::vector<std::string>;

/// A row of images named "1", "2" and so on. Dragging one onto the place of another swaps their pictures.
/// A derived view gives the images their pictures, then calls this `init`.
class SwapPuzzle : public ObjectLayer {
 public:
  /// The place in the row of an image that is named by its number, counted from 0.
  static size_t placeOf(const Node& piece);

 protected:
  /// The screen x between which a finger is over a place.
  struct Band {
    float left;
    float right;
  };

  /// `grip` is the finger's screen position less the position of the image that it drags.
  SwapPuzzle(Kept<Arrangement>& arrangement, std::vector<Band> bands, Vec2 grip)
      : arrangement(*arrangement), bands(std::move(bands)), grip(grip) {}

  void init() override;
  virtual void onPieceTouch(Image& piece, TouchPhase phase);
  /// Asked when the view opens and after every swap.
  virtual bool isReadyToSolve() const = 0;
  virtual void solve() = 0;
  void solveIfReady();
  /// Holds the input for `seconds`, completes the condition and, two seconds on, shows the reward behind a curtain.
  void celebrate(ConditionType solved, float seconds, Callback showReward);

  std::vector<Image*> pieces;
  /// The image that is being dragged, if any.
  Image* held = nullptr;

 private:
  void lift(Image& piece);
  void drop();
  /// The image in whose place the held one would land; null for none.
  Image* getReplace() const;
  void replace(Image& target);
  void cancel();
  void sendHome();

  Arrangement& arrangement;
  std::vector<Band> bands;
  Vec2 grip;
  std::vector<Vec2> homePositions;
};
