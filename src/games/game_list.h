#pragma once

#include <memory>

#include "app/screen.h"

namespace kenvaro {

// The games, in the order of the menu and the report.
enum class GameId {
  Operation,
  FlickMaster,
  Simplicity,
  OneTwoThree,
  HigherLower,
  TouchNumber,
  FollowTheLeader,
  Addition,
  Matching,
  ColorDeception,
  Concentration,
  Reflection,
  UnfollowTheLeader,
  TouchTheColor,
  Weathercast,
  SpinningBlock,
  MissingPieces,
  SpeedMatch,
};

inline constexpr int kGameCount = 18;

// What the rest of the app knows of a game.
struct GameInfo {
  std::shared_ptr<Scene> (*createScene)();
  const char* className;  // its name in analytics events
  const char* keyStem;    // of its score record; players' settings files depend on it
  const char* tile;       // the image stem of its tile on the menu
  const char* reportRow;  // its node in the report's scene file
  TextPair reportLabel;
};

// An index outside the list gives the first game.
const GameInfo& gameInfo(int gameIndex);
inline const GameInfo& gameInfo(GameId id) { return gameInfo(static_cast<int>(id)); }

}  // namespace kenvaro
