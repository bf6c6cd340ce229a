/*
 * Holds one constant row per game and hands it out by number. A row joins what different parts of
 * the app need: the scene factory, the event name, the stem of the stored score keys, the menu
 * tile, and the report's node and label. Rows are found by position alone, so the table must keep
 * the order of GameId; a misplaced row still compiles, but opens another game and mixes up scores.
 * A row's strings can't be derived from one another: the first game has the key stem Operation but
 * the report row Operations, and FlickMaster is SwipeMaster in the report.
 */
#include "games/game_list.h"

#include <array>

#include "games/memory/concentration_game.h"
#include "games/memory/follow_the_leader_game.h"
#include "games/memory/speed_match_game.h"
#include "games/memory/spinning_block_game.h"
#include "games/memory/touch_the_color_game.h"
#include "games/number/addition_game.h"
#include "games/number/higher_lower_game.h"
#include "games/number/one_two_three_game.h"
#include "games/number/operation_game.h"
#include "games/number/simplicity_game.h"
#include "games/number/touch_number_game.h"
#include "games/perception/color_deception_game.h"
#include "games/perception/flick_master_game.h"
#include "games/perception/matching_game.h"
#include "games/perception/missing_pieces_game.h"
#include "games/perception/reflection_game.h"
#include "games/perception/weathercast_game.h"

namespace kenvaro {
namespace {

// clang-format off
constexpr std::array<GameInfo, kGameCount> kGames{{
    {OperationGame::createScene, "OperationGame", "Operation", "btn_operation",
     "Operations", {"Phép Toán", "Operations"}},
    {FlickMasterGame::createScene, "FlickMasterGame", "FlickMaster", "btn_flickmaster",
     "SwipeMaster", {"Hướng Mũi Tên", "Swipe Master"}},
    {SimplicityGame::createScene, "SimplicityGame", "Simplicity", "btn_simplicity",
     "Simplicity", {"Tính Toán Nhanh", "Simplicity"}},
    {OneTwoThreeGame::createScene, "OneTwoThreeGame", "OneTwoThree", "btn_onetwothree",
     "OneTwoThree", {"Oẳn Tù Tì", "One Two Three"}},
    {HigherLowerGame::createScene, "HigherLowerGame", "HigherLower", "btn_higherlower",
     "HigherLower", {"Lớn Hơn Nhỏ Hơn", "High or Low"}},
    {TouchNumberGame::createScene, "TouchNumberGame", "TouchNumber", "btn_touchnumber",
     "TouchNumber", {"Đánh Số", "Touch Number"}},
    {FollowTheLeaderGame::createScene, "FollowTheLeaderGame", "FollowTheLeader", "btn_followtheLeader",
     "FollowTheLeader", {"Ghi Nhớ Thứ Tự", "Follow the Leader"}},
    {AdditionGame::createScene, "AdditionGame", "Addition", "btn_addition",
     "Addition", {"Phép Cộng", "Addition"}},
    {MatchingGame::createScene, "MatchingGame", "Matching", "btn_matching",
     "Matching", {"Hình Giống Nhau", "Matching"}},
    {ColorDeceptionGame::createScene, "ColorDeceptionGame", "ColorDeception", "btn_colordeception",
     "ColorDeception", {"Sắc Màu Sai Trái", "Color of Deception"}},
    {ConcentrationGame::createScene, "ConcentrationGame", "Concentration", "btn_concentration",
     "Concentration", {"Lật Hình", "Concentration"}},
    {ReflectionGame::createScene, "ReflectionGame", "Reflection", "btn_reflection",
     "Reflection", {"Phản Chiếu", "Reflection"}},
    {UnfollowTheLeader::createScene, "UnfollowTheLeader", "UnfollowTheLeader", "btn_unfollowtheLeader",
     "UnfollowTheLeader", {"Ghi Nhớ Thứ Tự Ngược", "Unfollow the Leader"}},
    {TouchTheColorGame::createScene, "TouchTheColorGame", "TouchTheColor", "btn_touchcolor",
     "TouchTheColor", {"Nhớ Màu", "Touch the Color"}},
    {WeathercastGame::createScene, "WeathercastGame", "Weathercast", "btn_weathercast",
     "Weathercast", {"Thời Tiết", "Weathercast"}},
    {SpinningBlockGame::createScene, "SpinningBlockGame", "SpinningBlock", "btn_spinningblock",
     "SpinningBlock", {"Khối Quay", "Spinning Block"}},
    {MissingPiecesGame::createScene, "MissingPiecesGame", "MissingPieces", "btn_missingpieces",
     "MissingPieces", {"Ghép Hình", "Missing Pieces"}},
    {SpeedMatchGame::createScene, "SpeedMatchGame", "SpeedMatch", "btn_speedmatch",
     "SpeedMatch", {"Ghi Nhớ Nhanh", "Speed Match"}},
}};
// clang-format on

}  // namespace

// The bound is kGameCount, so that count, GameId and the table have to grow together. Number 14
// gives the Weathercast row, while -1 and 18 both give Operation: the reference stays inside the
// table, but a caller can't tell a bad number from the first game. One row too many fails to
// compile. One too few compiles, and leaves a last row of null pointers whose createScene can't be
// called.
const GameInfo& gameInfo(int gameIndex) {
  return kGames[gameIndex >= 0 && gameIndex < kGameCount ? gameIndex : 0];
}

}  // namespace kenvaro
