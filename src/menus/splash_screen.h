#pragma once

#include "engine/layer.h"

namespace kenvaro {

// The first picture, shown for a moment before the home menu.
class SplashScreen final : public Layer, public SceneFactory<SplashScreen> {
 public:
  bool setUp() override;

 private:
  static void openApp();
};

}  // namespace kenvaro
