#pragma once

#include <array>

#include "games/frame/mini_game.h"

namespace kenvaro {

// Remember four purple blocks, and find them again after the board has turned.
class SpinningBlockGame final : public MiniGame, public SceneFactory<SpinningBlockGame> {
 public:
  SpinningBlockGame();

 private:
  static constexpr int kBlocks = 9;
  static constexpr int kChosen = 4;

  void buildBoard() override;
  void createNewExpression() override;

  Button& block(int j) const { return boardNode->child<Button>("Btn_", j); }
  Color colorToMemorize(int j) const;
  void onMemorizeFinished();
  void onAnswerButton(int j);

  std::array<int, kChosen> chosenCells{};
  int progress = 0;  // purple blocks found
};

}  // namespace kenvaro
