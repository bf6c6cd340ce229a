#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "engine/node.h"
#include "engine/touch.h"

namespace kenvaro {

struct TouchEvent {
  enum class Phase { Began, Moved, Ended, Cancelled };

  Phase phase;
  std::int64_t finger;  // the same from a touch's beginning to its end
  Vec2 location;        // in scene coordinates
};

struct KeyRelease {
  int keyCode;
};

using InputEvent = std::variant<TouchEvent, KeyRelease>;

// Offers each new touch to a scene's takers, front to back, and keeps those who claim it informed.
class TouchRouter {
 public:
  void route(const TouchEvent& event, Scene& scene);

  // Drops the touches under way, whose releases will not come or no longer matter.
  void loseTouches();

 private:
  struct Finger {
    Vec2 location;
    std::vector<std::weak_ptr<TouchTaker>> followers;
  };

  void begin(const TouchEvent& event, Scene& scene);
  void follow(const TouchEvent& event);

  std::map<std::int64_t, Finger> fingers_;
};

}  // namespace kenvaro
