#pragma once

#include "games/frame/swipe_game.h"

namespace kenvaro {

// Swipe up when the number is greater than the one before it, and down when it is smaller.
class HigherLowerGame final : public SwipeGame, public SceneFactory<HigherLowerGame> {
 public:
  HigherLowerGame();

 private:
  enum class Direction { Up, Down };

  void buildBoard() override;
  void openGame() override;
  void createNewExpression() override;
  void onSwipe(Vec2 travel) override;

  void showNumber(int number);

  Direction correctAnswer = Direction::Up;
  int currentNumber = 0;
};

}  // namespace kenvaro
