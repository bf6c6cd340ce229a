/*
 * Gives six buttons distinct letters, copies one over another to make the pair, and ends the round
 * at a touch outside the pair or at the second touch within it.
 */
#include "games/perception/matching_game.h"

#include <string_view>

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::Matching,
    .title = {"Hình Giống Nhau", "Matching"},
    .introFile = "MatchingIntro.csb",
    .help = {"Chọn Hai Hình Giống Nhau", "Find The Matching Pair"},
    .timeLimit = 2.0f,
};

constexpr std::string_view kLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";

}  // namespace

MatchingGame::MatchingGame() : MiniGame(kTraits) {}

void MatchingGame::buildBoard() {
  boardNode = &addBoard("Matching.csb");
  for (int i = 0; i < kButtons; ++i) button(i).onTap([this, i] { onAnswerButton(i); });
}

void MatchingGame::createNewExpression() {
  beginRound();
  buttonSymbols = rollDistinct<kButtons>(kLetters.size());
  const auto [original, twin] = rollDistinct<2>(kButtons);
  // Six distinct symbols leave exactly one pair after this copy: 4 9 1 7 3 8 with original 2 and
  // twin 5 becomes 4 9 1 7 3 1.
  buttonSymbols[twin] = buttonSymbols[original];
  firstPick = -1;

  for (int i = 0; i < kButtons; ++i) {
    boardNode->child<Label>("Text_", i).setText({kLetters[buttonSymbols[i]]});
    button(i).setColor(kWhite);
    button(i).setEnabled(true);
  }
  active = true;
}

void MatchingGame::onAnswerButton(int i) {
  const bool isOfThePair = std::ranges::count(buttonSymbols, buttonSymbols[i]) == 2;
  if (!isOfThePair || !inTime()) {
    loseRound();
    return;
  }
  button(i).setColor(colorPurple);
  // Keeps a second tap on this button from counting as the twin.
  button(i).setEnabled(false);
  if (firstPick < 0) {
    firstPick = i;
  } else {
    winRound();
  }
}

}  // namespace kenvaro
