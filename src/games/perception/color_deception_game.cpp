/*
 * Draws two different words, paints one panel in its word's colour and the other in a colour that
 * its word doesn't name, and remembers which is the odd one. Words and colours are both indexes
 * into kPaints, so equal indexes mean a panel that tells the truth. createNewExpression settles
 * the indexes, paintPanel puts them on the board, and the taps wired in buildBoard are judged
 * against oddIsFirst.
 */
#include "games/perception/color_deception_game.h"

#include <array>

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::ColorDeception,
    .title = {"Sắc Màu Sai Trái", "Color of Deception"},
    .introFile = "ColorDeceptionIntro.csb",
    .help = {"Chọn Hình Có Màu Khác Với Chữ", "Choose The Color That Doesn’t Belong"},
    .timeLimit = 1.1f,
};

struct Paint {
  TextPair word;
  Color panel;
  Color ink;  // of whatever word stands on a panel of this colour
};

constexpr TextPair kBlackWord{"Đen", "Black"};
constexpr TextPair kWhiteWord{"Trắng", "White"};
constexpr Color kDarkInk{50, 50, 50};

constexpr std::array<Paint, 9> kPaints{{
    {{"Tím", "Purple"}, colorPurple, kWhite},
    {{"Cam", "Orange"}, colorOrange, kWhite},
    {{"Xanh", "Blue"}, colorBlue, kWhite},
    {{"Đỏ", "Red"}, {255, 50, 50}, kWhite},
    {kBlackWord, {0, 0, 0}, kWhite},
    {kWhiteWord, kWhite, kDarkInk},
    {{"Vàng", "Yellow"}, {255, 255, 0}, kDarkInk},
    {{"Hồng", "Pink"}, colorPink, kDarkInk},
    {{"Xám", "Gray"}, {105, 105, 105}, kWhite},
}};

constexpr int kPanels = 2;

}  // namespace

ColorDeceptionGame::ColorDeceptionGame() : MiniGame(kTraits) {}

void ColorDeceptionGame::fillIntro(Node& intro) {
  intro.child<Label>("Text_white").setText(translate(kWhiteWord));
  intro.child<Label>("Text_black").setText(translate(kBlackWord));
}

void ColorDeceptionGame::buildBoard() {
  boardNode = &addBoard("ColorDeception.csb");
  for (int i = 0; i < kPanels; ++i)
    boardNode->child<Button>("Btn_", i).onTap([this, i] { onAnswerButton(i); });
}

void ColorDeceptionGame::createNewExpression() {
  beginRound();
  const auto words = rollDistinct<kPanels>(kPaints.size());
  auto colors = words;
  oddIsFirst = flipCoin();
  const int odd = oddIsFirst ? 0 : 1;
  // The odd colour may equal the other panel's: words 0 and 3 with the second odd can give colours
  // 0 and 0, so "Red" stands on purple beside a true "Purple".
  colors[odd] = rollExcept(kPaints.size(), words[odd]);
  for (int i = 0; i < kPanels; ++i) paintPanel(i, words[i], colors[i]);
  active = true;
}

void ColorDeceptionGame::paintPanel(int panel, int word, int color) {
  boardNode->child("Btn_", panel).setColor(kPaints[color].panel);
  auto& label = boardNode->child<Label>("Text_", panel);
  // Ink taken from the word instead would put "White" in dark grey on a black panel.
  label.setColor(kPaints[color].ink);
  label.setText(translate(kPaints[word].word));
}

void ColorDeceptionGame::update(float dt) {
  // Without a live round the base update is skipped along with the log.
  if (!active) return;
  MiniGame::update(dt);
  engine().log("++++++++++++++     %f     %f", timeBar->scale().x, timeBar->position().x);
}

}  // namespace kenvaro
