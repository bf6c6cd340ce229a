/*
 * Decides which nodes hear about each finger. A new touch is offered to the scene's visible
 * takers, and those that claim it are stored under the finger's id; later events go to that list
 * alone, wherever the finger moves. The list holds weak pointers, so a node freed in the meantime
 * is skipped.
 */
#include "engine/input.h"

namespace kenvaro {
namespace {

using Phase = TouchEvent::Phase;

// The reverse of the drawing order, which puts a layer after the widgets in it.
void collectTakers(Node& node, std::vector<std::shared_ptr<TouchTaker>>& takers) {
  if (!node.isVisible()) return;
  const auto children = node.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) collectTakers(**child, takers);
  if (auto taker = std::dynamic_pointer_cast<TouchTaker>(node.shared_from_this())) takers.push_back(taker);
}

}  // namespace

void TouchRouter::route(const TouchEvent& event, Scene& scene) {
  if (event.phase == Phase::Began) {
    begin(event, scene);
  } else {
    follow(event);
  }
}

void TouchRouter::loseTouches() {
  for (const auto& [id, finger] : fingers_) {
    for (const auto& follower : finger.followers) {
      if (const std::shared_ptr<TouchTaker> taker = follower.lock()) taker->onTouchLost();
    }
  }
  fingers_.clear();
}

void TouchRouter::begin(const TouchEvent& event, Scene& scene) {
  // A finger that comes down twice has lost its release on the way.
  if (const auto stale = fingers_.find(event.finger); stale != fingers_.end()) {
    // The stored location makes the offset zero, and `follow` forgets the old entry before the new
    // touch is offered.
    follow({Phase::Cancelled, event.finger, stale->second.location});
  }

  std::vector<std::shared_ptr<TouchTaker>> takers;
  collectTakers(scene, takers);
  Finger finger{event.location, {}};
  for (const auto& taker : takers) {
    const TouchTaker::Claim claim = taker->offerTouch({event.location, {}});
    if (claim != TouchTaker::Claim::Pass) finger.followers.push_back(taker);
    // Takers further back are not asked, but those in front that shared the touch keep following
    // it.
    if (claim == TouchTaker::Claim::Swallow) break;
  }
  fingers_[event.finger] = std::move(finger);
}

void TouchRouter::follow(const TouchEvent& event) {
  // The entry is out of the map while the callbacks run, so clearing `fingers_` from one of them
  // leaves this list intact. Only a move puts it back.
  auto entry = fingers_.extract(event.finger);
  if (entry.empty()) return;

  Finger& finger = entry.mapped();
  const Touch touch{event.location, event.location - finger.location};
  finger.location = event.location;
  for (const auto& follower : finger.followers) {
    const std::shared_ptr<TouchTaker> taker = follower.lock();
    if (!taker) continue;
    if (event.phase == Phase::Moved) taker->onTouchMoved(touch);
    if (event.phase == Phase::Ended) taker->onTouchEnded(touch);
    if (event.phase == Phase::Cancelled) taker->onTouchCancelled(touch);
  }
  if (event.phase == Phase::Moved) fingers_.insert(std::move(entry));
}

}  // namespace kenvaro
