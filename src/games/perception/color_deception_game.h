#pragma once

#include "games/frame/mini_game.h"

namespace kenvaro {

// Of two coloured panels, touch the one whose word doesn't name its colour.
class ColorDeceptionGame final : public MiniGame, public SceneFactory<ColorDeceptionGame> {
 public:
  ColorDeceptionGame();

  void update(float dt) override;

 private:
  void fillIntro(Node& intro) override;
  void buildBoard() override;
  void createNewExpression() override;

  void paintPanel(int panel, int word, int color);
  void onAnswerButton(int panel) { judge((panel == 0) == oddIsFirst); }

  bool oddIsFirst = false;
};

}  // namespace kenvaro
