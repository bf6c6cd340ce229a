#include "games/number/operation_game.h"

#include <array>

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::Operation,
    .title = {"Các Phép Toán", "Operations"},
    .introFile = "Operation/OperationIntro.csb",
    .help = {"Chọn Phép Toán Chính Xác Cho Biểu Thức", "Choose the correct arithmetic symbol"},
    .timeLimit = 2.0f,
    .liveRule = LiveRule::WhilePanelShows,
};

enum Operator { kPlus, kMinus, kTimes, kDivide, kOperatorCount };
constexpr std::array kOperatorButtons{"plusBtn", "minusBtn", "mulBtn", "divBtn"};

constexpr float kHalfDigitWidth = 25;

// u ? v = w
struct Equation {
  int u;
  int v;
  int w;
};

Equation drawEquation(int op) {
  if (op == kPlus) {
    const int w = roll(49) + 2;
    const int v = roll(w - 1) + 1;
    return {w - v, v, w};
  }
  if (op == kMinus) {
    const int u = roll(50) + 1;
    const int v = roll(u) + 1;
    return {u, v, u - v};
  }

  // The product, or the dividend, is at most `limit`.
  const int limit = roll(59) + 2;
  const int half = limit / 2;
  if (op == kTimes) {
    const int u = roll(half) + 1;
    const int v = limit / u;
    return {u, v, u * v};
  }
  // The divisors above half the limit all give 1, so together they get one chance.
  int v = roll(half) + 2;
  if (v == half + 1) v = roll(limit - half) + half + 1;
  const int w = limit / v;
  return {v * w, v, w};
}

constexpr bool isAmbiguous(Equation equation) {
  const auto [u, v, w] = equation;
  return int{u + v == w} + int{u - v == w} + int{u * v == w} + int{u == v * w} > 1;
}

// The text is centred, so each second digit moves the gap by half a digit.
constexpr float gapShift(Equation equation) {
  const auto [u, v, w] = equation;
  return kHalfDigitWidth * static_cast<float>(int{u > 9} - int{v > 9} - int{w > 9});
}

}  // namespace

OperationGame::OperationGame() : QuizGame(kTraits) {}

void OperationGame::buildBoard() {
  const Node& expression = addKeysAndQuestion("Operation/Operation.csb", "Operation/Expression.csb");
  expressionText = &expression.child<Label>("MainText");
  questionNode = &expression.child("Question");
  questionPos = questionNode->position();
  for (int op = 0; op < kOperatorCount; ++op) addAnswer(boardNode->child<Button>(kOperatorButtons[op]), op);
}

void OperationGame::createNewExpression() {
  // A discarded equation starts the round over, success sound and all.
  Equation equation{};
  do {
    beginRound();
    correctAnswer = roll(kOperatorCount);
    equation = drawEquation(correctAnswer);
  } while (isAmbiguous(equation));

  questionNode->setPosition(questionPos + Vec2{gapShift(equation), 0});
  const auto [u, v, w] = equation;
  expressionText->setText(std::to_string(u) + "     " + std::to_string(v) + " = " + std::to_string(w));
  engine().log(" +++++++++   %d    %s", correctAnswer, expressionText->text().c_str());
}

}  // namespace kenvaro
