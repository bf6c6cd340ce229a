/*
 * Starts the game on the engine and gives the screens static access to settings and sound. initApp
 * installs the application object, whose launch hook readies the view, frame interval and asset
 * folder before it shows the splash screen.
 */
#include "app/game_app.h"

#include "menus/splash_screen.h"

namespace kenvaro {

void initApp() {
  engine().host().systemLog("main", __func__);
  engine().setApplication(std::make_unique<GameApp>());
}

void GameApp::onContextAttributes() {
  engine().setContextAttributes(
      {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8});
}

bool GameApp::onLaunch() {
  SceneManager& scenes = engine().scenes();
  if (!scenes.view()) scenes.setView(engine().createView("Kenvaro"));
  engine().setFrameInterval(1.0f / 60);
  // Comes before the splash scene is created, so that its files can be found in this folder.
  engine().assets().addSearchPath("res");
  scenes.replaceScene(SplashScreen::createScene());
  return true;
}

int GameApp::getIntByName(const std::string& key, int defaultValue, bool kidsAware) {
  // In kids mode "WasReview" is read as "KidsWasReview". The setters add no prefix, so a caller
  // must pass them keyForMode(key).
  return engine().settings().getInt(kidsAware ? keyForMode(key) : key, defaultValue);
}

bool GameApp::getBoolByName(const std::string& key, bool defaultValue) {
  return engine().settings().getBool(key, defaultValue);
}

void GameApp::setIntByName(const std::string& key, int value) {
  engine().settings().setInt(key, value);
  engine().settings().flush();
}

void GameApp::setBoolByName(const std::string& key, bool value) {
  engine().settings().setBool(key, value);
  engine().settings().flush();
}

void GameApp::playSound(const std::string& fileName, bool isEffect) {
  if (!isSoundOn()) return;
  if (isEffect) {
    engine().assets().playEffect(fileName);
  } else if (!engine().host().audio().isMusicPlaying()) {
    // Music that is already playing goes on, whatever file is asked for.
    engine().assets().playMusic(fileName);
  }
}

}  // namespace kenvaro
