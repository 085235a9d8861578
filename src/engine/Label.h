#pragma once

#include <optional>

#include "engine/Node.h"

namespace engine {

/// Text in the node's colour. With a box it wraps, and shrinks until it fits; without one it is as large as its text.
class Label : public Node {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Center, Bottom };

  /// Centre-anchored and without a box.
  static Ptr<Label> create(const std::string& text, const std::string& fontName, float fontSize);

  const std::string& text() const { return content; }
  Label& setText(std::string text);
  /// A file on the search paths, or a full path.
  Label& setFont(std::string name);
  float fontSize() const { return wantedFontSize; }
  Label& setFontSize(float points);
  /// A height of 0 lets the label grow to its text.
  Label& setBox(Size area);
  Label& setAlignment(Align horizontal, VerticalAlign vertical);
  Label& setOutline(Color color, float width);

  /// The font as drawn, after shrinking.
  const Font& shownFont() const { return font; }
  /// The room that the lines take.
  Size textSize() const;

 protected:
  void draw(DrawList& list, const Placement& placed) const override;

 private:
  struct Line {
    std::string text;
    float width = 0;
  };

  Label& layOut();
  void breakLines();

  std::string content;
  std::string fontName;
  float wantedFontSize = 30;
  std::optional<Size> box;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Center;
  Color outlineColor;
  float outlineWidth = 0;
  Font font;
  std::vector<Line> lines;
};

}  // namespace engine
