#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/render_view.h"

namespace kenvaro {

// What a node needs in order to add its picture to a frame.
struct DrawContext {
  std::vector<Quad>& quads;
  Transform toPixels;
  float pixelsPerUnit;  // of the node's own units, once any scaling animation is at rest

  // Where the corners of an area of the node fall on the screen.
  std::array<Vec2, 4> cornersOf(const Rect& area) const;
};

// An element of the scene tree. A parent owns its children, and a child's position is measured from its
// parent's. Nodes are always made with `std::make_shared`.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr std::string_view kKind = "node";

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // Children are drawn over their parent, by rising z, and in the order added where z is equal.
  template <class T>
  T& add(std::shared_ptr<T> node, int z = 0) {
    T& added = *node;
    adopt(std::move(node), z);
    return added;
  }

  // Stops the actions of the node and its descendants, and frees them unless someone else holds them.
  void removeFromParent();

  std::span<const std::shared_ptr<Node>> children() const { return children_; }

  // The direct child of that name. One that is missing or of another kind is a `FatalError`.
  template <class T = Node>
  T& child(std::string_view name) const {
    auto* found = dynamic_cast<T*>(findByName(name));
    if (!found) throwNoSuchChild(name, T::kKind);
    return *found;
  }

  // child("Btn_", 3) is child("Btn_3").
  template <class T = Node>
  T& child(std::string_view prefix, int index) const {
    return child<T>(std::string(prefix) + std::to_string(index));
  }

  // The direct child with that tag, or null.
  Node* findByTag(int tag) const;

  void setName(std::string name) { name_ = std::move(name); }
  void setTag(int tag) { tag_ = tag; }

  // The scene file that the node came from, for error messages.
  void setSource(std::string file) { source_ = std::move(file); }

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }

  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { passThroughScale(scale, scale); }
  void setScale(float scale) { setScale({scale, scale}); }
  void setScaleX(float scaleX) { setScale({scaleX, scale_.y}); }

  // For animation: takes `scale` on the way to `goal`, which is the scale that text is rasterised for.
  void passThroughScale(Vec2 scale, Vec2 goal);

  Angles rotation() const { return rotation_; }
  void setRotation(Angles rotation) { rotation_ = rotation; }
  void setRotation(float clockwiseDegrees) { rotation_ = {.z = clockwiseDegrees}; }

  // The colour multiplies the node's own picture, not its children's. Its alpha is the node's opacity.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  void setOpacity(std::uint8_t opacity) { color_.a = opacity; }

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  // In a scene, with neither itself nor any ancestor hidden.
  bool isShown() const;

  // What the node's own picture covers: in its own units, and in its parent's.
  virtual Rect bounds() const { return {}; }
  Rect boundingBox() const { return toParent().apply(bounds()); }

  Transform toParent() const { return {position_, scale_, rotation_}; }
  Transform toScene() const;

  // Starts a sequence of steps, beside whatever already runs on the node.
  void run(std::vector<Step> steps);
  void stopActions();

  // An action that is due this frame, with the node kept alive for it.
  struct DueAction {
    std::shared_ptr<Node> node;
    std::shared_ptr<Action> action;
  };

  // Appends the unfinished actions of this subtree.
  void collectActions(std::vector<DueAction>& due);

  // Appends the quads of this subtree.
  void flatten(const DrawContext& parent);

 protected:
  virtual void draw(const DrawContext& /*context*/) {}

 private:
  void adopt(std::shared_ptr<Node> node, int z);
  void stopSubtree();
  Node* findByName(std::string_view name) const;
  [[noreturn]] void throwNoSuchChild(std::string_view name, std::string_view kind) const;

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::shared_ptr<Action>> actions_;
  std::string name_;
  std::string source_;
  int tag_ = -1;
  int z_ = 0;
  Vec2 position_;
  Vec2 scale_{1, 1};
  float restingScale_ = 1;
  Angles rotation_;
  Color color_ = kWhite;
  bool visible_ = true;
};

// The root of a tree that the scene manager can run.
class Scene final : public Node {};

}  // namespace kenvaro
