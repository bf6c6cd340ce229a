#pragma once

#include "games/frame/mini_game.h"

namespace kenvaro {

// Follow a beam through its mirrors in the mind's eye, and touch the spot where it comes out.
class ReflectionGame final : public MiniGame, public SceneFactory<ReflectionGame> {
 public:
  ReflectionGame();

  void onTouchEnded(const Touch& touch) override;

 private:
  void buildBoard() override;
  void createNewExpression() override;

  Node& spot(int i) const { return boardNode->child("Circle_", i); }
  Node& mirror(int i) const { return boardNode->child("Mirror_", i); }
  Node& light(int i) const { return boardNode->child("Light_", i); }

  void placeFlashlight();
  int angleMirror(int i, int incoming);
  void addStretch(int fromCell, int toCell, int direction);
  void playAnswer(int touched);

  int correctAnswer = 0;  // the spot where the light leaves
  int lightSpot = 0;
  int beamSegments = 0;
};

}  // namespace kenvaro
