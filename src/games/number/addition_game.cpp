#include "games/number/addition_game.h"

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::Addition,
    .title = {"Phép Cộng", "Addition"},
    .introFile = "AdditionIntro.csb",
    .help = {"Chọn Các Số Để Có Tổng Là Một Số Cho Sẳn", "Sum Up Panels Equal To The Indicated Number"},
    .timeLimit = 2.0f,
};

constexpr int kPanels = 9;  // panel i is worth i + 1
constexpr float kPanelAwaySeconds = 1.0f;

}  // namespace

AdditionGame::AdditionGame() : MiniGame(kTraits) {}

void AdditionGame::buildBoard() {
  // Three equal gaps around a board of 520 units and a target of 100, under a title bar of 120.
  const float gap = (visibleSize.height - (520 + 100 + 120) * layoutScale) / 3;
  boardNode = &addBoard("Addition.csb", gap + 260 * layoutScale);
  expressionText = &addBoard("AdditionExp.csb", 2 * gap + (520 + 50) * layoutScale).child<Label>("MainText");
  for (int i = 0; i < kPanels; ++i)
    boardNode->child<Button>("Btn_", i).onTap([this, i] { onAnswerButton(i); });
}

void AdditionGame::openGame() {
  for (int i = 0; i < kPanels; ++i) {
    boardNode->child("Btn_", i).stopActions();
    showPanel(i, true);
  }
  createNewExpression();
}

void AdditionGame::createNewExpression() {
  logClock(3);
  beginRound();
  currentSum = 0;
  targetSum = roll(10) + 10;
  expressionText->setNumber(targetSum);
  active = true;
}

void AdditionGame::onAnswerButton(int panel) {
  currentSum += panel + 1;
  showPanel(panel, false);
  boardNode->child("Btn_", panel).run({delay(kPanelAwaySeconds), call([this, panel] {
                                         showPanel(panel, true);
                                       })});
  if (currentSum >= targetSum) judge(currentSum == targetSum);
}

void AdditionGame::gameover() {
  logClock(1);
  logClock(2);
  MiniGame::gameover();
}

void AdditionGame::showPanel(int panel, bool shown) {
  boardNode->child("Btn_", panel).setVisible(shown);
  boardNode->child("Text_", panel).setVisible(shown);
}

// The places are 1 for the time-out, 2 for the game over and 3 for the start of a round.
void AdditionGame::logClock(int place) const {
  engine().log("+++++++++++++++++++++++xxxxxxxxx    %d     %f", place, elapsed);
}

}  // namespace kenvaro
