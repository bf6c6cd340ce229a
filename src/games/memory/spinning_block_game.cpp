/*
 * Shows four purple blocks among nine, whitens them, turns the whole board, and then takes
 * touches. The blocks are looked up under the board node and keep their numbers through the turn,
 * so `chosenCells` needs no remapping. A round goes live after 2.0 seconds of memorizing and 0.5
 * of turning.
 */
#include "games/memory/spinning_block_game.h"

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::SpinningBlock,
    .title = {"Khối Quay", "Spinning Block"},
    .introFile = "SpinningBlockIntro.csb",
    .help = {"1- Ghi Nhớ Vị Trí Khối Màu Tím\n2- Click Vào Chúng Sau Khi Các Khối Xoay",
             "1- Memorize The Purple Block Positions\n2- Touch After The Blocks Spin"},
    .timeLimit = 1.4f,
};

constexpr std::array<Angles, 5> kTurns{{{.z = -90}, {.z = 90}, {.z = 180}, {.y = 180}, {.x = 180}}};
constexpr float kMemorizeSeconds = 2.0f;
constexpr float kTurnSeconds = 0.5f;

}  // namespace

SpinningBlockGame::SpinningBlockGame() : MiniGame(kTraits) {}

void SpinningBlockGame::buildBoard() {
  boardNode = &addBoard("SpinningBlock.csb");
  for (int j = 0; j < kBlocks; ++j) block(j).onTap([this, j] { onAnswerButton(j); });
}

void SpinningBlockGame::createNewExpression() {
  beginRound();
  progress = 0;
  boardNode->setRotation(Angles{});
  // update draws nothing while the clock is stopped, so without this call the bar would keep the
  // last round's length during the show.
  drawTimeBar();

  chosenCells = rollDistinct<kChosen>(kBlocks);
  for (const int cell : chosenCells) engine().log("+++++++++++++++++++xxxx1   %d", cell);
  for (int j = 0; j < kBlocks; ++j) {
    block(j).setColor(colorToMemorize(j));
    block(j).setEnabled(true);
  }
  run({delay(kMemorizeSeconds), call([this] { onMemorizeFinished(); })});
}

// Logs each comparison it makes.
Color SpinningBlockGame::colorToMemorize(int j) const {
  for (const int cell : chosenCells) {
    // With chosen cells 2, 5, 7, 8 and block 5, two comparisons are logged before purple is
    // returned.
    engine().log("+++++++++++++++++++1   %d   %d", cell, j);
    if (cell != j) continue;
    engine().log("+++++++++++++++++++2   %d", cell);
    return colorPurple;
  }
  return kWhite;
}

void SpinningBlockGame::onMemorizeFinished() {
  const Angles turn = kTurns[roll(kTurns.size())];
  // The colours go before the turn begins, or the player could follow the purple blocks with their
  // eyes.
  for (int j = 0; j < kBlocks; ++j) block(j).setColor(kWhite);
  boardNode->run({rotateTo(kTurnSeconds, turn), call([this] { onShowFinished(); })});
}

void SpinningBlockGame::onAnswerButton(int j) {
  // The blocks are enabled during the show too, so this check is what ignores early touches.
  if (!active || !inTime()) return;
  if (!isAmong(j, chosenCells)) {
    loseRound();
    return;
  }
  block(j).setColor(colorPurple);
  // A found block is disabled so that it can't be counted again; the next round enables it.
  block(j).setEnabled(false);
  if (++progress == kChosen) winRound();
}

}  // namespace kenvaro
