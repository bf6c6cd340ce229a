#pragma once

#include <vector>

#include "support/stage.h"

namespace kenvaro::test {

// How to win the round on the screen, and how to lose it.
struct Plan {
  std::vector<Gesture> right;
  std::vector<Gesture> wrong;
};

// Plays one game by its help text, from nothing but what the screen shows.
class Player {
 public:
  // The game must just have begun.
  Player(Stage& stage, GameId game) : stage_(stage), game_(game) {}

  // Watches the round that has just begun until the time bar moves.
  void watch();

  // Works out the answer to the round watched. That may take a moment of the round's time.
  Plan think();

  // Watches, answers, and returns when the next round has begun.
  void winRound();

  // Watches, answers wrongly, and returns how long the game-over panel then took to come.
  double loseRound();

 private:
  Stage& stage_;
  GameId game_;
  std::vector<Sight> seen_;      // each frame of this round
  std::optional<Sight> before_;  // the last frame watched of the round before
};

}  // namespace kenvaro::test
