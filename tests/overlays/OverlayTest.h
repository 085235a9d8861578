/*
 * Gives the overlay tests a view of what is open, what a label says and which links left the game.
 * Call nameLinks before tapping a link: openedLinks then yields setting names, in the order of the
 * calls.
 */
#pragma once

#include "core/SceneManager.h"
#include "engine/Label.h"
#include "support/GameTest.h"

class OverlayTest : public GameTest {
 protected:
  /// By the name of its layout.
  static bool isOpen(const std::string& overlay) {
    const Node* layout = Player::find("/" + overlay + ".csb");
    // A layout that is in the tree but hidden counts as closed.
    return layout != nullptr && layout->isShown();
  }

  // The cast is to a reference, so a path that leads to something other than a label throws.
  static std::string textOf(const std::string& path) { return dynamic_cast<engine::Label&>(node(path)).text(); }

  /// Gives every link setting its own name as its address.
  void nameLinks() {
    for (const char* link : {"DEVELOPER_URL", "SOCIAL_URL", "REVIEW_URL", "STORE_URL", "FOLLOW_URL"}) {
      game->platform.settings[link] = link;
    }
  }

  std::vector<std::string> openedLinks() const {
    std::vector<std::string> links;
    for (const auto& [method, arguments] : game->platform.hostCalls) {
      if (method == "jumpUrl") links.push_back(std::get<std::string>(arguments.at(0)));
    }
    return links;
  }
};
