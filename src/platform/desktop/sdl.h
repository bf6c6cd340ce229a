#pragma once

#include <SDL.h>

#include <memory>

namespace kenvaro {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

// Owns an object of a C library, and frees it with `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using OwnedWindow = Owned<SDL_Window, SDL_DestroyWindow>;

// Mutes the standard error stream for its lifetime. The system's display and sound libraries write pages to
// it while SDL looks for one that works.
class MutedStderr {
 public:
  MutedStderr();
  MutedStderr(const MutedStderr&) = delete;
  MutedStderr& operator=(const MutedStderr&) = delete;
  ~MutedStderr();

 private:
  int saved_;
};

// SDL, with a display that a person can see; without one, a `FatalError`.
class SdlVideo {
 public:
  SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo() { SDL_Quit(); }
};

}  // namespace kenvaro
