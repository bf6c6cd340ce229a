/*
 * Checks which node a touch reaches and when it counts as a tap. The fixture has a NotingLayer
 * with a board node on it; addButton() puts buttons on the board that note their name when tapped.
 * The layer itself notes the touches that no button takes, so layer.notes shows the receiver and
 * the order.
 */
#include "support/checks.h"

namespace kenvaro::test {
namespace {

struct Touches : testing::Test {
  // 160 units a side.
  Button& addButton(Node& parent, const char* name, Vec2 position, int z = 0) {
    Button& button = parent.add(std::make_shared<Button>("Kit/disc.png"), z);
    button.setPosition(position);
    button.onTap(layer.note(name));
    return button;
  }

  Stage stage;
  NotingLayer& layer = NotingLayer::showOn(stage);
  Node& board = layer.add(std::make_shared<Node>());
};

TEST_F(Touches, TheFrontMostButtonSwallowsAndTheLayerGetsTheRest) {
  addButton(board, "front", {200, 200}, 1).setOpacity(0);
  addButton(board, "back", {260, 200}, 0);
  addButton(board, "disabled", {260, 200}, 2).setEnabled(false);
  board.add(std::make_shared<Label>("Text", TextStyle{"Fonts/aachenb.ttf", 200}), 3).setPosition({230, 200});
  // Both enabled buttons cover this point, as they span 120 to 280 and 180 to 340 in x. The
  // invisible one in front wins, and the disabled button and the label above it let the touch
  // through. The next tap, at 330, is beyond the front one.
  stage.tap({230, 200});
  stage.tap({330, 200});
  stage.tap({500, 500});
  EXPECT_THAT(layer.notes, ElementsAre("front", "back", "began", "ended"));
}

TEST_F(Touches, OnlyAReleaseInsideAButtonThatIsStillThereIsATap) {
  Button& button = addButton(board, "tap", {200, 200});
  // Presses inside the button, lets a frame pass, applies the change and then ends the touch at
  // the given place. The board is made visible again for the next case.
  const auto pressThen = [&](const std::function<void()>& change, Phase phase, Vec2 at) {
    stage.touch(Phase::Began, {200, 200});
    stage.step();
    change();
    stage.touch(phase, at);
    stage.step();
    board.setVisible(true);
  };
  pressThen([] {}, Phase::Ended, {400, 200});
  pressThen([] {}, Phase::Cancelled, {200, 200});
  pressThen([&] { board.setVisible(false); }, Phase::Ended, {200, 200});
  pressThen([&] { button.setEnabled(false); }, Phase::Ended, {200, 200});
  button.setEnabled(true);
  EXPECT_THAT(layer.notes, IsEmpty());

  // Leaving the button and coming back before the release still makes a tap.
  pressThen([&] { stage.touch(Phase::Moved, {400, 200}); }, Phase::Ended, {210, 200});
  EXPECT_THAT(layer.notes, ElementsAre("tap"));
  // The button is freed here, so its reference must not be used again.
  pressThen([&] { button.removeFromParent(); }, Phase::Ended, {200, 200});
  EXPECT_THAT(layer.notes, SizeIs(1));
}

TEST_F(Touches, HitsFollowATurnedMirroredOrFlattenedBoard) {
  board.setPosition({320, 480});
  addButton(board, "hit", {200, 100});
  struct Case {
    Angles rotation;
    float scale;
    Vec2 offset;
    bool hits;
  };
  // The offsets are from the board's centre, where the button lies at (200, 100). A turn of 90
  // about z takes (x, y) to (y, -x), hence (100, -200). Edge on, or at scale 0, the board has no
  // area and can't be hit.
  const std::vector<Case> cases{
      {{.z = 90}, 1, {100, -200}, true},
      {{.z = 90}, 1, {200, 100}, false},
      {{.y = 180}, 1, {-200, 100}, true},
      {{.x = 180}, 1, {200, -100}, true},
      {{.y = 90}, 1, {0, 100}, false},
      {{}, 0.5, {100, 50}, true},
      {{}, 0, {0, 0}, false},
  };
  for (const Case& c : cases) {
    board.setRotation(c.rotation);
    board.setScale(c.scale);
    layer.notes.clear();
    stage.tap(board.position() + c.offset);
    // A miss goes to the layer, which notes "began", so there is always a first note.
    EXPECT_EQ(layer.notes.front() == "hit", c.hits) << c.offset;
  }
}

TEST_F(Touches, EachFingerIsItsOwnTouch) {
  addButton(board, "left", {100, 200});
  addButton(board, "right", {400, 200});
  stage.touch(Phase::Began, {100, 200}, 1);
  stage.touch(Phase::Began, {400, 200}, 2);
  stage.touch(Phase::Began, {300, 700}, 3);
  stage.touch(Phase::Ended, {400, 200}, 2);
  stage.touch(Phase::Ended, {100, 200}, 1);
  stage.touch(Phase::Began, {300, 700}, 3);  // its release was lost
  stage.touch(Phase::Ended, {100, 200}, 9);  // it never began
  stage.step();
  // Buttons answer at the release, so the layer's "began" for finger 3 comes first. That finger's
  // second start cancels its earlier touch, and the release of finger 9 is ignored.
  EXPECT_THAT(layer.notes, ElementsAre("began", "right", "left", "cancelled", "began"));
}

TEST_F(Touches, GoingToTheBackgroundLetsGoWithoutAnAnswer) {
  addButton(board, "tap", {200, 200});
  stage.touch(Phase::Began, {200, 200}, 1);
  stage.touch(Phase::Began, {500, 500}, 2);
  stage.step();
  engine().application().onBackground();
  engine().application().onForeground();
  stage.step();
  EXPECT_EQ(stage.view().takePicture().at({200, 200}), kWhite) << "the button is still held";

  stage.touch(Phase::Ended, {200, 200}, 1);
  stage.touch(Phase::Began, {500, 500}, 2);
  stage.step();
  // The old touches are forgotten silently: finger 1's release is no tap, and finger 2 starts
  // again without a "cancelled".
  EXPECT_THAT(layer.notes, ElementsAre("began", "began"));
}

TEST_F(Touches, ACallbackMayReplaceItselfAndRemoveItsButton) {
  Button& button = addButton(board, "", {200, 200});
  // The text is too long to be stored inside the string object, so it lives on the heap. If
  // replacing the callback or freeing the button destroyed the running closure, the last statement
  // would read freed memory.
  button.onTap([&, text = std::string(100, 'x')] {
    button.onTap({});
    board.removeFromParent();
    layer.notes.push_back(text);
  });
  stage.tap({200, 200});
  EXPECT_THAT(layer.notes, ElementsAre(SizeIs(100)));
}

}  // namespace
}  // namespace kenvaro::test
