/*
 * Checks the scrolling list of games: which tile a touch opens, when a touch is a drag instead,
 * and how the list springs back after being pulled too far. The tests measure the scroll by the
 * height of the first tile. On this screen the list can rest anywhere from 0 to 250, and positions
 * outside that range last only while a finger holds the list or it is bouncing back.
 */
#include "menus/main_menu_scene.h"
#include "support/checks.h"

namespace kenvaro::test {
namespace {

struct GameSelect : testing::Test {
  GameSelect() { stage.show(MainMenuScene::createScene()); }
  // The first tile rests at a height of 1010, so the result is 0 at the top of the list and grows
  // as the list moves up.
  float scrolled() const { return stage.look().image("btn_operation").at.y - 1010; }

  Stage stage{deviceOfSize(720, 1280)};
};

TEST_F(GameSelect, EachTileOpensItsGame) {
  // The names must match exactly; UnfollowTheLeader is the one without "Game" at its end.
  const Lines games{"OperationGame",     "FlickMasterGame",    "SimplicityGame",      "OneTwoThreeGame",
                    "HigherLowerGame",   "TouchNumberGame",    "FollowTheLeaderGame", "AdditionGame",
                    "MatchingGame",      "ColorDeceptionGame", "ConcentrationGame",   "ReflectionGame",
                    "UnfollowTheLeader", "TouchTheColorGame",  "WeathercastGame",     "SpinningBlockGame",
                    "MissingPiecesGame", "SpeedMatchGame"};
  EXPECT_THAT(stage.look().image("btn_speedmatch").at, IsAt(585, -115));
  for (std::size_t i = 0; i < games.size(); ++i) {
    stage.show(MainMenuScene::createScene());
    // The last row starts at -115, below the screen. Dragging by the full 250 lifts it to 135.
    if (i >= 9) stage.perform({{20, 100}, {20, 350}});
    stage.tap(stage.look().images("GUI/Menu/").at(i).at);
    EXPECT_THAT(stage.takeJournal(), ElementsAre("sendEventScreen GAME " + games[i], "button.mp3"));
    stage.settle();
    EXPECT_TRUE(stage.look().shows("How To Play"));
    EXPECT_THAT(stage.takeLog(), IsEmpty()) << "an image is missing";
  }
}

TEST_F(GameSelect, GoesNowhereElseWhileAGameIsOpening) {
  stage.tapImage("btn_addition");
  stage.tapImage("btn_matching");
  stage.tapImage("back");
  stage.press(kKeyEscape);
  stage.settle();
  EXPECT_THAT(stage.takeJournal(), ElementsAre("sendEventScreen GAME AdditionGame", "button.mp3"));
}

TEST_F(GameSelect, ADragOpensNothingEvenWhenItComesBack) {
  stage.touch(Phase::Began, {360, 785});
  stage.touch(Phase::Moved, {360, 810});
  // The finger is back where it began, but having been 25 away is enough to make it a drag.
  stage.touch(Phase::Moved, {360, 785});
  stage.touch(Phase::Ended, {360, 785});
  stage.tap({247, 785});  // between two tiles
  EXPECT_THAT(stage.takeJournal(), IsEmpty());

  // Only vertical travel makes a drag, and a cancelled touch counts as a release.
  stage.touch(Phase::Began, {360, 785});
  // The touch rises 24, one less than the drag above, and opens the tile under its end, not the
  // one under its beginning.
  stage.touch(Phase::Cancelled, {585, 809});
  stage.step();
  EXPECT_THAT(stage.takeJournal(), Contains("sendEventScreen GAME TouchNumberGame"));
}

TEST_F(GameSelect, BouncesBackIntoRangeUnlessCaught) {
  stage.queue({{20, 600}, {20, 500}});
  // The list bounces back at 3200 units a second. Being 100 out takes 0.03125 s, so after half of
  // that it is still 50 out.
  stage.step(0.03125 / 2);
  EXPECT_NEAR(scrolled(), -50, 0.1);
  stage.wait(0.1);
  EXPECT_EQ(scrolled(), 0);

  stage.queue({{20, 100}, {20, 600}});
  // The drag leads to 500, which is 250 beyond the end. Half of the way back is 375, where the new
  // touch must hold the list.
  stage.step(0.078125 / 2);
  stage.touch(Phase::Began, {20, 600});
  stage.wait(0.1);
  EXPECT_NEAR(scrolled(), 375, 0.1);
  stage.touch(Phase::Ended, {20, 600});
  stage.wait(0.1);
  EXPECT_EQ(scrolled(), 250);
}

TEST_F(GameSelect, MinimisingDuringADragBouncesBackAndOpensNothing) {
  struct Case {
    float travel;
    bool hadAFrame;
    float rest;
  };
  // The cases share one stage and expect to start from 0, so the one that ends at 250 comes last.
  // A travel of 10 is short enough for a tap, yet must open nothing here.
  for (const Case& c :
       std::vector<Case>{{-10, true, 0}, {-200, true, 0}, {-200, false, 0}, {400, true, 250}}) {
    const Vec2 end{360, 785 + c.travel};
    stage.touch(Phase::Began, {360, 785});
    stage.touch(Phase::Moved, end);
    if (c.hadAFrame) stage.step();
    engine().application().onBackground();
    engine().application().onForeground();
    stage.wait(0.2);
    EXPECT_EQ(scrolled(), c.rest) << c.travel;
    // The release arrives after the app has come back and must not be taken for the end of a tap.
    stage.touch(Phase::Ended, end);
    stage.step();
    ASSERT_THAT(stage.takeJournal(), IsEmpty()) << c.travel;
  }
}

TEST_F(GameSelect, TilesThatCannotBeSeenCannotBeChosen) {
  stage.tap({360, -100});  // on a black bar of the window
  // Moves the first row up to 1240, where the tap on the heading must not reach a tile.
  stage.perform({{20, 100}, {20, 330}});
  stage.tapText("Game Select");
  EXPECT_THAT(stage.takeJournal(), IsEmpty());
  stage.tapImage("back");
  EXPECT_THAT(stage.takeJournal(), ElementsAre("button.mp3", "sendEventScreen MENU HomeMenuScene"));
}

TEST(TallGameSelect, AListThatFitsRestsAtTheTop) {
  Stage stage(deviceOfSize(720, 1600));
  stage.show(MainMenuScene::createScene());
  const Vec2 rest = stage.look().image("btn_operation").at;
  // With no range to scroll in, a drag either way has to spring back to exactly the same place.
  for (const float travel : {0.0f, 0.0f, 200.0f, -200.0f}) {
    stage.perform({{20, 600}, {20, 600 + travel}});
    stage.wait(0.5);
    EXPECT_EQ(stage.look().image("btn_operation").at, rest);
  }
}

}  // namespace
}  // namespace kenvaro::test
