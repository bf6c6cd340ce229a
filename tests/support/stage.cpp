/*
 * Drives the engine inside the test process, frame by frame, on a clock that moves only when a
 * step adds to it. Gestures and keys are posted as events and take effect in a later frame, and
 * what the game does is read back from the scene on screen and from the host's journal and log.
 */
#include "support/stage.h"

#include <cmath>

#include "app/game_app.h"
#include "engine/files.h"

namespace kenvaro::test {
namespace {

using Phase = TouchEvent::Phase;

// In seconds of the stepped clock, not real time: about 1800 frames at the default step.
constexpr double kLongestWait = 30;

}  // namespace

Stage::Stage(Device device, const std::string& settingsFile) : host(std::move(device)) {
  std::filesystem::create_directory_symlink(KENVARO_BUILD_FOLDER "/res", folder_.path() / "res");
  if (!settingsFile.empty()) folder_.write("data/settings.txt", settingsFile);
  relaunch();
}

void Stage::relaunch() {
  // Destroys the old engine first. Assignment alone would build the new one while the old one
  // still lived.
  engine_.reset();
  engine_ = std::make_unique<Engine>(host, folder_.path(), folder_.path() / "data");
  initApp();
  engine_->application().onContextAttributes();
  engine_->application().onLaunch();
  step();
}

std::string Stage::settingsFile() const { return readFile(folder_.path() / "data/settings.txt"); }

void Stage::step(double dt) { engine_->frame(now_ += dt); }

void Stage::wait(double seconds) {
  // Rounding keeps a division error from costing a frame: 1.2 s gives 72 frames.
  for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames) step();
}

double Stage::waitUntil(const std::function<bool()>& condition) {
  const double start = now_;
  while (!condition()) {
    if (now_ - start > kLongestWait) throw std::runtime_error("waited in vain");
    step();
  }
  return now_ - start;
}

void Stage::queue(const Gesture& gesture) {
  touch(Phase::Began, gesture.from);
  if (gesture.to != gesture.from) touch(Phase::Moved, gesture.to);
  touch(Phase::Ended, gesture.to);
}

void Stage::perform(const Gesture& gesture) {
  queue(gesture);
  step();
}

void Stage::press(int keyCode) {
  engine_->post(KeyRelease{keyCode});
  step();
}

void Stage::settle() {
  waitUntil([&] { return !engine_->scenes().isChanging(); });
}

void Stage::show(std::shared_ptr<Scene> scene) {
  settle();
  engine_->scenes().replaceScene(std::move(scene));
  // This frame adds no time. It runs before the clearing, so whatever it records is dropped too.
  step(0);
  takeJournal();
  takeLog();
}

void Stage::startGame(GameId id, std::deque<std::uint32_t> script) {
  show(gameInfo(id).createScene());
  // Set only now, so that draws made while the scene is built and first shown don't use up the
  // script.
  host.script = std::move(script);
  queue({look().buttons().back().at});
  step(0);
  takeJournal();
}

bool Stage::isGameOver() const { return !look().images("Kit/grid").empty(); }

}  // namespace kenvaro::test
