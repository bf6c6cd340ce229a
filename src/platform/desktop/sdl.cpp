#include "platform/desktop/sdl.h"

#include <fcntl.h>
#include <unistd.h>

#include <string_view>

#include "engine/error.h"

namespace kenvaro {
namespace {

// With no display, SDL falls back on a driver that draws nowhere and reports success.
bool isUnseen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool askedFor = wanted && driver == wanted;
  return !askedFor && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

}  // namespace

MutedStderr::MutedStderr() : saved_(dup(STDERR_FILENO)) {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

MutedStderr::~MutedStderr() {
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

SdlVideo::SdlVideo() {
  // Mouse and fingers both become touches, so neither may be echoed as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const MutedStderr muted;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || isUnseen()) {
    SDL_Quit();
    throw FatalError("no display to open a window on");
  }
  SDL_StopTextInput();  // or an input method could keep Backspace and Escape for itself
}

}  // namespace kenvaro
