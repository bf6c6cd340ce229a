#pragma once

#include <array>

#include "games/frame/mini_game.h"

namespace kenvaro {

// See six cards for a moment, then turn up their three pairs.
class ConcentrationGame final : public MiniGame, public SceneFactory<ConcentrationGame> {
 public:
  ConcentrationGame();

  void onTouchEnded(const Touch& touch) override;

 private:
  static constexpr int kPairs = 3;
  static constexpr int kCards = 2 * kPairs;

  void buildBoard() override;
  void createNewExpression() override;

  Sprite& card(int i) const { return boardNode->child<Sprite>("Card_", i); }
  void preview(int i);
  void turnUp(int i);
  void onFlipFinished();

  std::array<int, kCards> cardValues{};  // each card's symbol
  std::array<bool, kCards> faceUp{};
  int firstPick = -1;  // the card that waits for its partner
  int progress = 0;    // pairs found
  bool mismatch = false;
};

}  // namespace kenvaro
