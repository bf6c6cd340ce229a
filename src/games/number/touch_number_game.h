#pragma once

#include "games/frame/sequence_game.h"

namespace kenvaro {

// Touch four numbers in rising order when they are purple, and in falling order when they are orange.
class TouchNumberGame final : public SequenceGame, public SceneFactory<TouchNumberGame> {
 public:
  TouchNumberGame();

 private:
  void buildBoard() override;
  void createNewExpression() override;
  void showCell(int cell, bool shown) override;
};

}  // namespace kenvaro
