#include "games/perception/flick_master_game.h"

#include <cmath>
#include <optional>

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::FlickMaster,
    .title = {"Hướng Mũi Tên", "Swipe Master"},
    .introFile = "FlickMasterIntro.csb",
    .help = {"Tím: Vuốt Theo Hướng Mũi tên     \nCam: Vuốt Ngược Hướng Mũi Tên",
             "Purple: Follow The Arrow\nRed: Unfollow The Arrow  "},
    .timeLimit = 1.3f,
    .liveRule = LiveRule::WhilePanelShows,
    .readsTouches = true,
};

// Clockwise quarter turns of the board, whose arrow points left.
enum Direction { kLeft, kUp, kRight, kDown, kDirectionCount };

constexpr int opposite(int direction) { return (direction + 2) % kDirectionCount; }

// None for a swipe that is too short, or so diagonal that its lesser travel is two thirds of the greater.
std::optional<int> directionOf(Vec2 travel, float threshold) {
  const float across = std::abs(travel.x);
  const float along = std::abs(travel.y);
  if (across <= threshold && along <= threshold) return std::nullopt;
  if (across < 2 * along / 3) return travel.y > 0 ? kUp : kDown;
  if (along < 2 * across / 3) return travel.x < 0 ? kLeft : kRight;
  return std::nullopt;
}

}  // namespace

FlickMasterGame::FlickMasterGame() : SwipeGame(kTraits) {}

void FlickMasterGame::buildBoard() {
  boardNode = &addBoard("FlickMaster.csb");
  circleNode = &boardNode->child("circle");
}

void FlickMasterGame::createNewExpression() {
  beginRound();
  popCardIn();
  const int arrow = roll(kDirectionCount);
  boardNode->setRotation(static_cast<float>(arrow) * 90);
  const bool follow = flipCoin();
  correctAnswer = follow ? arrow : opposite(arrow);
  circleNode->setColor(follow ? colorPurple : colorOrange);
}

void FlickMasterGame::onSwipe(Vec2 travel) {
  if (const auto direction = directionOf(travel, swipeThreshold())) judgeSwipe(*direction == correctAnswer);
}

}  // namespace kenvaro
