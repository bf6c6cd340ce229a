#pragma once

#include <array>

#include "games/frame/mini_game.h"

namespace kenvaro {

// Among six letters, touch the two that are the same.
class MatchingGame final : public MiniGame, public SceneFactory<MatchingGame> {
 public:
  MatchingGame();

 private:
  static constexpr int kButtons = 6;

  void buildBoard() override;
  void createNewExpression() override;

  Button& button(int i) const { return boardNode->child<Button>("Btn_", i); }
  void onAnswerButton(int i);

  std::array<int, kButtons> buttonSymbols{};  // indexes into the letters
  int firstPick = -1;
};

}  // namespace kenvaro
