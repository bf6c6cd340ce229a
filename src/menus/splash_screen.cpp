/*
 * Shows one picture and then hands over to the home menu. setUp queues a delay followed by
 * openApp, which creates the menu scene only when the delay is over.
 */
#include "menus/splash_screen.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "menus/home_menu_scene.h"

namespace kenvaro {
namespace {

constexpr float kSplashSeconds = 0.1f;

}  // namespace

bool SplashScreen::setUp() {
  if (!Layer::setUp()) return false;
  const auto [origin, size] = engine().scenes().view()->visibleArea();

  // The image covers the screen; what overflows is cut evenly on both sides.
  Sprite& picture = add(std::make_shared<Sprite>("GUI/splash.png"), 0);
  const Size natural = picture.bounds().size;
  // The larger ratio wins: a 100 by 100 image on a 200 by 300 screen is scaled by 3.
  picture.setScale(std::max(size.width / natural.width, size.height / natural.height));
  picture.setPosition(origin + Vec2{size.width / 2, size.height / 2});

  run({delay(kSplashSeconds), call(openApp)});
  return true;
}

void SplashScreen::openApp() { engine().scenes().replaceScene(HomeMenuScene::createScene()); }

}  // namespace kenvaro
