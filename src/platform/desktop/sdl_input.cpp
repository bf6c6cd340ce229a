/*
 * Turns SDL events, one at a time and with no state kept between them, into touches and key
 * releases for the game. Mouse and finger events are filtered first, and then the `WindowView`
 * converts their position to a scene location. What the game has no use for comes back as
 * `nullopt`.
 */
#include "platform/desktop/sdl_input.h"

#include <limits>

#include "engine/layer.h"

namespace kenvaro {
namespace {

using Phase = TouchEvent::Phase;

// One id for the whole of a mouse drag, at the far end of the range to stay apart from finger ids.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

// Keeps the other keys' codes clear of those that have a meaning.
constexpr int kOtherKeys = 1000;

int keyCode(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return kKeyEscape;
    case SDLK_BACKSPACE: return kKeyBackspace;
    case SDLK_HOME: return kKeyHome;
    // The A key, scancode 4, becomes 1004.
    default: return kOtherKeys + key.scancode;
  }
}

}  // namespace

std::optional<InputEvent> toInputEvent(const SDL_Event& event, const WindowView& window) {
  const auto click = [&](Phase phase) -> std::optional<InputEvent> {
    if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
    return TouchEvent{phase, kMouseFinger, window.locatePoint(event.button.x, event.button.y)};
  };
  const auto finger = [&](Phase phase) -> std::optional<InputEvent> {
    // Fingers on a touch pad move the mouse; they are not on the picture.
    if (event.tfinger.windowID == 0) return std::nullopt;
    // SDL gives a finger's position as fractions of the window, but the mouse's in window
    // coordinates.
    return TouchEvent{phase, event.tfinger.fingerId, window.locateFraction(event.tfinger.x, event.tfinger.y)};
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return click(Phase::Began);
    case SDL_MOUSEBUTTONUP: return click(Phase::Ended);
    case SDL_MOUSEMOTION:
      // A mouse moved without its left button held touches nothing.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
      return TouchEvent{Phase::Moved, kMouseFinger, window.locatePoint(event.motion.x, event.motion.y)};
    case SDL_FINGERDOWN: return finger(Phase::Began);
    case SDL_FINGERMOTION: return finger(Phase::Moved);
    case SDL_FINGERUP: return finger(Phase::Ended);
    case SDL_KEYUP: return KeyRelease{keyCode(event.key.keysym)};
    default: return std::nullopt;
  }
}

}  // namespace kenvaro
