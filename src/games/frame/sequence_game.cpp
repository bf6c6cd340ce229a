/*
 * Deals four distinct cells and takes them in rising order, hiding each; the fourth right touch
 * wins the round.
 */
#include "games/frame/sequence_game.h"

namespace kenvaro {

void SequenceGame::dealCells() {
  lastTouched = -1;
  chosenCells = rollDistinct<kLength>(kCells);
  for (int cell = 0; cell < kCells; ++cell) showCell(cell, isAmong(cell, chosenCells));
}

void SequenceGame::setOrder(int cell, int order) {
  cellButton(cell).onTap([this, order, cell] { onAnswerButton(order, cell); });
}

void SequenceGame::onAnswerButton(int order, int cell) {
  // `lastTouched` starts at -1, so order 0 must come first. A late touch loses even when right.
  if (order != lastTouched + 1 || !inTime()) {
    loseRound();
    return;
  }
  showCell(cell, false);
  if (++lastTouched < kLength - 1) {
    GameApp::playSound(kButtonSound);
  } else {
    winRound();
  }
}

}  // namespace kenvaro
