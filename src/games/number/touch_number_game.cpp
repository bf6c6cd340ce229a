/*
 * Deals a run of consecutive numbers to the chosen cells and gives each cell its place in the
 * touching order, with the colour as the player's sign of the direction.
 */
#include "games/number/touch_number_game.h"

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::TouchNumber,
    .title = {"Đánh Số", "Touch Number"},
    .introFile = "TouchNumberIntro.csb",
    .help = {"Tím: Chọn Số Từ Nhỏ Đến Lớn  \nCam: Chọn Số Từ Lớn Đến Nhỏ",
             "Purple: Touch In Ascending Order   \nOrange: Touch In Descending Order"},
    .timeLimit = 2.1f,
};

}  // namespace

TouchNumberGame::TouchNumberGame() : SequenceGame(kTraits) {}

void TouchNumberGame::buildBoard() { boardNode = &addBoard("TouchNumber.csb"); }

void TouchNumberGame::createNewExpression() {
  beginRound();
  dealCells();
  const bool ascending = flipCoin();
  const int base = roll(6);  // the numbers stay within one digit
  for (int k = 0; k < kLength; ++k) {
    const int cell = chosenCells[k];
    boardNode->child<Label>("Text_", cell).setNumber(base + k + 1);
    cellButton(cell).setColor(ascending ? colorPurple : colorOrange);
    // With base 2 the cells read 3, 4, 5 and 6; in falling order the 6, at k = 3, gets place 0 and
    // the 3 gets place 3.
    setOrder(cell, ascending ? k : kLength - 1 - k);
  }
  active = true;
}

void TouchNumberGame::showCell(int cell, bool shown) {
  SequenceGame::showCell(cell, shown);
  boardNode->child("Text_", cell).setVisible(shown);
}

}  // namespace kenvaro
