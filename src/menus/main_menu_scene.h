#pragma once

#include "app/screen.h"

namespace kenvaro {

// The game-select menu: a list of tiles that the player drags up and down and taps.
class MainMenuScene final : public Screen, public SceneFactory<MainMenuScene> {
 public:
  bool setUp() override;

  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
  void onTouchLost() override { bounceBack(); }

 private:
  void onBackKey() override;

  void addTile(int gameIndex);
  float viewHeight() const;
  void noteTravel(const Touch& touch);
  void bounceBack();
  void openGameAt(Vec2 location);

  Node* listContainer = nullptr;
  float touchStartY = 0;
  bool touchMoved = false;  // far enough that the touch is a drag and not a tap
};

}  // namespace kenvaro
