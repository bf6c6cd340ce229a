#pragma once

#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/layer.h"

namespace kenvaro {

// A text in both of the game's languages.
struct TextPair {
  const char* vietnamese;
  const char* english;
};

// What the menus, the games and the report share: the language, the layout scale, the ground and the back
// key.
class Screen : public Layer {
 public:
  bool setUp() override;
  void onKeyReleased(int keyCode) final;

 protected:
  // Escape, Backspace, or a phone's back key.
  virtual void onBackKey() = 0;

  // Sets `isVietnamese` from the stored language.
  void readLanguage();

  const char* translate(const TextPair& text) const { return isVietnamese ? text.vietnamese : text.english; }

  // Loads a scene file into `parent`, at the layout scale and centred across the screen.
  Node& addSceneFile(Node& parent, const std::string& path, float y, int z) const;

  // The bar with "BackBtn", "MainText" and "TimeBar", the last of them hidden.
  Node& addTitleBar(const TextPair& title, int z);

  // The screen still takes input as it fades out, but it must not set out for anywhere else.
  static bool isLeaving() { return engine().scenes().isChanging(); }

  static void fadeTo(std::shared_ptr<Scene> scene);

  // What a navigation button does: it clicks, builds the next screen and fades to it.
  template <class Next>
  static void goTo() {
    if (isLeaving()) return;
    GameApp::playSound(kButtonSound);
    fadeTo(Next::createScene());
  }

  Size visibleSize;
  float layoutScale = 1;
  bool isVietnamese = false;
};

}  // namespace kenvaro
