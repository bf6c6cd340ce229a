// Measures frames and screen building inside the process. Textures go to GL, but nothing is rasterised.
// "frames" is the time in frame intervals: at most 0.005 for a live frame, 1 for a warm build, 3 for a cold.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "menus/home_menu_scene.h"
#include "menus/main_menu_scene.h"
#include "reports/report_scene.h"
#include "support/player.h"
#include "support/virtual_display.h"

namespace {

thread_local long allocations = 0;

}  // namespace

// The sanitizers bring their own allocator, and no figure taken under them means anything.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  void* block = std::malloc(size);
  if (!block) throw std::bad_alloc();
  return block;
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
#endif

namespace kenvaro::test {
namespace {

using Setup = std::function<void(Stage&)>;

struct NoLog : Log {
  void write(std::string_view /*line*/) override {}
};

Device glDevice() { return {.backend = OffscreenView::Backend::GL}; }

void reportFrames(benchmark::State& state, double seconds) {
  state.counters["frames"] = seconds / static_cast<double>(state.iterations()) / kFrame;
}

double secondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The clock creeps, so that the bar moves in every frame and the round never ends.
void liveFrame(benchmark::State& state, GameId id) {
  NoLog noLog;
  Stage stage(glDevice(), "isKidsMode=true\n");
  stage.startGame(id);
  Player(stage, id).watch();
  stage.host.logOverride = &noLog;
  stage.wait(0.3);

  const std::function<void()> frames = [&] {
    for ([[maybe_unused]] auto iteration : state) stage.step(2e-5);
  };
  const long before = allocations;
  const double seconds = secondsFor(frames);
  const long made = allocations - before;
  state.counters["allocations"] = static_cast<double>(made);
  reportFrames(state, seconds);
}

// Times `build` up to its first list of quads: on a fresh engine each time, or on one that has done it
// before.
void building(benchmark::State& state, bool cold, const Setup& prepare, const Setup& build) {
  std::optional<Stage> stage;
  double total = 0;
  for ([[maybe_unused]] auto iteration : state) {
    if (cold || !stage) {
      stage.emplace(glDevice(), "GameLang=0\n");
      if (!cold) prepare(*stage), build(*stage);
    }
    prepare(*stage);
    const double seconds = secondsFor([&] { build(*stage); });
    state.SetIterationTime(seconds);
    total += seconds;
  }
  reportFrames(state, total);
}

// From a tap to the frame that shows it, counted in frames: 1 is the frame that took the tap.
void response(benchmark::State& state) {
  Stage stage(glDevice());
  stage.startGame(GameId::Simplicity);
  Player player(stage, GameId::Simplicity);
  double slowest = 0;
  for ([[maybe_unused]] auto iteration : state) {
    player.watch();
    stage.takeJournal();
    stage.queue(player.think().right.front());
    const double waited =
        stage.waitUntil([&] { return !stage.host.journal.empty() && stage.look().timeBar() > 634; });
    slowest = std::max(slowest, waited / kFrame);
    stage.wait(0.2);
  }
  state.counters["frames_to_picture_and_sound"] = slowest;
}

void registerBuilding(const std::string& name, const Setup& prepare, const Setup& build) {
  for (const bool cold : {false, true}) {
    benchmark::RegisterBenchmark(((cold ? "cold/" : "warm/") + name).c_str(), building, cold, prepare, build)
        ->UseManualTime()
        ->Iterations(cold ? 3 : 10)
        ->Unit(benchmark::kMillisecond);
  }
}

void registerScreen(const std::string& name, std::shared_ptr<Scene> (*createScene)()) {
  registerBuilding(
      "screen/" + name, [](Stage&) {}, [=](Stage& stage) { stage.show(createScene()); });
}

void registerAll() {
  benchmark::RegisterBenchmark("response", response)->Iterations(50);
  for (int i = 0; i < kGameCount; ++i) {
    const std::string name = std::string("live/") + gameInfo(i).keyStem;
    benchmark::RegisterBenchmark(name.c_str(), liveFrame, static_cast<GameId>(i))
        ->Iterations(20000)
        ->Unit(benchmark::kMicrosecond);
  }

  registerScreen("Home", HomeMenuScene::createScene);
  registerScreen("GameSelect", MainMenuScene::createScene);
  registerScreen("Report", ReportScene::createScene);
  for (int i = 0; i < kGameCount; ++i) {
    const GameInfo& game = gameInfo(i);
    registerScreen(game.keyStem, game.createScene);
    registerBuilding(
        std::string("board/") + game.keyStem, [&game](Stage& stage) { stage.show(game.createScene()); },
        [](Stage& stage) { stage.tapText("Bắt Đầu"); });
  }
}

}  // namespace
}  // namespace kenvaro::test

int main(int argc, char** argv) {
  try {
    const kenvaro::test::VirtualDisplay display;
    setenv("DISPLAY", display.name().c_str(), 1);
    const kenvaro::SdlVideo video;
    benchmark::Initialize(&argc, argv);
    kenvaro::test::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
