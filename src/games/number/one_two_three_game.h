#pragma once

#include "games/frame/quiz_game.h"

namespace kenvaro {

// Rock, paper, scissors: beat the symbol in a purple circle, and lose to the one in an orange circle.
class OneTwoThreeGame final : public QuizGame, public SceneFactory<OneTwoThreeGame> {
 public:
  OneTwoThreeGame();

 private:
  void buildBoard() override;
  void createNewExpression() override;

  Node* circleNode = nullptr;
};

}  // namespace kenvaro
