#pragma once

#include <functional>

#include "app/screen.h"

namespace kenvaro {

// The hub: play, the mode, the report, sound and language. The back key opens its quit dialog.
class HomeMenuScene final : public Screen, public SceneFactory<HomeMenuScene> {
 public:
  bool setUp() override;

 private:
  enum class Corner { Left, Right };

  void onBackKey() override;

  // Gives a button an action that is ignored while the quit dialog is open.
  void onMenuTap(Button& button, std::function<void()> action);
  Button& addCornerButton(const std::string& imageStem, Corner corner);

  void showMode();
  void switchMode();
  static void switchSound(Button& soundButton);
  void switchLanguage(Button& languageButton);
  void updateLang();

  // The quit dialog, in quit_dialog.cpp.
  void showQuit();
  void closeQuit(std::function<void()> afterwards = {});

  Node* menuPanel = nullptr;
  bool menuInteractive = true;
};

}  // namespace kenvaro
