#pragma once

#include <optional>

#include "engine/input.h"
#include "platform/desktop/window_view.h"

namespace kenvaro {

// What an SDL event means to the game as a touch or a key release, if anything.
std::optional<InputEvent> toInputEvent(const SDL_Event& event, const WindowView& window);

}  // namespace kenvaro
