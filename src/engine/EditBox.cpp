/*
 * Keeps the typed text and shows it in a label with a caret. Beginning to edit registers the box
 * with the stage and opens the keyboard, and ending undoes both. Typing and erasing share one path
 * that stores the text and reports the change, while setting the text from outside reports
 * nothing.
 */
#include "engine/EditBox.h"

#include <numeric>

#include "engine/Engine.h"
#include "engine/Text.h"

namespace engine {
namespace {

constexpr float MARGIN = 10;

std::string firstCharacters(const std::string& text, std::size_t count) {
  auto list = characters(text);
  list.resize(std::min(list.size(), count));
  return std::accumulate(list.begin(), list.end(), std::string());
}

}  // namespace

EditBox::EditBox() {
  shown->setAlignment(Label::Align::Left, Label::VerticalAlign::Top).setColor(Color::BLACK);
}

EditBox::~EditBox() {
  if (editing) device().hideKeyboard();
}

void EditBox::setText(std::string text) {
  content = std::move(text);
  if (editing) compose("");
}

void EditBox::beginEditing() {
  if (editing) return;
  editing = true;
  stage().editBox = weak(*this);
  const Rect area = screenBox();
  shown->setBox({area.size.width - 2 * MARGIN, area.size.height - 2 * MARGIN});
  shown->setPosition(area.origin + Vec2{MARGIN, MARGIN});
  compose("");
  device().showKeyboard(area);
  if (onEditingBegan) onEditingBegan();
}

void EditBox::endEditing() {
  if (!editing) return;
  // Cleared before the callback runs, so that the callback may begin editing again or end it twice
  // without harm.
  editing = false;
  stage().editBox.reset();
  device().hideKeyboard();
  if (onEditingEnded) onEditingEnded();
}

void EditBox::type(const std::string& text) {
  // Surplus is cut off, not refused: with a limit of 5, "abcd" and "xyz" give "abcdx".
  edit(firstCharacters(content + text, maxCharacters));
}

void EditBox::compose(const std::string& text) {
  constexpr char CARET = '|';
  shown->setText(content + text + CARET);
}

void EditBox::eraseLastCharacter() {
  if (!content.empty()) edit(firstCharacters(content, characters(content).size() - 1));
}

void EditBox::edit(std::string text) {
  setText(std::move(text));
  if (onTextChanged) onTextChanged();
}

void EditBox::drawEditor(DrawList& list) const {
  list.emplace_back(DrawFill{Transform::onto(screenBox()), Color::WHITE});
  shown->drawTree(list);
}

}  // namespace engine
