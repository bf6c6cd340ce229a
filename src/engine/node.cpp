/*
 * Keeps the tree of nodes and walks it to place nodes in the scene, gather their actions and turn
 * the visible ones into quads. Each node's transform is multiplied onto its parent's, so children
 * follow their parent. Children stay sorted by z, so a forward walk gives the drawing order.
 */
#include "engine/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/error.h"

namespace kenvaro {

std::array<Vec2, 4> DrawContext::cornersOf(const Rect& area) const {
  std::array<Vec2, 4> corners = area.corners();
  for (Vec2& corner : corners) corner = toPixels.apply(corner);
  return corners;
}

Node::~Node() {
  // A child that someone else holds outlives its parent and must not point to it any more.
  for (const auto& node : children_) node->parent_ = nullptr;
}

void Node::adopt(std::shared_ptr<Node> node, int z) {
  assert(node->parent_ == nullptr);
  node->parent_ = this;
  node->z_ = z;
  // Looks for a strictly greater z, so equals keep their order: a new 1 among 0, 1, 2 goes just
  // before the 2.
  const auto above = std::ranges::find_if(children_, [z](const auto& other) { return other->z_ > z; });
  children_.insert(above, std::move(node));
}

void Node::removeFromParent() {
  if (!parent_) return;
  stopSubtree();
  // Keeps the node alive through the erase, which may drop the last other reference to it.
  const std::shared_ptr<Node> self = shared_from_this();
  std::erase(std::exchange(parent_, nullptr)->children_, self);
}

Node* Node::findByTag(int tag) const {
  for (const auto& node : children_) {
    if (node->tag_ == tag) return node.get();
  }
  return nullptr;
}

Node* Node::findByName(std::string_view name) const {
  for (const auto& node : children_) {
    if (node->name_ == name) return node.get();
  }
  return nullptr;
}

void Node::throwNoSuchChild(std::string_view name, std::string_view kind) const {
  const std::string problem = findByName(name) ? "is not a " + std::string(kind) : "is missing";
  throw FatalError(source_ + ": child \"" + std::string(name) + "\" " + problem);
}

void Node::passThroughScale(Vec2 scale, Vec2 goal) {
  scale_ = scale;
  const float resting = std::max(std::abs(goal.x), std::abs(goal.y));
  // A goal of zero keeps the earlier resting scale, so a node shrinking to nothing doesn't have
  // its text rasterised at size zero on the way.
  if (resting > 0) restingScale_ = resting;
}

bool Node::isShown() const {
  if (!visible_) return false;
  return parent_ ? parent_->isShown() : dynamic_cast<const Scene*>(this) != nullptr;
}

Transform Node::toScene() const { return parent_ ? parent_->toScene() * toParent() : toParent(); }

void Node::run(std::vector<Step> steps) { actions_.push_back(std::make_shared<Action>(std::move(steps))); }

void Node::stopActions() {
  for (const auto& action : actions_) action->stop();
}

void Node::stopSubtree() {
  stopActions();
  for (const auto& node : children_) node->stopSubtree();
}

void Node::collectActions(std::vector<DueAction>& due) {
  std::erase_if(actions_, [](const auto& action) { return action->isDone(); });
  for (const auto& action : actions_) due.push_back({shared_from_this(), action});
  for (const auto& node : children_) node->collectActions(due);
}

void Node::flatten(const DrawContext& parent) {
  if (!visible_) return;
  // `toPixels` carries the current scale but `pixelsPerUnit` the resting one, so a label isn't
  // rasterised again on every frame of a scaling animation.
  const DrawContext context{parent.quads, parent.toPixels * toParent(), parent.pixelsPerUnit * restingScale_};
  // Zero opacity skips only this node's own picture; its children are still drawn.
  if (color_.a > 0) draw(context);
  for (const auto& node : children_) node->flatten(context);
}

}  // namespace kenvaro
