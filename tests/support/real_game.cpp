/*
 * Plays the program from outside, by sending xdotool commands and comparing single pixels with
 * known colors. Locations in the game's units are turned into display pixels on the way. Nothing
 * reports when a screen is ready, so the await functions poll the picture or the log, and the
 * steps through menus are chained from such waits and clicks.
 */
#include "support/real_game.h"

namespace kenvaro::test {
namespace {

// No fade leaves these exactly as they are, so a screen that shows them is also ready for input.
constexpr Color kTeal{0x0B, 0x8F, 0x82};
constexpr Color kBlue{0x1F, 0x74, 0xD0};

// The display row where the game's y is 0. Rows count downwards, so y = 470 lies in row 1044 - 470
// = 574.
constexpr int kWindowBottom = 1044;

VirtualDisplay::Point onScreen(Vec2 location) {
  return {static_cast<int>(location.x), kWindowBottom - static_cast<int>(location.y)};
}

std::string moveTo(Vec2 location) {
  const auto [x, y] = onScreen(location);
  return " mousemove " + std::to_string(x) + " " + std::to_string(y);
}

// A change replaces the entry of the same name, so a test can override what the display sets.
Process::Environment changed(Process::Environment environment, const Process::Environment& changes) {
  for (const auto& [name, value] : changes) environment[name] = value;
  return environment;
}

}  // namespace

RealGame::RealGame(const VirtualDisplay& display, const std::filesystem::path& dataHome,
                   const Process::Environment& changes)
    : display_(display),
      process_({KENVARO_BUILD_FOLDER "/kenvaro"}, changed(display.environment(dataHome), changes)) {}

std::string RealGame::windowId() const {
  // Going through a number keeps only the first id printed and drops the line break. It throws if
  // the search printed no number.
  return std::to_string(std::stoul(display_.xdotool("search --name ^Kenvaro$")));
}

void RealGame::click(Vec2 location) const { display_.xdotool(moveTo(location) + " mousedown 1 mouseup 1"); }

void RealGame::drag(Vec2 from, Vec2 to) const {
  display_.xdotool(moveTo(from) + " mousedown 1" + moveTo(to) + " mouseup 1");
}

void RealGame::pressKey(const std::string& name) const { display_.xdotool("key " + name); }

bool RealGame::shows(Vec2 location, Color color) const {
  return display_.colorAt(onScreen(location)) == color;
}

void RealGame::awaitColor(const std::string& what, Vec2 location, Color color) const {
  await(what, [&] { return shows(location, color); });
}

void RealGame::awaitLog(const std::string& text) const {
  await(text, [&] { return process_.output().find(text) != std::string::npos; });
}

void RealGame::awaitHome() const {
  // All four places must match in the same poll, as another screen may share some of these colors.
  await("the home menu", [&] {
    return shows({210, 470}, kTeal) && shows({430, 470}, kTeal) && shows({130, 470}, kTeal) &&
           shows({130, 200}, kWhite);
  });
}

void RealGame::awaitGameSelect() const { awaitColor("the game-select menu", {48, 784}, kBlue); }

void RealGame::startGame(int gameIndex) const {
  // Tiles stand in rows of three. Game 7 is in column 1 of row 2, at (320, 384). Game 12 is in row
  // 4, at y = -16, and the scroll by 336 brings it to y = 320.
  const int column = gameIndex % 3;
  const int row = gameIndex / 3;
  Vec2 tile{static_cast<float>(120 + 200 * column), static_cast<float>(784 - 200 * row)};
  if (row > 3) {
    drag({20, 100}, {20, 436});  // exactly to the end of the list, so that nothing bounces
    tile.y += 336;
  }
  click(tile);
  await("an intro", [&] {
    return shows({165, 110}, kTeal) && shows({320, 229}, kWhite) && shows({420, 70}, kTeal);
  });
  click({320, 110});
}

void RealGame::leaveAtGameOver() const {
  await("the game-over panel", [&] {
    return shows({350, 202}, kTeal) && shows({100, 202}, kWhite) && shows({320, 342}, kWhite);
  });

  // Nothing shows when the keys begin to take touches. A click too many falls between two columns of tiles.
  await("the menu key", [&] {
    // Each poll clicks again until the panel's teal is gone, since an early click may have no
    // effect.
    click({220, 182});
    return !shows({350, 202}, kTeal);
  });
  awaitGameSelect();
}

}  // namespace kenvaro::test
