#pragma once

#include "games/frame/mini_game.h"

namespace kenvaro {

// A game whose every round is answered with one of a few numbered buttons.
class QuizGame : public MiniGame {
 protected:
  using MiniGame::MiniGame;

  // Makes `button` give the answer of that number.
  void addAnswer(Button& button, int answer) {
    button.onTap([this, answer] { onAnswerButton(answer); });
  }

  // The layout of four keys in the lower half, as `boardNode`, with a question above them, which it returns.
  Node& addKeysAndQuestion(const std::string& keysFile, const std::string& questionFile) {
    const float middle = visibleSize.height / 2;
    boardNode = &addBoard(keysFile, middle - 170 * layoutScale);
    return addBoard(questionFile, midwayToTitleBar(middle));
  }

  int correctAnswer = 0;

 private:
  void onAnswerButton(int answer) {
    engine().log("press +++++++++   %d", answer);
    judge(answer == correctAnswer);
  }
};

}  // namespace kenvaro
