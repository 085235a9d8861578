/*
 * Loads the one layout that an overlay shows and gives subclasses helpers that find children in it
 * by name, so those names must match the layout's.
 */
#include "overlays/Overlay.h"

#include "core/NativeLauncher.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Layout.h"

Overlay::Overlay(const std::string& layoutName) : layout(add(engine::loadLayout(layoutName))) {}

void Overlay::raiseOnPhones() {
  if (!isTablet()) layout.setY(124.5f);
}

Label& Overlay::setLabel(const Node& owner, SentenceType message) {
  return setText(owner.child<Label>("label"), message);
}

// Sets both nodes on each call, so exactly one of them shows, whatever the layout had visible.
void Overlay::setCaption(const Node& owner, const char* japaneseCaption, SentenceType message) {
  owner.child(japaneseCaption).setVisible(isJapanese());
  setLabel(owner, message).setVisible(!isJapanese());
}

void Overlay::openLink(const char* setting) {
  NativeLauncher::jumpUrl(engine::device().setting(setting));
}
