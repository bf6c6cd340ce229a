/*
 * Checks the fade between two scenes: who is seen, who gets input, who is freed and when.
 * NotingLayers in both scenes record input and time, and flat colours let the strength of the fade
 * be read from one pixel.
 */
#include "support/checks.h"

namespace kenvaro::test {
namespace {

TEST(Fade, HandsOverThePictureAtItsMiddleAndTheInputAtItsEnd) {
  Stage stage;
  const auto outgoing = std::static_pointer_cast<NotingLayer>(NotingLayer::showOn(stage).shared_from_this());
  outgoing->add(std::make_shared<ColorLayer>(Color{200, 0, 0}, Rect{{}, {640, 960}}));
  auto scene = std::make_shared<Scene>();
  NotingLayer& incoming = scene->add(std::make_shared<NotingLayer>());
  incoming.add(std::make_shared<ColorLayer>(Color{0, 200, 0}, Rect{{}, {640, 960}}));
  const auto seen = [&] { return stage.view().takePicture().at({10, 10}); };

  engine().scenes().replaceScene(scene, 1);
  engine().post(KeyRelease{1});
  stage.touch(Phase::Began, {5, 5});
  // With a fade of 1 s, the old red is at half strength at 0.25, the new green at 0.75, and green
  // is full at 1.
  stage.step(0.25);
  EXPECT_NEAR(seen().r, 100, 2);

  stage.step(0.5);
  EXPECT_NEAR(seen().g, 100, 2);
  EXPECT_EQ(seen().r, 0);
  engine().post(KeyRelease{1});
  stage.step(0.25);
  EXPECT_EQ(seen(), (Color{0, 200, 0}));

  stage.touch(Phase::Ended, {5, 5});
  stage.press(1);
  // Three key releases were sent and two are noted, one by each scene; the one posted at 0.75
  // reaches neither. The touch that began on the old scene is not passed to the new one when it
  // ends.
  EXPECT_THAT(outgoing->notes, ElementsAre("key", "began"));
  EXPECT_THAT(incoming.notes, ElementsAre("key"));
  EXPECT_NEAR(outgoing->clock, 1, 1e-6);
  EXPECT_EQ(outgoing.use_count(), 1) << "the old scene was not freed";
}

TEST(Fade, DropsAndFreesASceneAskedForMeanwhile) {
  Stage stage;
  NotingLayer::showOn(stage);
  const auto first = std::make_shared<Scene>();
  const auto second = std::make_shared<Scene>();
  engine().scenes().replaceScene(first, 0.5f);
  engine().scenes().replaceScene(second, 0.5f);
  // The second request is dropped at once, not queued: the test's own pointer is already the last
  // one.
  EXPECT_EQ(second.use_count(), 1);
  stage.wait(2);
  EXPECT_EQ(engine().scenes().sceneOnScreen(), first.get());
}

}  // namespace
}  // namespace kenvaro::test
