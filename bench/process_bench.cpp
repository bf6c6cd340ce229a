// Measures the real program from outside: launch time, memory and idle CPU, beside a bare window.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/files.h"
#include "games/game_list.h"
#include "support/real_game.h"

namespace kenvaro::test {
namespace {

using Clock = std::chrono::steady_clock;
using Command = std::vector<std::string>;

// These paths are fixed at build time, so the three programs are run from the build folder
// whatever the working directory is.
const Command kBareWindow{KENVARO_BUILD_FOLDER "/bare_window"};
// The text of the argument doesn't matter: the bare window only looks at whether argc is above 1.
const Command kOnePixel{KENVARO_BUILD_FOLDER "/bare_window", "texture"};
const Command kGame{KENVARO_BUILD_FOLDER "/kenvaro"};

// Must equal the clear colour of the bare window and the ground colour of the game's screens, or
// the wait for a picture never sees one.
constexpr Color kGround{185, 200, 210};
// Lies away from the corner at 0, 0, where the bare window draws its single pixel.
constexpr VirtualDisplay::Point kProbe{10, 500};

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Reads the kernel's high-water mark of resident memory, which is given in kB: a line with 51200
// yields 50. The process must still be running, because its status goes when it does.
double peakMegabytes(const Process& process) {
  const std::string field = "VmHWM:";
  const std::string status = readFile("/proc/" + std::to_string(process.id()) + "/status");
  return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

// Of one core, over five seconds, with all threads counted.
double cpuPercent(const Process& process) {
  // This clock belongs to the other process and counts from its start, so only the difference of
  // two readings is of use.
  clockid_t cpuClock{};
  clock_getcpuclockid(process.id(), &cpuClock);
  const auto used = [&] {
    timespec time{};
    clock_gettime(cpuClock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  };
  // Keeps work left over from the step before out of the first reading.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double before = used();
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(5));
  // Divides by the time that really passed, since a sleep may run long. 0.05 s of CPU over 5 s
  // gives 1 %.
  return 100 * (used() - before) / secondsSince(start);
}

// Runs the three programs on one virtual display. measureBareWindow must come before measureGame,
// which subtracts the peak stored there; until then that peak is 0.
class Bench {
 public:
  // In turns, so that all three see the same load.
  void measureLaunch() {
    // An odd count, so that after sorting, index 15 has 15 runs on either side and is the true
    // median.
    constexpr int kRuns = 31;
    const std::array commands{kBareWindow, kOnePixel, kGame};
    std::array<std::vector<double>, 3> seconds;
    for (int run = 0; run < 3 * kRuns; ++run)
      seconds[run % 3].push_back(secondsToFirstPicture(commands[run % 3]));
    for (auto& runs : seconds) std::ranges::sort(runs);
    const auto median = [&](int i) { return 1000 * seconds[i][kRuns / 2]; };
    std::printf("launch of the bare window  %.0f ms; %.0f ms with one texture\n", median(0), median(1));
    std::printf("launch to first picture    %.0f ms, %.2f x (target 1.25 x)\n", median(2),
                median(2) / median(0));
  }

  void measureBareWindow() {
    const auto peakOf = [&](const Command& command) {
      // The window of the process before may still be on the display, and its ground would pass
      // for this one's.
      awaitPicture(false);
      const Process process(command, display_.environment(data_.path()));
      awaitPicture(true);
      return peakMegabytes(process);
    };
    bareMegabytes_ = peakOf(kBareWindow);
    std::printf("peak of the bare window    %.1f MB; %+.1f MB with one texture\n", bareMegabytes_,
                peakOf(kOnePixel) - bareMegabytes_);
  }

  void measureGame() {
    RealGame game(display_, data_.path());
    // The mark never falls, so each figure covers everything since launch. Growth from the second
    // tour to the third therefore means that memory is not being reused.
    const auto extraPeak = [&] { return peakMegabytes(game.process()) - bareMegabytes_; };
    game.awaitHome();
    std::printf("peak at the home menu      %+.1f MB (target +20)\n", extraPeak());
    std::printf("CPU on a still screen      %.2f %% (target 2)\n", cpuPercent(game.process()));
    const std::string window = game.windowId();
    display_.xdotool("windowunmap --sync " + window);
    std::printf("CPU when minimised         %.2f %%\n", cpuPercent(game.process()));
    display_.xdotool("windowmap --sync " + window);

    // The window has just been mapped again, so the click waits until the menu is back.
    game.awaitHome();
    game.click({320, 470});
    game.awaitGameSelect();
    for (const int tour : {1, 2, 3}) {
      for (int i = 0; i < kGameCount; ++i) {
        game.startGame(i);
        game.leaveAtGameOver();
      }
      std::printf("peak after tour %d          %+.1f MB (target +50, and no growth)\n", tour, extraPeak());
    }
  }

 private:
  // Waits for the ground colour to appear at the probe, or with `shown` false, to be gone from it.
  void awaitPicture(bool shown) const {
    await("a picture", [&] { return (display_.colorAt(kProbe) == kGround) == shown; });
  }

  double secondsToFirstPicture(const Command& command) const {
    awaitPicture(false);
    // Started before the process is created, so that loading the program counts as launch time.
    const auto start = Clock::now();
    const Process process(command, display_.environment(data_.path()));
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
