#pragma once

#include <optional>

#include "engine/engine.h"
#include "platform/desktop/desktop_activity.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/window_view.h"

namespace kenvaro {

// Runs an application on a desktop: a window, the mouse and keyboard, the sound card, and a log on stderr.
class DesktopHost final : public Host, private Log {
 public:
  DesktopHost();

  // Launches the engine's application and runs its frames until the player leaves.
  void run(Engine& engine);

  std::unique_ptr<RenderView> createView(const std::string& title,
                                         const ContextAttributes& attributes) override;
  AudioDevice& audio() override;
  JavaBridge& java() override { return activity_; }
  Log& log() override { return *this; }
  void systemLog(std::string_view tag, std::string_view text) override;
  std::uint32_t random() override;
  std::string languageCode() const override;

 private:
  void write(std::string_view line) override;
  void handle(const SDL_Event& event, Engine& engine);
  void handleWindowEvent(const SDL_WindowEvent& event, Engine& engine);

  SdlVideo video_;
  std::optional<SdlAudio> audio_;
  DesktopActivity activity_;
  WindowView* window_ = nullptr;  // the engine owns it
  bool closed_ = false;
};

}  // namespace kenvaro
