#pragma once

#include <memory>
#include <vector>

#include "engine/input.h"
#include "engine/layer.h"
#include "engine/render_view.h"

namespace kenvaro {

// Runs one scene at a time in the render view, and fades from one to the next.
class SceneManager {
 public:
  RenderView* view() const { return view_.get(); }
  void setView(std::unique_ptr<RenderView> view) { view_ = std::move(view); }

  // Makes `scene` the running one before the next picture, or fades to it through black. While a change is
  // under way, another is dropped.
  void replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds = 0);

  // The scene that the player sees; null before the first frame.
  Scene* sceneOnScreen() const;
  bool isChanging() const { return incoming_ != nullptr; }

  // The phases of a frame, in order.
  void dispatch(const InputEvent& event);
  void advance(double dt);
  void draw();

  void loseTouches() { touches_.loseTouches(); }

  // Makes the next `draw` present its picture even if nothing in it has changed.
  void invalidate() { invalid_ = true; }

 private:
  bool isPastMidFade() const { return incoming_ && fadeClock_ >= fadeSeconds_ / 2; }
  void advanceChange(double dt);
  void drawVeil();

  template <class Visit>
  void forEachLayer(Visit visit);

  std::unique_ptr<RenderView> view_;  // first, so that it outlives every texture
  std::shared_ptr<Scene> running_;
  std::shared_ptr<Scene> incoming_;
  double fadeSeconds_ = 0;
  double fadeClock_ = 0;
  TouchRouter touches_;

  std::vector<Quad> quads_;
  std::vector<Quad> presented_;
  bool invalid_ = true;

  // Callbacks may change the tree, so a frame works through copies. They are members to keep their capacity.
  std::vector<Node::DueAction> dueActions_;
  std::vector<std::shared_ptr<Node>> layers_;
};

}  // namespace kenvaro
