/*
 * Builds a sum of three digits as a value and its text side by side, so that the text shown and
 * the answer can't drift apart. createNewExpression picks the right slot first, then has
 * drawChoices put the value there among three decoys. The answer is the slot number, not the
 * value, and buildBoard numbers the buttons the same way.
 */
#include "games/number/simplicity_game.h"

#include <vector>

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::Simplicity,
    .title = {"Tính Toán Nhanh", "Simplicity"},
    .introFile = "SimplicityIntro.csb",
    .help = {"Chọn Đáp Án Chính Xác Cho Biểu Thức", "Select The Correct Answer"},
    .timeLimit = 2.5f,
    .liveRule = LiveRule::WhilePanelShows,
};

constexpr int kSlots = 4;
constexpr int kDecoyReach = 7;  // how far a wrong answer may be from the right one

struct Term {
  int value;
  std::string text;
};

Term drawDigit() {
  const int digit = roll(9) + 1;
  return {digit, std::to_string(digit)};
}

Term join(const Term& left, bool plus, const Term& right) {
  return {plus ? left.value + right.value : left.value - right.value,
          left.text + (plus ? " + " : " - ") + right.text};
}

Term bracket(const Term& term) { return {term.value, "(" + term.text + ")"}; }

Term drawExpression() {
  const Term a = drawDigit();
  const Term b = drawDigit();
  const Term c = drawDigit();
  const bool firstPlus = flipCoin();
  const bool secondPlus = flipCoin();
  // Brackets change the value only in the last shape, and only after a minus: 5 - 3 - 2 is 0, but
  // 5 - (3 - 2) is 4.
  switch (roll(3)) {
    case 0: return join(join(a, firstPlus, b), secondPlus, c);
    case 1: return join(bracket(join(a, firstPlus, b)), secondPlus, c);
    default: return join(a, firstPlus, bracket(join(b, secondPlus, c)));
  }
}

// Three different wrong values near `value`, with `value` itself put in at `rightSlot`.
std::vector<int> drawChoices(int value, int rightSlot) {
  std::vector<int> choices;
  while (choices.size() < kSlots - 1) {
    // The roll gives 0 to 14, so for a value of 5 a decoy lies from -2 to 12. Repeats and the
    // value itself are drawn again.
    const int decoy = value - kDecoyReach + roll(2 * kDecoyReach + 1);
    if (decoy != value && std::ranges::count(choices, decoy) == 0) choices.push_back(decoy);
  }
  // Slot 3 inserts at the end, which is valid because three decoys are already in.
  choices.insert(choices.begin() + rightSlot, value);
  return choices;
}

}  // namespace

SimplicityGame::SimplicityGame() : QuizGame(kTraits) {}

void SimplicityGame::buildBoard() {
  expressionText = &addKeysAndQuestion("Simplicity.csb", "SimplicityExp.csb").child<Label>("MainText");
  for (int slot = 0; slot < kSlots; ++slot) addAnswer(boardNode->child<Button>("Btn_", slot), slot);
}

void SimplicityGame::createNewExpression() {
  beginRound();
  correctAnswer = roll(kSlots);
  const Term expression = drawExpression();
  expressionText->setText(expression.text + " = ?");
  const std::vector<int> choices = drawChoices(expression.value, correctAnswer);
  for (int slot = 0; slot < kSlots; ++slot) boardNode->child<Label>("Text_", slot).setNumber(choices[slot]);
}

}  // namespace kenvaro
