#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "games/game_list.h"
#include "support/sight.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

namespace kenvaro::test {

inline constexpr double kFrame = 1.0 / 60;

// A finger's way over the screen; a tap when it goes nowhere.
struct Gesture {
  Vec2 from;
  Vec2 to = from;
};

// The real game, launched on a fresh engine with fresh settings, under a clock that the test steps by hand.
class Stage {
 public:
  explicit Stage(Device device = {}, const std::string& settingsFile = {});

  // Quits and starts again with the same settings folder.
  void relaunch();

  // Makes a file that hides the game's own asset of that path, if it has one.
  void addAsset(const std::string& path, const std::string& contents) const { folder_.write(path, contents); }
  std::string settingsFile() const;

  void step(double dt = kFrame);
  void wait(double seconds);

  // Steps until the condition holds, and returns how long that took. Throws if it never does.
  double waitUntil(const std::function<bool()>& condition);

  // Input is queued for the next frame; `perform`, `tap` and `press` also step that frame.
  void touch(TouchEvent::Phase phase, Vec2 location, int finger = 0) {
    engine_->post(TouchEvent{phase, finger, location});
  }
  void queue(const Gesture& gesture);
  void perform(const Gesture& gesture);
  void tap(Vec2 location) { perform({location}); }
  void tapText(std::string_view text) { tap(look().text(text).at); }
  void tapImage(std::string_view part) { tap(look().image(part).at); }
  void press(int keyCode);

  Sight look() const { return Sight(*engine_->scenes().sceneOnScreen()); }
  OffscreenView& view() const { return static_cast<OffscreenView&>(*engine_->scenes().view()); }

  // What has happened since the last call.
  Lines takeJournal() { return std::exchange(host.journal, {}); }
  Lines takeLog() { return std::exchange(host.keptLog.lines, {}); }

  // Waits out a fade.
  void settle();

  // Cuts straight to a scene, with the journal and the log cleared.
  void show(std::shared_ptr<Scene> scene);

  // Opens a game and taps its start button, after which the next draws are `script`.
  void startGame(GameId id, std::deque<std::uint32_t> script = {});

  bool isGameOver() const;

  TestHost host;

 private:
  TempFolder folder_;
  std::unique_ptr<Engine> engine_;
  double now_ = 0;
};

}  // namespace kenvaro::test
