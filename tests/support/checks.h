/*
 * Gives the tests a common vocabulary: readable failure output for engine values, matchers for
 * positions and fatal errors, and a layer that records its input. The layer registers itself for
 * touches, keys and updates when built, so a test shows it, sends input to the stage and compares
 * the notes.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/error.h"
#include "support/stage.h"

namespace kenvaro {

inline std::ostream& operator<<(std::ostream& out, Vec2 v) { return out << '(' << v.x << ", " << v.y << ')'; }

inline std::ostream& operator<<(std::ostream& out, Color c) {
  // The channels are bytes, which a stream would print as characters without the conversion.
  return out << "rgba(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

namespace test {

using Phase = TouchEvent::Phase;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Allows a distance under 0.01, so rounding in float arithmetic doesn't fail a test.
MATCHER_P2(IsAt, x, y, "") { return std::hypot(arg.x - x, arg.y - y) < 0.01; }

inline auto failsSaying(const std::string& part) {
  return testing::ThrowsMessage<FatalError>(HasSubstr(part));
}

inline Device deviceOfSize(float width, float height) { return {.visibleArea = {{}, {width, height}}}; }

// A scene with one layer that notes the input and updates it gets, for the tests of the engine itself.
class NotingLayer final : public Layer {
 public:
  // The reference points into the scene, so it is good only as long as the scene lives.
  static NotingLayer& showOn(Stage& stage) {
    auto scene = std::make_shared<Scene>();
    NotingLayer& layer = scene->add(std::make_shared<NotingLayer>());
    stage.show(scene);
    return layer;
  }

  NotingLayer() {
    listenToTouches();
    listenToKeys();
    startUpdates();
  }

  void onTouchBegan(const Touch& /*touch*/) override { notes.emplace_back("began"); }
  void onTouchEnded(const Touch& /*touch*/) override { notes.emplace_back("ended"); }
  void onTouchCancelled(const Touch& /*touch*/) override { notes.emplace_back("cancelled"); }
  void onKeyReleased(int /*keyCode*/) override { notes.emplace_back("key"); }
  void update(float dt) override { clock += dt; }

  // A callback that adds to the notes.
  auto note(const char* text) {
    // Keeps the layer's address and the bare text pointer, so both must outlive the callback; a
    // string literal does.
    return [this, text] { notes.emplace_back(text); };
  }

  Lines notes;
  double clock = 0;
};

}  // namespace test
}  // namespace kenvaro
