#pragma once

#include <optional>
#include <vector>

#include "engine/Drawing.h"
#include "engine/EditBox.h"
#include "overlays/Overlay.h"

class GameScene;

/// The memo pad: a sheet to draw on, with one typed note. Closing only hides it, and nothing of it is saved.
class MemoLayer : public Overlay {
 public:
  static constexpr auto NAME = "MemoLayer";

  /// Hidden, beyond the right edge.
  static Ptr<MemoLayer> create(const GameScene& scene) { return std::make_shared<MemoLayer>(scene); }
  explicit MemoLayer(const GameScene& scene);

  void show();
  void close();
  /// Takes back the last stroke.
  void remove();
  /// Clears the strokes and the note.
  void removeAll();

 private:
  void setupTools(float y);
  void createEditBox(float top);
  void setEditing(bool editing);
  void showNote();
  void followPen(TouchPhase phase, Vec2 point);

  Node& sheet;
  Node& tools;
  Label& note;
  engine::EditBox& editBox;
  std::vector<engine::Drawing*> strokes;
  std::optional<Vec2> previousPoint;
};
