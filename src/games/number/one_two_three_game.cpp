/*
 * Each round draws a symbol and flips a coin, and turns the two into the index of the right
 * answer, in the same numbering that buildBoard gives the answer buttons.
 */
#include "games/number/one_two_three_game.h"

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::OneTwoThree,
    .title = {"Oẳn Tù Tì", "One Two Three"},
    .introFile = "OneTwoThreeIntro.csb",
    .help = {"Chọn Hình Thích Hợp Để Thắng Hình Màu Tím Và Thua Hình Màu Cam",
             "Choose a Symbol To Win Purple And Lose Orange Symbol"},
    .timeLimit = 2.0f,
    .liveRule = LiveRule::WhilePanelShows,
};

// Rock, scissors, paper: each beats the next.
constexpr int kSymbols = 3;
// The winner is one step back round the cycle; adding 2 instead of subtracting 1 keeps the
// remainder from going negative. For scissors, 1, it gives 0, rock, while loserAgainst gives 2,
// paper.
constexpr int winnerAgainst(int symbol) { return (symbol + 2) % kSymbols; }
constexpr int loserAgainst(int symbol) { return (symbol + 1) % kSymbols; }

}  // namespace

OneTwoThreeGame::OneTwoThreeGame() : QuizGame(kTraits) {}

void OneTwoThreeGame::buildBoard() {
  // Three equal gaps around a board of 440 units and a row of 160, under 60 units of title bar.
  const float gap = (visibleSize.height - (60 + 440 + 160) * layoutScale) / 3;
  // The 220 here and the 80 below are half heights, since the positions are those of the middles.
  boardNode = &addBoard("OneTwoThree.csb", 2 * gap + (160 + 220) * layoutScale);
  circleNode = &boardNode->child("circle");
  const Node& answers = addBoard("OneTwoThreeBtn.csb", gap + 80 * layoutScale);
  for (int k = 0; k < kSymbols; ++k) addAnswer(answers.child<Button>("Btn_", k), k);
}

void OneTwoThreeGame::createNewExpression() {
  beginRound();
  const int symbol = roll(kSymbols);
  for (int k = 0; k < kSymbols; ++k) boardNode->child("item_", k).setVisible(k == symbol);
  const bool mustWin = flipCoin();
  correctAnswer = mustWin ? winnerAgainst(symbol) : loserAgainst(symbol);
  circleNode->setColor(mustWin ? colorPurple : colorOrange);
}

}  // namespace kenvaro
