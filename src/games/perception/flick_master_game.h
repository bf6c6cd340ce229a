#pragma once

#include "games/frame/swipe_game.h"

namespace kenvaro {

// Swipe with the arrow in a purple circle, and against the arrow in an orange one.
class FlickMasterGame final : public SwipeGame, public SceneFactory<FlickMasterGame> {
 public:
  FlickMasterGame();

 private:
  void buildBoard() override;
  void createNewExpression() override;
  void onSwipe(Vec2 travel) override;

  Node* circleNode = nullptr;
  int correctAnswer = 0;  // a direction
};

}  // namespace kenvaro
