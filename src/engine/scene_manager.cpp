/*
 * Carries a scene through the phases of a frame and hands its picture to the view. A requested
 * scene waits in `incoming_` while `advance` runs the fade clock, and takes over when the time is
 * up. The player already sees it from the middle of the fade, when the veil is darkest.
 */
#include "engine/scene_manager.h"

#include <algorithm>
#include <cmath>

namespace kenvaro {

void SceneManager::replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds) {
  if (incoming_) return;
  incoming_ = std::move(scene);
  fadeSeconds_ = fadeSeconds;
  fadeClock_ = 0;
}

Scene* SceneManager::sceneOnScreen() const { return isPastMidFade() ? incoming_.get() : running_.get(); }

// A scene's layers are its direct children.
template <class Visit>
void SceneManager::forEachLayer(Visit visit) {
  layers_.assign(running_->children().begin(), running_->children().end());
  for (const auto& node : layers_) {
    auto* layer = dynamic_cast<Layer*>(node.get());
    if (layer && layer->isShown()) visit(*layer);
  }
  layers_.clear();
}

void SceneManager::dispatch(const InputEvent& event) {
  // In the second half of a fade the running scene is no longer on screen, so it gets no input.
  if (!running_ || isPastMidFade()) return;
  if (const auto* touch = std::get_if<TouchEvent>(&event)) {
    touches_.route(*touch, *running_);
    return;
  }
  forEachLayer([&](Layer& layer) {
    if (layer.wantsKeys()) layer.onKeyReleased(std::get<KeyRelease>(event).keyCode);
  });
}

void SceneManager::advance(double dt) {
  if (running_) {
    running_->collectActions(dueActions_);
    for (const auto& [node, action] : dueActions_) action->advance(*node, dt);
    dueActions_.clear();

    forEachLayer([&](Layer& layer) {
      if (layer.wantsUpdates()) layer.update(static_cast<float>(dt));
    });
  }
  if (incoming_) advanceChange(dt);
}

void SceneManager::advanceChange(double dt) {
  fadeClock_ += dt;
  if (fadeClock_ < fadeSeconds_) return;
  // Done while `running_` still holds the old scene, which the next line may destroy.
  loseTouches();
  running_ = std::move(incoming_);
}

void SceneManager::draw() {
  Scene* scene = sceneOnScreen();
  if (!scene) return;

  const float pixelsPerUnit = view_->pixelsPerUnit();
  const Transform toPixels(view_->visibleArea().origin * -pixelsPerUnit, {pixelsPerUnit, pixelsPerUnit});
  scene->flatten({quads_, toPixels, pixelsPerUnit});
  if (incoming_) drawVeil();

  // An unchanged picture isn't presented again. The swap below keeps the buffers of both lists in
  // use.
  if (invalid_ || quads_ != presented_) {
    view_->present(quads_);
    std::swap(quads_, presented_);
    invalid_ = false;
  }
  quads_.clear();
}

void SceneManager::drawVeil() {
  // Rises from 0 to 1 at mid-fade and falls again. In a fade of 2 seconds, 0.5 seconds give a
  // darkness of 0.5 and an alpha of 128.
  const double darkness = 1 - std::abs(2 * fadeClock_ / fadeSeconds_ - 1);
  const auto alpha = static_cast<std::uint8_t>(std::ceil(255 * darkness));
  const Size units = view_->visibleArea().size;
  const Rect screen{{}, {units.width * view_->pixelsPerUnit(), units.height * view_->pixelsPerUnit()}};
  quads_.push_back({screen.corners(), nullptr, {}, 1, Color{.a = alpha}});
}

}  // namespace kenvaro
