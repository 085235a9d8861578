#pragma once

#include <array>

#include "core/DataManager.h"
#include "minigames/MiniGame.h"
#include "minigames/shogi/PawnPicture.h"

class CsvData;

/// The picture-logic puzzle on the shogi board: pawns placed as the numbers say turn into a coloured picture.
class ShogiGame : public View<ShogiGame, MiniGame> {
 public:
  static constexpr auto LAYER_NAME = "ShogiGame.csb";
  /// The pictures in the order of the levels. Each has a layout, and a table that also saves the player's pawns.
  static constexpr std::array DATA{"Chouchin", "Torii", "Fuji",   "Washoku", "Dango",
                                   "Donburi",  "Onsen", "Wagasa", "Velmora", "Sakura"};

  ShogiGame() : View(DataManager::SHOGI_GAME) {}

  bool canShowHint() override;
  void incentive() override;

 private:
  void init() override;
  void setUpPanel();
  void setup(const std::string& name);
  void setUpPawns(Node& sample);
  void tapCell(int index);
  /// Makes the pawn and the table agree with the square; with a sound when the pawn comes or goes.
  void showPawn(int index);
  void clearAnimation();
  void paintPicture();
  void finishPicture();
  void open();
  void bringNextPicture();

  Image& panel() const { return node("open"); }
  Node& base() const { return panel().child("base"); }

  int level = 1;
  PawnPicture picture;
  std::vector<Node*> pawns;
  CsvData* pictureTable = nullptr;
};
