/*
 * Runs a game frame by frame: input posted in between waits in a queue until `frame` dispatches
 * it, advances the scenes and draws them. The constructor registers the object that `engine()`
 * returns and the destructor clears it, so `engine()` may only be called in between.
 */
#include "engine/engine.h"

#include <array>
#include <cassert>
#include <cstdarg>
#include <cstdio>

namespace kenvaro {
namespace {

Engine* current = nullptr;

}  // namespace

Engine& engine() {
  assert(current);
  return *current;
}

Engine::Engine(Host& host, const std::filesystem::path& assetRoot,
               const std::filesystem::path& settingsFolder)
    : host_(host), settings_(settingsFolder, host.log()), assets_(assetRoot, host, scenes_) {
  assert(!current);
  current = this;
}

Engine::~Engine() { current = nullptr; }

std::unique_ptr<RenderView> Engine::createView(const std::string& title) {
  return host_.createView(title, contextAttributes_);
}

void Engine::stopFrameLoop() {
  looping_ = false;
  lastFrameTime_.reset();

  // A window that is away never hears of the release of a touch, be it under way or still queued.
  scenes_.loseTouches();
  std::erase_if(input_, [](const InputEvent& event) { return std::holds_alternative<TouchEvent>(event); });
}

void Engine::frame(double now) {
  if (!looping_) return;
  // With no previous frame, dt is 0: after a stop, frames at 10.0 and 10.5 get 0 and 0.5.
  const double dt = now - lastFrameTime_.value_or(now);
  lastFrameTime_ = now;

  for (const InputEvent& event : input_) scenes_.dispatch(event);
  input_.clear();
  const bool wasChanging = scenes_.isChanging();
  scenes_.advance(dt);
  if (wasChanging && !scenes_.isChanging()) assets_.releaseStaleImages();
  scenes_.draw();
}

void Engine::log(const char* format, ...) {
  // Longer messages are cut to 255 characters, as the last byte holds the terminator.
  std::array<char, 256> line{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line.data(), line.size(), format, arguments);
  va_end(arguments);
  host_.log().write(line.data());
}

}  // namespace kenvaro
