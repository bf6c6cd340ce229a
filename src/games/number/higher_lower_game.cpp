/*
 * Each round compares a newly drawn number with the one still on show, stores the answer as a
 * direction for onSwipe, and only then shows the new number, which becomes the next round's
 * yardstick.
 */
#include "games/number/higher_lower_game.h"

#include <cmath>

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::HigherLower,
    .title = {"Lớn Hơn Nhỏ Hơn", "High or Low"},
    .introFile = "HigherLowerIntro.csb",
    .help = {"Vuốt Lên Khi Lớn Hơn Số Trước Đó\nVuốt Xuống Khi Nhỏ Hơn Số Trước Đó",
             "Greater Than The Previous: Swipe Up\nLess Than The Previous: Swipe Down"},
    .timeLimit = 1.0f,
    .readsTouches = true,
};

constexpr int kLargestNumber = 99;

}  // namespace

HigherLowerGame::HigherLowerGame() : SwipeGame(kTraits) {}

void HigherLowerGame::buildBoard() { boardNode = &addBoard("HigherLower.csb"); }

void HigherLowerGame::openGame() {
  flashOpeningCard();
  showNumber(roll(kLargestNumber) + 1);
}

void HigherLowerGame::createNewExpression() {
  beginRound();
  popCardIn();
  // Numbers count from 1 and rolls from 0, so 40 on show excludes roll 39. A tie can't come up,
  // and one of the two directions is right.
  const int number = rollExcept(kLargestNumber, currentNumber - 1) + 1;
  correctAnswer = number > currentNumber ? Direction::Up : Direction::Down;
  showNumber(number);
}

void HigherLowerGame::onSwipe(Vec2 travel) {
  if (std::abs(travel.y) <= swipeThreshold()) return;
  judgeSwipe((travel.y > 0 ? Direction::Up : Direction::Down) == correctAnswer);
}

void HigherLowerGame::showNumber(int number) {
  currentNumber = number;
  boardNode->child<Label>("Number").setNumber(number);
}

}  // namespace kenvaro
