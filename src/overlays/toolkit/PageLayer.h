#pragma once

#include <vector>

#include "core/BaseLayer.h"
#include "engine/Label.h"

/// A text set as one label for each character, and revealed a character or a page at a time.
/// "@" ends a page and drops the rest of its line.
class PageLayer : public BaseLayer {
 public:
  using Page = std::vector<Label*>;

  static Ptr<PageLayer> createWithText(const std::string& text) { return std::make_shared<PageLayer>(text); }
  explicit PageLayer(const std::string& text);

  /// One typing step. The step after a page's last character only turns the page.
  void runAnimation();
  /// Reveals the rest of the page.
  void runAnimationAll();
  /// Hides every character and starts over.
  void reset();
  /// Forgets the pages, and leaves the labels as they are.
  void release() { pages.clear(); }

  bool isFinishAnimete() const { return finished; }
  /// False while it waits at the end of a page.
  bool isRunningAnimete() const { return running; }
  const std::vector<Page>& getLabel() const { return pages; }

 private:
  Node& addRow(const std::string& line, float drop);
  void addCharacter(Node& row, const std::string& character);
  void hidePagesBefore(std::size_t end);
  void endPage();

  float characterSize;
  std::vector<Page> pages{1};
  std::size_t pageIndex = 0;
  std::size_t characterIndex = 0;
  bool finished = false;
  bool running = true;
};
