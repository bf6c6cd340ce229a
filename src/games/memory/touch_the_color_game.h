#pragma once

#include <array>

#include "games/frame/mini_game.h"

namespace kenvaro {

// Remember the colours of four buttons, then tap them in the order of four small circles.
class TouchTheColorGame final : public MiniGame, public SceneFactory<TouchTheColorGame> {
 public:
  TouchTheColorGame();

 private:
  static constexpr int kButtons = 4;

  void buildBoard() override;
  void createNewExpression() override;

  void onColorHidden(int k);
  void onCircleShown(int k);
  void onAnswerButton(int k);
  void revealButton(int k);

  // Indexes into the palette. The circles show the buttons' colours, rearranged.
  std::array<int, kButtons> buttonColors{};
  std::array<int, kButtons> circleColors{};
  int progress = 0;
  bool inputLocked = false;
};

}  // namespace kenvaro
