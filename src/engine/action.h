#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/geometry.h"

namespace kenvaro {

class Node;

// BackIn winds up before it leaves; BackOut overshoots before it settles.
enum class Ease { Linear, BackIn, BackOut };

// One step of an action: it takes a property of the node to a target, waits, or calls back.
struct Step {
  enum class Property { None, Scale, Position, Rotation, Opacity };
  using Value = std::array<float, 3>;

  float seconds = 0;
  Property property = Property::None;
  Value target{};
  Ease ease = Ease::Linear;
  std::function<void()> callback{};
};

Step delay(float seconds);
Step call(std::function<void()> callback);
Step scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
Step scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Step moveTo(float seconds, Vec2 position);
Step rotateTo(float seconds, Angles rotation);
Step fadeIn(float seconds);

// A sequence of steps under way on a node; `Node::run` starts one.
class Action {
 public:
  explicit Action(std::vector<Step> steps) : steps_(std::move(steps)) {}

  // Time left over at the end of one step goes to the next.
  void advance(Node& node, double dt);

  // Safe from within one of the action's own callbacks.
  void stop() { current_ = steps_.size(); }
  bool isDone() const { return current_ >= steps_.size(); }

 private:
  std::vector<Step> steps_;
  std::size_t current_ = 0;
  double clock_ = 0;                 // seconds into the current step
  std::optional<Step::Value> from_;  // the property's value when the current step began
};

}  // namespace kenvaro
