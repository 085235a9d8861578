#pragma once

#include <vector>

#include "overlays/ItemLayer.h"

/// The close-ups of the items that do something. Rooms and `ItemType` use several of the same names.
namespace items {

/// Two items that make a third, whichever of them is put on the other.
struct Recipe {
  ItemType first;
  ItemType second;
  ItemType result;
};

/// An item that combines by recipes.
class Combinable : public ItemLayer {
 public:
  bool canMix() override { return matchingRecipe() != nullptr; }
  void mix() override;

 protected:
  Combinable(ItemType type, std::vector<Recipe> recipes) : ItemLayer(type), recipes(std::move(recipes)) {}

  virtual void follow(const Recipe& recipe);
  /// Shows the work being done for a while, then the result; `done` runs as the picture of the work is gone.
  void showWork(
      const std::string& picture, ItemType result, Callback done = [] {});

 private:
  const Recipe* matchingRecipe() const;

  std::vector<Recipe> recipes;
};

class FishingRod : public Combinable {
 public:
  explicit FishingRod(ItemType type);
};

/// Ink, inkstone and brush.
class ShujiSet : public Combinable {
 public:
  explicit ShujiSet(ItemType type);
};

class Tapioca : public Combinable {
 public:
  explicit Tapioca(ItemType type);
};

/// The stick and the box, which also slides open.
class Match : public Combinable {
 public:
  explicit Match(ItemType type);

 private:
  void tap() override;
};

/// The corkscrew and the bottle, which yield a cork.
class Liquor : public Combinable {
 public:
  explicit Liquor(ItemType type);

 private:
  void follow(const Recipe& recipe) override;
};

/// The bottle is opened, then given its lid.
class BabyBottle : public Combinable {
 public:
  explicit BabyBottle(ItemType type);

 private:
  void follow(const Recipe& recipe) override;
};

/// The arrow is glued. Only the bonus stage nocks it here; in the story, bow and arrow are handed over one by one.
class Bow : public Combinable {
 public:
  explicit Bow(ItemType type);

 private:
  void follow(const Recipe& recipe) override;
};

}  // namespace items
