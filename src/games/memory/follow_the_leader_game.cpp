/*
 * Plays both leader games with one routine; they differ in traits, scene file and recall
 * direction. Each chosen cell gets a touch order for SequenceGame to check and a place in the
 * show, and the last place starts the clock.
 */
#include "games/memory/follow_the_leader_game.h"

#include <vector>

namespace kenvaro {
namespace {

constexpr GameTraits kFollowTraits{
    .id = GameId::FollowTheLeader,
    .title = {"Ghi Nhớ Thứ Tự", "Follow the Leader"},
    .introFile = "FollowTheLeaderIntro.csb",
    .help = {"Click Vào Các Hình Tròn Theo Thứ Tự Xuất Hiện Của Chúng",
             "Touch The Blocks In The Order They Appeared"},
    .timeLimit = 1.3f,
};

constexpr GameTraits kUnfollowTraits{
    .id = GameId::UnfollowTheLeader,
    .title = {"Ghi Nhớ Thứ Tự Ngược", "Unfollow the Leader"},
    .introFile = "UnfollowTheLeaderIntro.csb",
    .help = {"Click Vào Các Hình Tròn Ngược Thứ Tự Xuất Hiện Của Chúng",
             "Touch The Blocks In The Opposite Order That They Appeared"},
    .timeLimit = 1.5f,
};

constexpr double kStaggerSeconds = 0.2;
constexpr float kFadeInSeconds = 0.2f;

}  // namespace

FollowTheLeaderGame::FollowTheLeaderGame()
    : LeaderGame(kFollowTraits, "FollowTheLeader.csb", Recall::AsShown) {}

UnfollowTheLeader::UnfollowTheLeader()
    : LeaderGame(kUnfollowTraits, "UnfollowTheLeader.csb", Recall::Reversed) {}

void LeaderGame::buildBoard() { boardNode = &addBoard(boardFile); }

void LeaderGame::createNewExpression() {
  // The stopping has to come before dealCells, which overwrites the list of the old cells. A
  // leftover callback would start the new round's clock too early.
  beginRound();
  // Touches count during the show, so a quick player can finish a round before its show has.
  for (const int cell : chosenCells) cellButton(cell).stopActions();
  dealCells();

  for (int order = 0; order < kLength; ++order) {
    // In the reversed game order 0 gets place 3: it starts to fade in last, after 0.6 seconds, and
    // must be touched first.
    const int place = recall == Recall::AsShown ? order : kLength - 1 - order;
    std::vector show{delay(static_cast<float>(place * kStaggerSeconds)), fadeIn(kFadeInSeconds)};
    if (place == kLength - 1) show.push_back(call([this] { onShowFinished(); }));

    Button& block = cellButton(chosenCells[order]);
    // Only the opacity hides a waiting block, so it can be touched before it is seen.
    block.setOpacity(0);
    block.run(std::move(show));
    setOrder(chosenCells[order], order);
  }
}

}  // namespace kenvaro
