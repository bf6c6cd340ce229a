#pragma once

#include "games/frame/quiz_game.h"

namespace kenvaro {

// Pick the operator that is missing from an equation.
class OperationGame final : public QuizGame, public SceneFactory<OperationGame> {
 public:
  OperationGame();

 private:
  void buildBoard() override;
  void createNewExpression() override;

  Label* expressionText = nullptr;
  Node* questionNode = nullptr;
  Vec2 questionPos;  // where the placeholder stands when every number has one digit
};

}  // namespace kenvaro
