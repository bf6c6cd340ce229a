#pragma once

#include "games/frame/mini_game.h"

namespace kenvaro {

// Touch number panels until they add up to the target.
class AdditionGame final : public MiniGame, public SceneFactory<AdditionGame> {
 public:
  AdditionGame();

 private:
  void buildBoard() override;
  void openGame() override;
  void createNewExpression() override;
  void gameover() override;

  void onAnswerButton(int panel);
  void showPanel(int panel, bool shown);
  void logClock(int place) const;

  Label* expressionText = nullptr;
  int currentSum = 0;
  int targetSum = 0;
};

}  // namespace kenvaro
