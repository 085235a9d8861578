#pragma once

#include <string>

#include "core/ItemType.h"
#include "core/Prelude.h"

// What the core needs of the layers above it. They implement these interfaces, and the application installs `Screens`.

namespace engine {
struct Contact;
}
namespace Vorn {
class Scene;
}
class Hint;

enum class SceneType { TITLE, GAME, CLEAR, CREDIT, SPLASH };

/// Makes the scenes and dialogs that the core shows.
class Screens {
 public:
  static inline Screens* installed = nullptr;

  virtual ~Screens() = default;
  virtual Ptr<Vorn::Scene> createScene(SceneType type) = 0;
  virtual void showHintCard(const Hint& hint) = 0;
  /// Asks for simplified or traditional Chinese.
  virtual void showScriptPicker(Callback onSimplified, Callback onTraditional) = 0;
};

class ItemBar {
 public:
  virtual ~ItemBar() = default;
  virtual void addItem(ItemType type, bool showView) = 0;
  virtual void removeItem(ItemType type, bool markUsed) = 0;
  virtual ItemType getCurrentItemType() const = 0;
  virtual void resetCurrentItem() = 0;
  virtual int getCurrentItemCount() const = 0;
  virtual void setVisible(ItemType type, bool visible) = 0;
  virtual void showItemViewLayer(ItemType type) = 0;
  virtual void loadTexture() = 0;
  virtual Vec2 getItemPosition(ItemType type) const = 0;
  /// Despite its name, true shows the occupied slots and false hides them.
  virtual void hidden(bool visible) = 0;
};

/// The game scene, as far as the core acts on it.
class PlayScreen {
 public:
  virtual ~PlayScreen() = default;
  virtual ItemBar& itemBar() = 0;
  virtual void hiddenButtons() = 0;
  virtual void showButtons() = 0;
  virtual void setTouchBlockEnabled(bool enabled) = 0;
  virtual void showCherryBlossom() = 0;
  virtual void hideCherryBlossom() = 0;
  /// Switches between the rain in front of the views and the rain behind them.
  virtual void setRainInFront(bool inFront) = 0;
  /// Lets the mini-game on top give a hint of its own; answers whether it did.
  virtual bool giveMiniGameHint() = 0;
  virtual void onContactBegin(const engine::Contact& contact) = 0;
  virtual void save() = 0;
};
