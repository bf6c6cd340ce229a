#include "games/perception/weathercast_game.h"

#include <array>

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::Weathercast,
    .title = {"Thời Tiết", "Weathercast"},
    .introFile = "WeathercastIntro.csb",
    .help = {"Chọn Hình Giống Cả Hình Dạng Và Màu Sắc\n\nNếu Không, Chọn Hình Khác Cả Hình Dạng Và Màu Sắc",
             "Touch The Same Shape And Color Card\n\nIf None, Touch A Card Different Color And Shape"},
    .timeLimit = 1.2f,
};

constexpr std::array kShapeImages{"GUI/Icon/icon_sun_", "GUI/Icon/icon_cloud_", "GUI/Icon/icon_lightning_"};
constexpr int kVariants = 3;
constexpr int kCards = 3;

// The card that matches the icon in both shape and colour, or else in neither. The scene file's cards are
// the sun in variant 1, the cloud in variant 0 and the lightning in variant 2.
constexpr int rightCard(int variant, int shape) { return (variant - shape + 2) % kCards; }

}  // namespace

WeathercastGame::WeathercastGame() : MiniGame(kTraits) {}

void WeathercastGame::buildBoard() { boardNode = &addBoard("Weathercast.csb"); }

void WeathercastGame::createNewExpression() {
  beginRound();
  const int variant = roll(kVariants);
  const int shape = roll(kShapeImages.size());
  boardNode->child<Sprite>("item").setImage(kShapeImages[shape] + std::to_string(variant) + ".png");
  for (int card = 0; card < kCards; ++card) {
    boardNode->child<Button>("Btn_", card).onTap([=, this] { onAnswerButton(card, variant, shape); });
  }
  active = true;
}

void WeathercastGame::onAnswerButton(int card, int variant, int shape) {
  judge(card == rightCard(variant, shape));
}

}  // namespace kenvaro
