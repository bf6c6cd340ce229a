#pragma once

#include <array>

#include "games/frame/swipe_game.h"

namespace kenvaro {

// Swipe right when a card is the same as the one before it, and left when it is not.
class SpeedMatchGame final : public SwipeGame, public SceneFactory<SpeedMatchGame> {
 public:
  SpeedMatchGame();

 private:
  using Card = std::array<int, 3>;  // for each circle, 0 for purple or 1 for orange

  void buildBoard() override;
  void openGame() override;
  void createNewExpression() override;
  void onSwipe(Vec2 travel) override;

  static Card drawCard() { return {roll(2), roll(2), roll(2)}; }
  void showCard(const Card& card);

  Card cardBits{};
  bool correctAnswer = false;  // the card is the same as the one before
};

}  // namespace kenvaro
