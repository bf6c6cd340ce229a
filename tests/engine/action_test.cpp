/*
 * Checks how the steps given to a node's run() play out when the stage is stepped by hand with
 * chosen frame lengths. The fixture shows one NotingLayer holding one bare node. Steps either
 * change the node or call a layer.note(), and the tests then read the node, layer.notes and
 * layer.clock.
 */
#include "support/checks.h"

namespace kenvaro::test {
namespace {

struct Actions : testing::Test {
  Stage stage;
  NotingLayer& layer = NotingLayer::showOn(stage);
  Node& node = layer.add(std::make_shared<Node>());
};

TEST_F(Actions, ASequenceEndsWithinOneFrameOfItsLengthAtAnyFrameRate) {
  // Twenty delays of 0.051 s make 1.02 s, so time left over in a frame has to carry into the next
  // step. At 0.9 s a frame the end must come on the second frame, at 1.8.
  for (const double dt : {1.0 / 240, 1.0 / 60, 1.0 / 7, 0.9}) {
    std::vector<Step> steps(20, delay(0.051f));
    steps.push_back(call(layer.note("done")));
    node.run(steps);
    layer.notes.clear();
    layer.clock = 0;
    while (layer.notes.empty()) stage.step(dt);
    EXPECT_GE(layer.clock, 1.02 - 1e-4) << dt;
    EXPECT_LT(layer.clock, 1.02 + dt) << dt;
  }
}

TEST_F(Actions, StepsPassThroughTheirWayAndLandExactly) {
  node.setOpacity(0);
  node.run({moveTo(1, {100, 40}), rotateTo(1, {.z = -90}), fadeIn(1)});
  // The steps run one after another, a second each: at 0.5 the move is half done, at 1.5 the turn
  // is, and at 2.2 the fade has reached 0.2 * 255 = 51.
  stage.step(0.5);
  EXPECT_THAT(node.position(), IsAt(50, 20));
  stage.step(1);
  EXPECT_EQ(node.position(), (Vec2{100, 40}));
  EXPECT_FLOAT_EQ(node.rotation().z, -45);
  stage.step(0.7);
  EXPECT_EQ(node.color().a, 51);
}

TEST_F(Actions, BackEasingOvershoots) {
  node.setScale(0);
  node.run({scaleTo(1, 1, Ease::BackOut), scaleTo(1, 0, Ease::BackIn)});
  stage.step(0.6);
  EXPECT_GT(node.scale().x, 1.05);
  // Now 0.4 s into the second step: BackIn first swings away from its target, so the scale rises
  // above 1 before it falls to 0.
  stage.step(0.8);
  EXPECT_GT(node.scale().x, 1.05);
  stage.step(1);
  EXPECT_EQ(node.scale(), Vec2{});
}

TEST_F(Actions, SeveralRunOnOneNodeInTheOrderStarted) {
  node.run({delay(0.1f), call(layer.note("first"))});
  node.run({delay(0.1f), call(layer.note("second"))});
  stage.step(0.2);
  EXPECT_THAT(layer.notes, ElementsAre("first", "second"));
}

TEST_F(Actions, RemovingAnAncestorStopsWhatIsDueLaterInTheSameFrame) {
  Node& child = node.add(std::make_shared<Node>());
  Node& sibling = node.add(std::make_shared<Node>());
  const std::weak_ptr<Node> watched = child.weak_from_this();
  // The first call drops the whole subtree, so the rest of this action, the other action on the
  // child and the sibling's must all stay silent. The fixture's node must not be used after the
  // step.
  child.run({call([&] { node.removeFromParent(); }), call(layer.note("same action"))});
  child.run({call(layer.note("same node"))});
  sibling.run({call(layer.note("sibling"))});
  stage.step();
  EXPECT_THAT(layer.notes, IsEmpty());
  EXPECT_TRUE(watched.expired());
}

TEST_F(Actions, ACallbackMayStopItsOwnActionAndStartAnother) {
  const auto restart = [&] {
    node.stopActions();
    node.run({delay(0.5f), call(layer.note("new"))});
  };
  node.run({delay(0.1f), call(restart), call(layer.note("old"))});
  // The restart comes at 0.1, which leaves 0.9 s of this frame, more than the new delay of 0.5.
  // Handing that rest on would note "new" too early.
  stage.step(1);
  EXPECT_THAT(layer.notes, IsEmpty()) << "time from before its start reached the new action";
  stage.step(0.5);
  EXPECT_THAT(layer.notes, ElementsAre("new"));
}

TEST_F(Actions, TimeInTheBackgroundNeverReachesTheGame) {
  engine().application().onBackground();
  stage.step(100);
  engine().application().onForeground();
  // The first frame after the return counts for nothing either, however long it is; the clock
  // moves again from the next one.
  stage.step(100);
  stage.step(0.25);
  EXPECT_NEAR(layer.clock, 0.25, 1e-6);
}

}  // namespace
}  // namespace kenvaro::test
