/*
 * Prepares what every screen builds on. setUp settles the language, takes the layout scale from
 * the visible width and lays the ground at z 0. addSceneFile and addTitleBar use the size and
 * scale stored there, so setUp must have run first.
 */
#include "app/screen.h"

#include "engine/scene_loader.h"

namespace kenvaro {
namespace {

constexpr Color kGroundColor{185, 200, 210, 255};
constexpr float kFadeSeconds = 0.5f;

// Until the player chooses a language, the device's is taken.
void seedLanguage() {
  // -1 stands in for a missing setting, so a first start and a stored negative value are treated
  // alike.
  if (GameApp::getIntByName(kLanguageKey, -1) >= 0) return;
  GameApp::setIntByName(kLanguageKey, engine().host().languageCode() == "vi" ? kVietnamese : kEnglish);
}

}  // namespace

bool Screen::setUp() {
  if (!Layer::setUp()) return false;
  seedLanguage();
  readLanguage();
  visibleSize = engine().scenes().view()->visibleArea().size;
  // A visible width of 720 gives 720 / 640 = 1.125.
  layoutScale = visibleSize.width / GameApp::getDesignWidth();
  add(std::make_shared<ColorLayer>(kGroundColor, Rect{{}, visibleSize}), 0);
  listenToKeys();
  return true;
}

void Screen::readLanguage() { isVietnamese = GameApp::getIntByName(kLanguageKey, kEnglish) == kVietnamese; }

void Screen::onKeyReleased(int keyCode) {
  engine().log("You pressed back button    %d", keyCode);
  if (keyCode == kKeyEscape || keyCode == kKeyBackspace) {
    onBackKey();
  } else if (keyCode == kKeyHome) {
    engine().log("You pressed home button");
  }
}

Node& Screen::addSceneFile(Node& parent, const std::string& path, float y, int z) const {
  Node& root = parent.add(loadScene(path), z);
  root.setScale(layoutScale);
  root.setPosition({visibleSize.width / 2, y});
  return root;
}

Node& Screen::addTitleBar(const TextPair& title, int z) {
  // y grows upwards, so this is 55 design units below the top edge: with a height of 1280 and a
  // scale of 1.125, y is 1218.125.
  Node& bar = addSceneFile(*this, "Operation/TitleBar.csb", visibleSize.height - 55 * layoutScale, z);
  bar.setName("titlebar");
  bar.child("TimeBar").setVisible(false);
  bar.child<Label>("MainText").setText(translate(title));
  return bar;
}

void Screen::fadeTo(std::shared_ptr<Scene> scene) {
  engine().scenes().replaceScene(std::move(scene), kFadeSeconds);
}

}  // namespace kenvaro
