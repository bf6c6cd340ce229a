#pragma once

#include "engine/geometry.h"

namespace kenvaro {

// One finger, or the left mouse button, in scene coordinates.
struct Touch {
  Vec2 location;
  Vec2 delta;  // since the finger's previous event
};

// What a node implements to be offered touches.
class TouchTaker {
 public:
  enum class Claim {
    Pass,     // not interested
    Share,    // follows the touch, and lets those behind it have it too
    Swallow,  // follows the touch alone
  };

  virtual ~TouchTaker() = default;

  virtual Claim offerTouch(const Touch& touch) = 0;

  // Only for a touch that was claimed, which then either ends or is cancelled.
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  virtual void onTouchCancelled(const Touch& /*touch*/) {}

  // Or neither, when the picture is taken from under the finger. That is no answer of the player's.
  virtual void onTouchLost() {}
};

}  // namespace kenvaro
