#pragma once

#include <SDL_mixer.h>

#include <map>

#include "engine/host.h"
#include "platform/desktop/sdl.h"

namespace kenvaro {

// Sound through SDL_mixer. Without an audio device it says so once and then plays nothing.
class SdlAudio final : public AudioDevice {
 public:
  explicit SdlAudio(Log& log);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  bool playEffect(const std::filesystem::path& file) override;
  bool playMusic(const std::filesystem::path& file) override;
  bool isMusicPlaying() const override { return open_ && Mix_PlayingMusic() != 0; }
  void stopMusic() override;

 private:
  struct Effect {
    Owned<Mix_Chunk, Mix_FreeChunk> decoded;
    Owned<Mix_Chunk, Mix_FreeChunk> audible;  // a view of `decoded` without the encoder's lead-in
  };

  static Effect decode(const std::filesystem::path& file);

  bool open_ = false;
  std::map<std::filesystem::path, Effect> effects_;
  std::map<std::filesystem::path, Owned<Mix_Music, Mix_FreeMusic>> music_;
};

}  // namespace kenvaro
