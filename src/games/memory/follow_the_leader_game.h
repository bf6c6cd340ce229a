#pragma once

#include "games/frame/sequence_game.h"

namespace kenvaro {

// Four blocks fade in one after another, and are then touched in that order or in its reverse.
class LeaderGame : public SequenceGame {
 protected:
  enum class Recall { AsShown, Reversed };

  LeaderGame(const GameTraits& traits, const char* boardFile, Recall recall)
      : SequenceGame(traits), boardFile(boardFile), recall(recall) {}

 private:
  void buildBoard() final;
  void createNewExpression() final;

  const char* boardFile;
  Recall recall;
};

class FollowTheLeaderGame final : public LeaderGame, public SceneFactory<FollowTheLeaderGame> {
 public:
  FollowTheLeaderGame();
};

class UnfollowTheLeader final : public LeaderGame, public SceneFactory<UnfollowTheLeader> {
 public:
  UnfollowTheLeader();
};

}  // namespace kenvaro
