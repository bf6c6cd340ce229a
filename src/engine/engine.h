#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/scene_manager.h"
#include "engine/settings_store.h"

namespace kenvaro {

// The hooks through which a host runs a game. The first two are called once, in this order.
class Application {
 public:
  virtual ~Application() = default;

  virtual void onContextAttributes() = 0;
  virtual bool onLaunch() = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
};

// Ties the engine's parts to a host. The host owns it, there is one at a time, and `engine()` finds it.
class Engine {
 public:
  Engine(Host& host, const std::filesystem::path& assetRoot, const std::filesystem::path& settingsFolder);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  Host& host() { return host_; }
  SettingsStore& settings() { return settings_; }
  SceneManager& scenes() { return scenes_; }
  Assets& assets() { return assets_; }

  Application& application() { return *application_; }
  void setApplication(std::unique_ptr<Application> application) { application_ = std::move(application); }

  void setContextAttributes(const ContextAttributes& attributes) { contextAttributes_ = attributes; }
  std::unique_ptr<RenderView> createView(const std::string& title);

  // Seconds between frames, for the host to pace its loop by.
  float frameInterval() const { return frameInterval_; }
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }

  // While the frame loop is stopped `frame` does nothing, and that time never reaches the game.
  void stopFrameLoop();
  void startFrameLoop() { looping_ = true; }
  bool isLooping() const { return looping_; }

  // Queues input for the next frame.
  void post(const InputEvent& event) { input_.push_back(event); }

  // Input, actions, updates, drawing. `now` is in seconds, on any clock that never goes back.
  void frame(double now);

  // Writes one line, formatted as by printf.
  [[gnu::format(printf, 2, 3)]] void log(const char* format, ...);

 private:
  Host& host_;
  SettingsStore settings_;
  SceneManager scenes_;
  Assets assets_;  // after `scenes_`, whose view must outlive the textures
  std::unique_ptr<Application> application_;
  ContextAttributes contextAttributes_;
  float frameInterval_ = 0;
  bool looping_ = true;
  std::optional<double> lastFrameTime_;
  std::vector<InputEvent> input_;
};

Engine& engine();

}  // namespace kenvaro
