/*
 * Fills the home menu and reacts to its buttons. setUp loads the title and the panel, wires the
 * buttons through onMenuTap, and shows the current mode and language. Sound, mode and language are
 * kept in GameApp's settings and not in the scene, so a switch method stores the new value before
 * it refreshes what shows it. menuInteractive gates the taps and decides what the back key does.
 */
#include "menus/home_menu_scene.h"

#include "app/admob_helper.h"
#include "menus/main_menu_scene.h"
#include "menus/picture_button.h"
#include "reports/report_scene.h"

namespace kenvaro {
namespace {

const char* soundImage() { return GameApp::isSoundOn() ? "GUI/Menu/btn_soundon" : "GUI/Menu/btn_soundoff"; }

// The flag of the language in use.
constexpr TextPair kFlagImage{"GUI/Menu/btn_langvn", "GUI/Menu/btn_langus"};

}  // namespace

bool HomeMenuScene::setUp() {
  if (!Screen::setUp()) return false;

  // The title stands midway between the top edge and a point 230 units above the panel's centre.
  const double height = visibleSize.height;
  // With a height of 1000 and a layout scale of 1, the panel is at 320, the point at 550 and the
  // title at 775.
  addSceneFile(*this, "GameTitle.csb", static_cast<float>(height - (0.68 * height - 230 * layoutScale) / 2),
               1);
  menuPanel = &addSceneFile(*this, "HomeMenuScene.csb", static_cast<float>(0.32 * height), 2);

  onMenuTap(menuPanel->child<Button>("BtnPlay"), goTo<MainMenuScene>);
  onMenuTap(menuPanel->child<Button>("BtnNormal"), [this] { switchMode(); });
  onMenuTap(menuPanel->child<Button>("BtnKids"), [this] { switchMode(); });
  onMenuTap(menuPanel->child<Button>("BtnReport"), goTo<ReportScene>);
  showMode();

  Button& soundButton = addCornerButton(soundImage(), Corner::Right);
  onMenuTap(soundButton, [&soundButton] { switchSound(soundButton); });
  Button& languageButton = addCornerButton(translate(kFlagImage), Corner::Left);
  onMenuTap(languageButton, [this, &languageButton] { switchLanguage(languageButton); });
  updateLang();

  AdmobHelper::sendEventScreen("MENU", "HomeMenuScene");
  return true;
}

void HomeMenuScene::onBackKey() {
  if (menuInteractive) {
    showQuit();
  } else {
    // menuInteractive stays false until the dialog has finished shrinking, so a second press
    // meanwhile comes here again and not to showQuit.
    closeQuit();
  }
}

void HomeMenuScene::onMenuTap(Button& button, std::function<void()> action) {
  button.onTap([this, action = std::move(action)] {
    if (menuInteractive) action();
  });
}

Button& HomeMenuScene::addCornerButton(const std::string& imageStem, Corner corner) {
  Button& button = add(makePictureButton(imageStem), 10);
  button.setScale(visibleSize.width * 0.1f / button.bounds().size.height);
  // Read after setScale, since the insets are fractions of the scaled size: on a screen 640 wide
  // the button is 64 high and is placed at a height of 38.4.
  const Size size = button.boundingBox().size;
  const float inset = 0.6f * size.width;
  button.setPosition({corner == Corner::Left ? inset : visibleSize.width - inset, 0.6f * size.height});
  return button;
}

// The button of the current mode is the disabled one.
void HomeMenuScene::showMode() {
  menuPanel->child<Button>("BtnNormal").setEnabled(GameApp::isKidsMode());
  menuPanel->child<Button>("BtnKids").setEnabled(!GameApp::isKidsMode());
}

void HomeMenuScene::switchMode() {
  // Both mode buttons come here. Only the other mode's button is enabled, so flipping the mode is
  // the same as choosing the tapped one.
  GameApp::setBoolByName(kKidsModeKey, !GameApp::isKidsMode());
  showMode();
}

// The click comes last, so that it is heard only when sound has just been turned on.
void HomeMenuScene::switchSound(Button& soundButton) {
  GameApp::setBoolByName(kSoundKey, !GameApp::isSoundOn());
  setPicture(soundButton, soundImage());
  GameApp::playSound(kButtonSound);
}

void HomeMenuScene::switchLanguage(Button& languageButton) {
  GameApp::playSound(kButtonSound);
  GameApp::setIntByName(kLanguageKey, isVietnamese ? kEnglish : kVietnamese);
  // Has to stand between storing the language and the translate calls, or the flag and captions
  // would stay in the old language.
  readLanguage();
  setPicture(languageButton, translate(kFlagImage));
  updateLang();
}

void HomeMenuScene::updateLang() {
  const auto setCaption = [this](const char* button, const TextPair& caption) {
    menuPanel->child(button).child<Label>("Text").setText(translate(caption));
  };
  setCaption("BtnNormal", {"Thử Thách", "Challenge"});
  setCaption("BtnKids", {"Trẻ Em", "Kids Mode"});
  setCaption("BtnReport", {"Báo Cáo", "Reports"});
}

}  // namespace kenvaro
