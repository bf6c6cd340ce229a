#include "platform/desktop/sdl_audio.h"

namespace kenvaro {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 512;  // 12 ms
constexpr int kVoices = 16;

// The 25 ms of silence that the MP3 encoder puts before every sound.
constexpr Uint32 kLeadInFrames = 1105;
constexpr Uint32 kLeadInBytes = sizeof(Sint16) * kChannels * kLeadInFrames;

bool openDevice() {
  const MutedStderr muted;
  constexpr int kNoFormatChanges = 0;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr,
                             kNoFormatChanges) == 0;
}

}  // namespace

SdlAudio::SdlAudio(Log& log) : open_(openDevice()) {
  if (open_) {
    Mix_AllocateChannels(kVoices);
  } else {
    log.write("no audio device; playing without sound");
  }
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    effects_.clear();
    music_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::Effect SdlAudio::decode(const std::filesystem::path& file) {
  const MutedStderr muted;  // the decoder has its own remarks on a broken file
  Effect effect;
  effect.decoded.reset(Mix_LoadWAV(file.c_str()));
  if (effect.decoded && effect.decoded->alen > kLeadInBytes) {
    effect.audible.reset(
        Mix_QuickLoad_RAW(effect.decoded->abuf + kLeadInBytes, effect.decoded->alen - kLeadInBytes));
  }
  return effect;
}

bool SdlAudio::playEffect(const std::filesystem::path& file) {
  if (!open_) return true;
  Effect& effect = effects_[file];
  if (!effect.audible) effect = decode(file);
  if (!effect.audible) return false;

  // When every voice is busy, the newest sound matters more than the tail of the oldest.
  const int voice = Mix_GroupAvailable(-1) >= 0 ? -1 : Mix_GroupOldest(-1);
  Mix_PlayChannel(voice, effect.audible.get(), 0);
  return true;
}

bool SdlAudio::playMusic(const std::filesystem::path& file) {
  if (!open_) return true;
  auto& music = music_[file];
  if (!music) music.reset(Mix_LoadMUS(file.c_str()));
  constexpr int kForever = -1;
  return music && Mix_PlayMusic(music.get(), kForever) == 0;
}

void SdlAudio::stopMusic() {
  if (open_) Mix_HaltMusic();
}

}  // namespace kenvaro
