#pragma once

#include <memory>

#include "engine/node.h"
#include "engine/touch.h"

namespace kenvaro {

// The key codes that have a meaning. A host gives every other key some other code.
inline constexpr int kKeyEscape = 6;  // also a phone's back key
inline constexpr int kKeyBackspace = 7;
inline constexpr int kKeyHome = 21;

// The node that a screen derives from. It can ask for touches, key releases and a call every frame.
class Layer : public Node, public TouchTaker {
 public:
  // Builds the layer's content; false when that can't be done.
  virtual bool setUp() { return true; }

  virtual void update(float /*dt*/) {}
  virtual void onTouchBegan(const Touch& /*touch*/) {}
  virtual void onKeyReleased(int /*keyCode*/) {}

  // A listening layer follows every touch that no button in it has swallowed.
  Claim offerTouch(const Touch& touch) final {
    if (!wantsTouches_) return Claim::Pass;
    onTouchBegan(touch);
    return Claim::Share;
  }

  bool wantsUpdates() const { return wantsUpdates_; }
  bool wantsKeys() const { return wantsKeys_; }

 protected:
  void startUpdates() { wantsUpdates_ = true; }
  void listenToTouches() { wantsTouches_ = true; }
  void listenToKeys() { wantsKeys_ = true; }

 private:
  bool wantsUpdates_ = false;
  bool wantsTouches_ = false;
  bool wantsKeys_ = false;
};

// Gives the layer class `Self` its two factories.
template <class Self>
class SceneFactory {
 public:
  // A layer that is set up, or null when its set-up failed.
  static std::shared_ptr<Self> create() {
    auto layer = std::make_shared<Self>();
    return static_cast<Layer&>(*layer).setUp() ? layer : nullptr;
  }

  // A scene that holds one new layer, or null when there is no layer to hold.
  static std::shared_ptr<Scene> createScene() {
    std::shared_ptr<Self> layer = create();
    if (!layer) return nullptr;
    auto scene = std::make_shared<Scene>();
    scene->add(std::move(layer));
    return scene;
  }
};

}  // namespace kenvaro
