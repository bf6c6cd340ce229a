#pragma once

#include <array>

#include "games/frame/mini_game.h"

namespace kenvaro {

// Of three jigsaw pieces, touch the one that fills the hole.
class MissingPiecesGame final : public MiniGame, public SceneFactory<MissingPiecesGame> {
 public:
  MissingPiecesGame();

  void onTouchEnded(const Touch& touch) override;

 private:
  void buildBoard() override;
  void createNewExpression() override;

  Sprite& body(int piece) const;
  Sprite& edge(int piece, int side) const;
  std::array<Sprite*, 5> spritesOf(int piece) const;

  void cutJoints();
  void showPiece(int piece, bool shown);
  void offer(int candidate, int piece);

  std::array<int, 7> jointBits{};  // for each inner joint, which of its two pieces has the tab
  int correctAnswer = 0;           // the candidate that is the missing piece
  int missingPiece = -1;
};

}  // namespace kenvaro
