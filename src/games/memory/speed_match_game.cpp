/*
 * Shows a run of three-circle cards, each to be compared with the one before. `cardBits` holds the
 * last card shown, including the opening one, which is flashed without being judged.
 */
#include "games/memory/speed_match_game.h"

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::SpeedMatch,
    .title = {"Ghi Nhớ Nhanh", "Speed Match"},
    .introFile = "SpeedMatchIntro.csb",
    .help = {"Vuốt Sang Phải Khi Giống Hình Trước\nVuốt Sang Trái Khi Khác Hình Trước   ",
             "Same Previous Card: Swipe Right    \nDifferent Previous Card: Swipe Left"},
    .timeLimit = 0.7f,
    .readsTouches = true,
};

}  // namespace

SpeedMatchGame::SpeedMatchGame() : SwipeGame(kTraits) {}

void SpeedMatchGame::buildBoard() { boardNode = &addBoard("SpeedMatch.csb"); }

void SpeedMatchGame::openGame() {
  flashOpeningCard();
  showCard(drawCard());
}

void SpeedMatchGame::createNewExpression() {
  beginRound();
  popCardIn();
  // The coin is tossed first to make both answers equally likely; independent draws would match
  // just once in eight.
  correctAnswer = flipCoin();
  if (correctAnswer) return;

  // The old card must be compared before showCard replaces it.
  Card other = drawCard();
  while (other == cardBits) other = drawCard();
  showCard(other);
}

// There is no shortest swipe: whatever doesn't go right, a tap included, says "different".
void SpeedMatchGame::onSwipe(Vec2 travel) { judgeSwipe((travel.x > 0) == correctAnswer); }

void SpeedMatchGame::showCard(const Card& card) {
  cardBits = card;
  for (int k = 0; k < std::ssize(card); ++k) {
    boardNode->child("circle_", k).setColor(card[k] == 0 ? colorPurple : colorOrange);
  }
}

}  // namespace kenvaro
