#pragma once

#include "games/frame/mini_game.h"

namespace kenvaro {

// A game whose board is one card that pops in, is answered with a swipe, and shrinks away.
class SwipeGame : public MiniGame {
 public:
  void onTouchBegan(const Touch& touch) final { touchStart = touch.location; }
  void onTouchEnded(const Touch& touch) final;

 protected:
  using MiniGame::MiniGame;

  // Called for each touch that ends in a live round, with the way from its start to its end.
  virtual void onSwipe(Vec2 travel) = 0;

  // How far a finger must go for a deliberate swipe.
  float swipeThreshold() const { return visibleSize.width / 20; }

  // Pops the card in and out, unjudged, and then starts the first round.
  void flashOpeningCard();

  // Pops the card in; its round is shown once that has ended.
  void popCardIn();

  // A right swipe in time scores and shrinks the card away, which starts the next round; any other loses.
  void judgeSwipe(bool isRight);

 private:
  void onShrinkFinished();

  Vec2 touchStart;
  bool answered = false;  // the card is shrinking; where the clock runs on, it must not be judged again
};

}  // namespace kenvaro
