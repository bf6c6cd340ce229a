/*
 * Checks what reaches the screen and how often it is drawn. The fixture shows a NotingLayer on a
 * stage; tests add nodes, step the stage, and then read pixels from a picture, the list of quads
 * or the count of presented frames. Quads show which texture a label uses and where its corners
 * lie.
 */
#include "support/checks.h"

namespace kenvaro::test {
namespace {

constexpr const char* kFont = "Fonts/aachenb.ttf";

struct Drawing : testing::Test {
  Color seenAt(Vec2 location) const { return stage.view().takePicture().at(location); }

  Stage stage;
  NotingLayer& layer = NotingLayer::showOn(stage);
};

TEST_F(Drawing, AStillScreenIsNotDrawnAgainUntilSomethingChanges) {
  Label& digit = layer.add(std::make_shared<Label>("1", TextStyle{kFont, 50}));
  stage.step();
  const int before = stage.view().framesPresented();
  stage.wait(1);
  EXPECT_EQ(stage.view().framesPresented(), before);

  digit.setText("2");  // the same size and place
  stage.wait(1);
  engine().scenes().invalidate();
  stage.wait(1);
  // One frame for the new text and one for invalidate(), although a whole second passes after
  // each.
  EXPECT_EQ(stage.view().framesPresented(), before + 2);
}

TEST_F(Drawing, ATintStaysOnItsNodeWhileDisabledAndDarkensWhileHeld) {
  constexpr Color kTint{200, 80, 40};
  Button& button = layer.add(std::make_shared<Button>("Kit/disc.png"));
  button.setPosition({200, 200});
  button.setColor(kTint);
  button.add(std::make_shared<Sprite>("Kit/disc.png")).setX(200);
  button.setEnabled(false);
  stage.step();
  EXPECT_EQ(seenAt({200, 200}), kTint);
  // The child lies 200 to the right and stays white: a button's tint is not passed down.
  EXPECT_EQ(seenAt({400, 200}), kWhite);

  button.setEnabled(true);
  stage.touch(Phase::Began, {200, 200});
  stage.step();
  EXPECT_LT(seenAt({200, 200}).r, kTint.r - 10);
  // Sliding off the button lets go of it, and the exact tint returns.
  stage.touch(Phase::Moved, {500, 500});
  stage.step();
  EXPECT_EQ(seenAt({200, 200}), kTint);
}

TEST_F(Drawing, TextIsRasterisedOnceForTheSizeAtWhichItRests) {
  Node& card = layer.add(std::make_shared<Node>());
  card.add(std::make_shared<Label>("8", TextStyle{kFont, 50}));
  card.setScale(0);
  // The scale passes 3 on its way because of BackOut, yet the texture made on the first frame must
  // still be in use at the end. It is made for 50 * 3 = 150, the size at rest.
  card.run({scaleTo(0.2f, 3, Ease::BackOut)});
  stage.step();
  const auto texture = stage.view().quads().at(0).texture;
  stage.wait(0.3);

  const Quad& quad = stage.view().quads().at(0);
  EXPECT_EQ(quad.texture, texture);
  EXPECT_NEAR(texture->pixelSize().width, 0.574 * 150, 2);
  // Corners as far apart as the texture is large, and on whole pixels, mean that texels map one to
  // one and the text stays sharp.
  EXPECT_THAT(quad.corners[2] - quad.corners[0],
              IsAt(texture->pixelSize().width, texture->pixelSize().height));
  EXPECT_THAT(quad.corners[0], IsAt(std::round(quad.corners[0].x), std::round(quad.corners[0].y)));
}

TEST_F(Drawing, LongTextWrapsOrShrinksToItsBox) {
  const std::string text = "Nếu Không, Chọn Hình Khác Cả Hình Dạng Và Màu Sắc";
  for (const bool wraps : {false, true}) {
    const Size size =
        std::make_shared<Label>(text, TextStyle{kFont, 40, Align::Centre, {300, 130}, wraps})->bounds().size;
    EXPECT_LE(size.width, 300);
    EXPECT_GT(size.width, 200);
    EXPECT_LE(size.height, 130);
    // At size 40, a height above 60 takes more than one line, so this tells wrapping from
    // shrinking.
    EXPECT_EQ(size.height > 60, wraps);
  }
}

}  // namespace
}  // namespace kenvaro::test
