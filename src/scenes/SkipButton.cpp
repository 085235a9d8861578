#include "scenes/SkipButton.h"

#include "core/NativeLauncher.h"
#include "core/Play.h"
#include "engine/Stage.h"

void placeSkipButton(Button& button) {
  constexpr Size SCREEN = engine::Stage::SIZE;
  button.setSize({150, 100}).setAnchor({0.5f, 0.5f});
  Label& title = setText(button.title(), SentenceType::Skip).setFontSize(26);
  title.setColor(Color::BLACK);
  const float width = title.textSize().width;
  button.setPosition({SCREEN.width - width / 2 - 20, SCREEN.height - NativeLauncher::getFrameOutHeight() - 100});
  // Black letters alone would be lost on the item bar and on a night sky.
  Image& tag = button.add(Image::create("skip_tag.png"), -1).setSizedByPicture(false);
  tag.setSize({width + 28, 54}).setPosition(button.size().center());
}
