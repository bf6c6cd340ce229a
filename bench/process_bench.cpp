// Measures the real program from outside: launch time, memory and idle CPU, beside a bare window.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "engine/files.h"
#include "games/game_list.h"
#include "support/real_game.h"

namespace kenvaro::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Color kGround{185, 200, 210};
constexpr VirtualDisplay::Point kProbe{10, 500};

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double megabytes(const Process& process, const std::string& field) {
  const std::string status = readFile("/proc/" + std::to_string(process.id()) + "/status");
  return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

double peakMegabytes(const Process& process) { return megabytes(process, "VmHWM:"); }

// Of one core, over five seconds, with all threads counted.
double cpuPercent(const Process& process) {
  clockid_t cpuClock{};
  clock_getcpuclockid(process.id(), &cpuClock);
  const auto used = [&] {
    timespec time{};
    clock_gettime(cpuClock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  };
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double before = used();
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(5));
  return 100 * (used() - before) / secondsSince(start);
}

class Bench {
 public:
  void measureLaunch() {
    constexpr int kRuns = 21;
    std::vector<double> bare;
    std::vector<double> game;
    for (int run = 0; run < kRuns; ++run) {
      bare.push_back(secondsToFirstPicture("bare_window"));
      game.push_back(secondsToFirstPicture("kenvaro"));
    }
    std::ranges::sort(bare);
    std::ranges::sort(game);
    std::printf("launch to first picture    %.0f ms, %.2f x the bare window's %.0f ms (target 1.25 x)\n",
                1000 * game[kRuns / 2], game[kRuns / 2] / bare[kRuns / 2], 1000 * bare[kRuns / 2]);
  }

  void measureBareWindow() {
    const Process bare({KENVARO_BUILD_FOLDER "/bare_window"}, display_.environment(data_.path()));
    awaitPicture(true);
    std::printf("CPU of the bare window     %.2f %%\n", cpuPercent(bare));
    bareMegabytes_ = peakMegabytes(bare);
    std::printf("peak of the bare window    %.1f MB\n", bareMegabytes_);
  }

  void measureGame() {
    RealGame game(display_, data_.path());
    const auto extraPeak = [&] { return peakMegabytes(game.process()) - bareMegabytes_; };
    game.awaitHome();
    std::printf("peak at the home menu      %+.1f MB (target +20)\n", extraPeak());
    std::printf("CPU on a still screen      %.2f %% (target 2)\n", cpuPercent(game.process()));
    const std::string window = game.windowId();
    display_.xdotool("windowunmap --sync " + window);
    std::printf("CPU when minimised         %.2f %%\n", cpuPercent(game.process()));
    display_.xdotool("windowmap --sync " + window);

    game.awaitHome();
    game.click({320, 450});
    game.awaitGameSelect();
    for (const int tour : {1, 2}) {
      for (int i = 0; i < kGameCount; ++i) {
        game.startGame(i);
        game.leaveAtGameOver();
      }
      std::printf("peak after tour %d          %+.1f MB (target +50, and no growth)\n", tour, extraPeak());
    }
  }

 private:
  void awaitPicture(bool shown) const {
    await("a picture", [&] { return (display_.colorAt(kProbe) == kGround) == shown; });
  }

  double secondsToFirstPicture(const std::string& program) const {
    awaitPicture(false);
    const auto start = Clock::now();
    const Process process({KENVARO_BUILD_FOLDER "/" + program}, display_.environment(data_.path()));
    awaitPicture(true);
    return secondsSince(start);
  }

  TempFolder data_;
  VirtualDisplay display_;
  double bareMegabytes_ = 0;
};

}  // namespace
}  // namespace kenvaro::test

int main() {
  try {
    kenvaro::test::Bench bench;
    bench.measureLaunch();
    bench.measureBareWindow();
    bench.measureGame();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
