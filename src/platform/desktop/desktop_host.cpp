#include "platform/desktop/desktop_host.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/error.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/sdl_input.h"

namespace kenvaro {
namespace {

using Seconds = std::chrono::duration<double>;

// A longer gap means that the process was stopped or starved, which must not cost the player a round.
constexpr double kLongestFrame = 0.25;

// Blocks this large get memory of their own, so that freed images leave no holes in the heap.
constexpr int kLargeBlockBytes = 128 * 1024;

double now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

DesktopHost::DesktopHost() : activity_(*this, KENVARO_STORE_ADDRESS) {}

void DesktopHost::run(Engine& engine) {
  engine.application().onContextAttributes();
  if (!engine.application().onLaunch()) throw FatalError("the game could not be launched");

  // What the first picture can do without is done behind the splash.
  double gameTime = 0;
  engine.frame(gameTime);
  audio();
  window_->setIcon(programFolder() / "res/icon.png");
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);

  double lastFrame = now();
  double nextFrame = lastFrame;
  while (!closed_ && !activity_.hasQuit()) {
    SDL_Event event;
    if (!engine.isLooping() && SDL_WaitEvent(&event)) handle(event, engine);
    while (SDL_PollEvent(&event)) handle(event, engine);

    const double start = now();
    gameTime += std::min(start - std::exchange(lastFrame, start), kLongestFrame);
    engine.frame(gameTime);

    // Vertical sync can't be the pace: it may be off, and a still screen presents nothing.
    nextFrame = std::max(nextFrame + engine.frameInterval(), now());
    std::this_thread::sleep_for(Seconds(nextFrame - now()));
  }
}

void DesktopHost::handle(const SDL_Event& event, Engine& engine) {
  if (event.type == SDL_QUIT) {
    closed_ = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    handleWindowEvent(event.window, engine);
  } else if (const std::optional<InputEvent> input = toInputEvent(event, *window_)) {
    engine.post(*input);
  }
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      if (engine.isLooping()) engine.application().onBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:  // how a window comes back that was maximised before
    case SDL_WINDOWEVENT_SHOWN:
      if (!engine.isLooping()) engine.application().onForeground();
      [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      window_->fit();
      engine.scenes().invalidate();
      break;
    default: break;
  }
}

std::unique_ptr<RenderView> DesktopHost::createView(const std::string& title,
                                                    const ContextAttributes& attributes) {
  auto window = std::make_unique<WindowView>(title, attributes, log());
  window_ = window.get();
  return window;
}

AudioDevice& DesktopHost::audio() { return audio_ ? *audio_ : audio_.emplace(log()); }

void DesktopHost::write(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void DesktopHost::systemLog(std::string_view tag, std::string_view text) {
  write("D/" + std::string(tag) + ": " + std::string(text));
}

std::uint32_t DesktopHost::random() { return arc4random(); }

std::string DesktopHost::languageCode() const { return userLanguage(); }

}  // namespace kenvaro
