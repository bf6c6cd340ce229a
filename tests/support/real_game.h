#pragma once

#include <optional>
#include <string>

#include "support/virtual_display.h"

namespace kenvaro::test {

// The real program in a real window, played with the X server's mouse and keyboard. Each call waits for the
// picture that it should lead to. Locations are the game's own: units from the bottom left.
class RealGame {
 public:
  // The display must be of the default size, which the window then fills from side to side.
  RealGame(const VirtualDisplay& display, const std::filesystem::path& dataHome,
           const Process::Environment& changes = {});

  Process& process() { return process_; }
  std::string windowId() const;

  void click(Vec2 location) const;
  void drag(Vec2 from, Vec2 to) const;
  void pressKey(const std::string& name) const;

  bool shows(Vec2 location, Color color) const;
  void awaitColor(const std::string& what, Vec2 location, Color color) const;
  void awaitLog(const std::string& text) const;

  void awaitHome() const;
  void awaitGameSelect() const;

  // From the game-select menu, through the game's intro, to its first round.
  void startGame(int gameIndex) const;

  // Waits for the game-over panel and takes its way back to the menu.
  void leaveAtGameOver() const;

 private:
  const VirtualDisplay& display_;
  Process process_;
};

}  // namespace kenvaro::test
