/*
 * Shows each button's colour for a second, hides it, and then brings up circles in the order in
 * which the colours must be tapped. Buttons are disabled while their colour shows, so taps begin
 * with onColorHidden, but the clock starts only with the last circle.
 */
#include "games/memory/touch_the_color_game.h"

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::TouchTheColor,
    .title = {"Nhớ Màu", "Touch the Color"},
    .introFile = "TouchTheColorIntro.csb",
    .help = {"1- Ghi Nhớ Vị Trí Của Từng Màu\n2- Click Theo Thứ Tự Các Hình Tròn Nhỏ",
             "1- Memorize The Location Of Each Color\n2- Tap In The Displayed Order"},
    .timeLimit = 2.0f,
};

constexpr std::array colorPalette{colorPurple, colorOrange, colorBlue, colorPink};
constexpr Color kHiddenColor{166, 166, 166};

constexpr float kMemorizeSeconds = 1.0f;
constexpr double kCircleStaggerSeconds = 0.2;
constexpr double kMistakeShowsSeconds = 0.3;

}  // namespace

TouchTheColorGame::TouchTheColorGame() : MiniGame(kTraits) {}

void TouchTheColorGame::buildBoard() {
  boardNode = &addBoard("TouchTheColor.csb");
  for (int k = 0; k < kButtons; ++k)
    boardNode->child<Button>("Btn_", k).onTap([this, k] { onAnswerButton(k); });
}

void TouchTheColorGame::createNewExpression() {
  beginRound();
  inputLocked = false;
  progress = 0;
  // Colours may repeat. The circles are a shuffled copy, so each circle has a matching button.
  for (int& color : buttonColors) color = roll(colorPalette.size());
  circleColors = buttonColors;
  mix(circleColors);

  for (int k = 0; k < kButtons; ++k) {
    revealButton(k);
    boardNode->child("Btn_", k).run({delay(kMemorizeSeconds), call([this, k] { onColorHidden(k); })});

    // The last button left is always right, so a round can end before its last circles have appeared.
    Node& circle = boardNode->child("Circle_", k);
    // A circle left over from the last round would otherwise appear too early, and the last one
    // would start the clock.
    circle.stopActions();
    circle.setColor(colorPalette[circleColors[k]]);
    circle.setVisible(false);
    // Circle 0 appears after 1.0 second, just as the colours are hidden, and circle 1 after 1.2.
    circle.run({delay(static_cast<float>(kMemorizeSeconds + k * kCircleStaggerSeconds)),
                call([this, k] { onCircleShown(k); })});
  }
}

void TouchTheColorGame::onColorHidden(int k) {
  auto& button = boardNode->child<Button>("Btn_", k);
  button.setColor(kHiddenColor);
  button.setEnabled(true);
}

void TouchTheColorGame::onCircleShown(int k) {
  boardNode->child("Circle_", k).setVisible(true);
  if (k == kButtons - 1) onShowFinished();
}

// A tap is judged by colour, not by place.
void TouchTheColorGame::onAnswerButton(int k) {
  if (inputLocked) return;
  revealButton(k);
  // Where two buttons are blue, either one answers a blue circle.
  if (buttonColors[k] != circleColors[progress] || !inTime()) {
    inputLocked = true;
    // Leaves 0.3 seconds of clock, from 1.7 to 2.0 in normal mode, in which the wrong colour can
    // be seen. That time still counts as in time, so the lock above must keep further taps from
    // winning.
    elapsed = static_cast<float>(timeLimit - kMistakeShowsSeconds);
  } else if (++progress == kButtons) {
    winRound();
  }
}

void TouchTheColorGame::revealButton(int k) {
  auto& button = boardNode->child<Button>("Btn_", k);
  button.setColor(colorPalette[buttonColors[k]]);
  button.setEnabled(false);
}

}  // namespace kenvaro
