/*
 * Runs the card's cycle: pop in, go live, take one swipe, shrink, deal again. The next round waits
 * for the end of the shrinking, so the old card is never changed in full view.
 */
#include "games/frame/swipe_game.h"

namespace kenvaro {
namespace {

constexpr float kOpeningPopSeconds = 0.3f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

void SwipeGame::onTouchEnded(const Touch& touch) {
  if (isLive() && !answered) onSwipe(touch.location - touchStart);
}

void SwipeGame::flashOpeningCard() {
  boardNode->setScale(0);
  boardNode->run({scaleTo(kOpeningPopSeconds, layoutScale, Ease::BackOut),
                  scaleTo(kOpeningPopSeconds, 0, Ease::BackIn), call([this] { onShrinkFinished(); })});
}

void SwipeGame::popCardIn() {
  boardNode->setScale(0);
  boardNode->run({scaleTo(kPopSeconds, layoutScale, Ease::BackOut), call([this] { onShowFinished(); })});
}

void SwipeGame::judgeSwipe(bool isRight) {
  if (!isRight || !inTime()) {
    loseRound();
    return;
  }
  scoreRound();
  answered = true;
  boardNode->run({scaleTo(kPopSeconds, 0, Ease::BackIn), call([this] { onShrinkFinished(); })});
}

void SwipeGame::onShrinkFinished() {
  // The opening flash ends here as well, which is how it leads to the first round.
  answered = false;
  createNewExpression();
}

}  // namespace kenvaro
