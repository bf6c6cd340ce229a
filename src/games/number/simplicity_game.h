#pragma once

#include "games/frame/quiz_game.h"

namespace kenvaro {

// Work out a short sum and pick its value from four.
class SimplicityGame final : public QuizGame, public SceneFactory<SimplicityGame> {
 public:
  SimplicityGame();

 private:
  void buildBoard() override;
  void createNewExpression() override;

  Label* expressionText = nullptr;
};

}  // namespace kenvaro
