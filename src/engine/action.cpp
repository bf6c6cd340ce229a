/*
 * Plays a list of steps on a node, one after another. The factory functions describe the steps,
 * and Action::advance moves a clock through them, blending a property from its value at the start
 * of the step to the target. A waiting or calling step has no property, so it leaves the node as
 * it is.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace kenvaro {
namespace {

using Property = Step::Property;

// Runs from 0 to 1 but dips below 0 first: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about
// -0.088.
float backIn(float t) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::BackIn: return backIn(t);
    // The same curve turned round, so at t = 0.5 it gives about 1.088 and comes back to 1.
    case Ease::BackOut: return 1 - backIn(1 - t);
    case Ease::Linear: break;
  }
  return t;
}

Step::Value read(const Node& node, Property property) {
  switch (property) {
    case Property::Scale: return {node.scale().x, node.scale().y};
    case Property::Position: return {node.position().x, node.position().y};
    case Property::Rotation: return {node.rotation().x, node.rotation().y, node.rotation().z};
    case Property::Opacity: return {static_cast<float>(node.color().a)};
    case Property::None: break;
  }
  return {};
}

// Shows the node `share` of the way from `from` to the step's target.
void blend(Node& node, const Step& step, const Step::Value& from, float share) {
  // The back eases give shares below 0 or above 1, and std::lerp then goes past the ends as they
  // need.
  const auto at = [&](int i) { return std::lerp(from[i], step.target[i], share); };
  switch (step.property) {
    case Property::Scale: node.passThroughScale({at(0), at(1)}, {step.target[0], step.target[1]}); break;
    case Property::Position: node.setPosition({at(0), at(1)}); break;
    case Property::Rotation: node.setRotation(Angles{at(0), at(1), at(2)}); break;
    // fadeIn keeps the linear ease, so the value stays within 0 to 255 and fits the byte.
    case Property::Opacity: node.setOpacity(static_cast<std::uint8_t>(std::lround(at(0)))); break;
    case Property::None: break;
  }
}

}  // namespace

Step delay(float seconds) { return {.seconds = seconds}; }

Step call(std::function<void()> callback) { return {.callback = std::move(callback)}; }

Step scaleTo(float seconds, Vec2 scale, Ease ease) {
  return {seconds, Property::Scale, {scale.x, scale.y}, ease};
}

Step scaleTo(float seconds, float scale, Ease ease) { return scaleTo(seconds, {scale, scale}, ease); }

Step moveTo(float seconds, Vec2 position) { return {seconds, Property::Position, {position.x, position.y}}; }

Step rotateTo(float seconds, Angles rotation) {
  return {seconds, Property::Rotation, {rotation.x, rotation.y, rotation.z}};
}

Step fadeIn(float seconds) { return {seconds, Property::Opacity, {255}}; }

void Action::advance(Node& node, double dt) {
  clock_ += dt;
  while (!isDone()) {
    const Step& step = steps_[current_];
    // Read when the step begins, not when the action is built, so that it starts from where the
    // step before left the node.
    if (!from_) from_ = read(node, step.property);
    if (clock_ < step.seconds) {
      blend(node, step, *from_, eased(step.ease, static_cast<float>(clock_ / step.seconds)));
      return;
    }
    // A share of 1 lands exactly on the target. It also spares steps of 0 seconds, such as a call,
    // the division above.
    blend(node, step, *from_, 1);
    // With 0.25 s on the clock, a step of 0.2 s leaves 0.05 s for the next one in the same call.
    clock_ -= step.seconds;
    from_.reset();
    ++current_;
    // The action has already moved on when this runs. A stop() from inside only changes the index
    // and keeps the steps, so the running callback stays alive and the loop then ends.
    if (step.callback) step.callback();
  }
}

}  // namespace kenvaro
