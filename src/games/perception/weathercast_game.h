#pragma once

#include "games/frame/mini_game.h"

namespace kenvaro {

// Touch the card with the icon's shape and colour or, when there is none, the card with neither.
class WeathercastGame final : public MiniGame, public SceneFactory<WeathercastGame> {
 public:
  WeathercastGame();

 private:
  void buildBoard() override;
  void createNewExpression() override;

  void onAnswerButton(int card, int variant, int shape);
};

}  // namespace kenvaro
