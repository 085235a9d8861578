#pragma once

#include "engine/Label.h"

namespace engine {

/// A box for typing into. It shows only while it is being edited, and then above everything, even if it is hidden.
/// Editing ends with Enter, Escape or a touch outside it.
class EditBox : public Node {
 public:
  EditBox();
  ~EditBox() override;

  const std::string& text() const { return content; }
  void setText(std::string text);
  /// Sets the font and colour of what is typed.
  Label& style() { return *shown; }
  void beginEditing();
  void endEditing();

  std::size_t maxCharacters = 1000;
  std::function<void()> onEditingBegan;
  std::function<void()> onTextChanged;
  std::function<void()> onEditingEnded;

 private:
  friend class Stage;

  void type(const std::string& text);
  void compose(const std::string& text);
  void eraseLastCharacter();
  void edit(std::string text);
  void drawEditor(DrawList& list) const;

  std::string content;
  Ptr<Label> shown = std::make_shared<Label>();
  bool editing = false;
};

}  // namespace engine
