/*
 * Plays the memory games with scripted random draws, so that the boards are known and the taps can
 * be written down. A test starts a game, waits for a moment in its opening show, taps, and then
 * compares the sounds in the journal, the things on screen and the time until the clock runs. Much
 * of it concerns the borders between rounds and between show and play, where something left over
 * could reach the wrong round.
 */
#include "games/frame/mini_game.h"
#include "support/checks.h"
#include "support/player.h"

namespace kenvaro::test {
namespace {

// How long from now until the clock runs.
double secondsToLive(Stage& stage) {
  // The bar stands still until the clock runs, so its first change marks the moment.
  const float bar = stage.look().timeBar();
  return stage.waitUntil([&] { return stage.look().timeBar() != bar; });
}

TEST(FollowTheLeader, ARoundFinishedBeforeItsBlocksShowDoesNotHurryTheNext) {
  Stage stage;
  // Four draws for each of two rounds; the taps below follow the first four.
  stage.startGame(GameId::FollowTheLeader, {0, 1, 2, 3, 3, 2, 1, 0});
  stage.wait(0.3);
  for (const Vec2 block : {Vec2{140, 628}, Vec2{320, 628}, Vec2{500, 628}, Vec2{140, 450}}) stage.tap(block);
  ASSERT_THAT(stage.takeJournal(), Contains("correct.mp3"));
  stage.wait(0.1);
  // One block of the next round is out after 0.1 s. Steps left over from the interrupted show
  // would bring more of them, or start the clock before the full 0.8 s.
  EXPECT_THAT(stage.look().buttons(), SizeIs(1));
  EXPECT_NEAR(secondsToLive(stage), 0.7, 1.5 * kFrame);
}

TEST(FollowTheLeader, AMistakeDuringTheShowEndsTheGameWhenTheShowDoes) {
  Stage stage;
  stage.startGame(GameId::UnfollowTheLeader, {0, 1, 2, 3});
  stage.tap({140, 450});  // the first to appear
  // The tap is wrong at once, yet the end comes at 0.8 s, when the show would have finished.
  EXPECT_NEAR(stage.waitUntil([&] { return stage.isGameOver(); }), 0.8, 1.5 * kFrame);
}

// Purple, purple, blue and pink buttons; the circles ask for blue, purple, purple, pink.
const std::deque<std::uint32_t> kColorDraws{0, 0, 2, 3, 2, 1, 2, 3};

TEST(TouchTheColor, ARoundFinishedBeforeItsCirclesShowDoesNotHurryTheNext) {
  Stage stage;
  stage.startGame(GameId::TouchTheColor, kColorDraws);
  const std::vector<Thing> keys = stage.look().buttons();
  // The empty tray already holds some discs, so later counts are compared with this one instead of
  // zero.
  const std::size_t emptyTray = stage.look().images("disc").size();
  EXPECT_EQ(stage.view().takePicture().at(keys[2].at), colorBlue);
  stage.tap(keys[3].at);  // too early to count
  stage.wait(1.05);
  // Blue, purple, purple, pink, as the circles ask; either purple button may come first.
  for (const int k : {2, 1, 0, 3}) stage.tap(keys[k].at);
  ASSERT_THAT(stage.takeJournal(), ElementsAre("correct.mp3"));
  stage.wait(0.9);
  EXPECT_THAT(stage.look().images("disc"), SizeIs(emptyTray));
  EXPECT_NEAR(secondsToLive(stage), 0.7, 1.5 * kFrame);
}

TEST(TouchTheColor, AMistakeIsShownForAMomentAndLocksTheButtons) {
  Stage stage;
  stage.startGame(GameId::TouchTheColor, kColorDraws);
  const std::vector<Thing> keys = stage.look().buttons();
  stage.wait(3.5);  // a tenth of a second is left
  // Pink is wrong because blue comes first. The blue tap that follows must not undo the mistake:
  // pink keeps its colour and blue turns grey with the locked buttons.
  stage.queue({keys[3].at});
  stage.tap(keys[2].at);
  EXPECT_EQ(stage.look().buttonAt(keys[3].at).color, colorPink);
  EXPECT_EQ(stage.look().buttonAt(keys[2].at).color, (Color{166, 166, 166}));
  // The mistake stays on view for longer than the tenth of a second that was left, so the clock
  // can't be what ends the game.
  EXPECT_NEAR(stage.waitUntil([&] { return stage.isGameOver(); }), 0.3, 1.5 * kFrame);
}

// The cards lie in pairs, unshuffled.
const std::deque<std::uint32_t> kCardDraws{1, 1, 2, 3, 0, 1, 2, 3, 4, 5};

TEST(Concentration, AFlipLeftOverFromASolvedBoardDoesNotTouchTheNext) {
  Stage stage;
  stage.startGame(GameId::Concentration, kCardDraws);
  const std::vector<Thing> cards = stage.look().images("CardBack");
  stage.wait(1.7);
  // Turns five of the six cards and leaves the last for after the new script is in place.
  for (int i = 0; i < 5; ++i) stage.queue({cards[i].at});
  stage.wait(0.35);
  // Replaces the draws before the last pair is found, as the next board is dealt from them.
  stage.host.script = {5, 6, 7, 0, 1, 2, 3, 4, 5};
  stage.tap(cards[5].at);
  stage.waitUntil([&] { return stage.host.journal.back() == "correct.mp3"; });

  for (int frame = 0; frame < 60; ++frame) {
    stage.step();
    // Card_3 belongs to the solved board and Card_7 to the new one, so a late flip would show the
    // wrong picture here.
    ASSERT_THAT(stage.look().images("Card_3"), IsEmpty());
  }
  EXPECT_THAT(stage.look().images("Card_7"), SizeIs(2));
  EXPECT_NEAR(secondsToLive(stage), 0.6, 1.5 * kFrame);
}

TEST(Concentration, TurnsOnlyFaceDownCardsOfALiveBoardAndStopsTheClockAtTheLastPair) {
  Stage stage;
  stage.startGame(GameId::Concentration, kCardDraws);
  const std::vector<Thing> cards = stage.look().images("CardBack");
  // The board is not live yet. Were this tap counted, the journal below would hold a second sound.
  stage.tap(cards[2].at);
  stage.wait(3.1);
  stage.perform({{5, 5}, cards[0].at});  // picked where the finger is lifted
  EXPECT_THAT(stage.takeJournal(), ElementsAre("card.mp3"));
  for (const Thing& card : cards) stage.tap(card.at);
  // Card 0 is already face up, so six taps give five sounds.
  EXPECT_THAT(stage.takeJournal(), AllOf(SizeIs(5), Each("card.mp3")));
  stage.wait(0.4);
  EXPECT_THAT(stage.takeJournal(), ElementsAre("correct.mp3"));
}

TEST(SpinningBlock, EachTurnCarriesTheBlocksToWhereTheyAreThenTouched) {
  // Each entry maps a block's offset from the middle block to its offset after the movement: two
  // quarter turns, a half turn, and mirrorings of x and of y. The fifth draw picks the entry.
  const std::vector<std::function<Vec2(Vec2)>> turns{
      [](Vec2 v) { return Vec2{-v.y, v.x}; },  [](Vec2 v) { return Vec2{v.y, -v.x}; },
      [](Vec2 v) { return Vec2{-v.x, -v.y}; }, [](Vec2 v) { return Vec2{-v.x, v.y}; },
      [](Vec2 v) { return Vec2{v.x, -v.y}; },
  };
  Stage stage;
  for (std::uint32_t turn = 0; turn < turns.size(); ++turn) {
    stage.startGame(GameId::SpinningBlock, {0, 1, 4, 6, turn});
    const std::vector<Thing> blocks = stage.look().buttons();
    // Where block j ends up, measured around block 4, which stays in place.
    const auto place = [&](int j) { return blocks[4].at + turns[turn](blocks[j].at - blocks[4].at); };
    stage.wait(2.1);
    stage.tap(stage.look().buttons()[5].at);  // a wrong block, but not live yet

    // Under way it is visibly out of square: turned, or with one side nearer to the eye.
    const std::vector<Thing> turning = stage.look().buttons();
    // Blocks 0 and 2 share a row and 0 and 6 a column, so both differences are zero while the
    // board is square.
    EXPECT_GT(std::abs(turning[0].at.y - turning[2].at.y) + std::abs(turning[0].at.x - turning[6].at.x), 10)
        << turn;

    stage.wait(0.45);
    // The blocks to find are 0, 1, 4 and 6. Touching 0 twice does no harm, and 6 is left for last
    // to finish the round.
    for (const int j : {0, 0, 1, 4}) stage.tap(place(j));
    EXPECT_EQ(stage.view().takePicture().at(place(0)), colorPurple) << turn;
    EXPECT_EQ(stage.view().takePicture().at(place(6)), kWhite) << turn;
    EXPECT_THAT(stage.takeJournal(), IsEmpty()) << turn;
    stage.tap(place(6));
    EXPECT_THAT(stage.takeJournal(), ElementsAre("correct.mp3")) << turn;
    // A full bar and block 0 back at its first place show that the next round starts from an
    // unturned board.
    EXPECT_EQ(stage.look().timeBar(), 640);
    EXPECT_EQ(stage.look().buttons()[0].at, blocks[0].at);
  }
}

TEST(SpinningBlock, LogsItsDrawsAndComparisons) {
  Stage stage;
  // The second 1 repeats the first and is drawn again, so the blocks are 1, 0, 4 and 6, as the
  // first four log lines show.
  stage.startGame(GameId::SpinningBlock, {1, 1, 0, 4, 6});
  const Lines log = stage.takeLog();
  const std::string mark(19, '+');
  // Four draws come first. Looking up blocks 0, 1, 4 and 6 in the list 1, 0, 4, 6 takes 2, 1, 3
  // and 4 comparisons, with one more line for each found, and the five other blocks are compared
  // with all four: 38 lines.
  ASSERT_THAT(log, SizeIs(4 + (2 + 1 + 3 + 4) + 4 + 5 * 4));
  EXPECT_THAT(Lines(log.begin(), log.begin() + 7),
              ElementsAre(mark + "xxxx1   1", mark + "xxxx1   0", mark + "xxxx1   4", mark + "xxxx1   6",
                          mark + "1   1   0", mark + "1   0   0", mark + "2   0"));
}

TEST(SpeedMatch, ADifferentCardDiffersAndATapSaysSo) {
  Stage stage;
  stage.startGame(GameId::SpeedMatch, {0, 1, 0, 1, 0, 1, 0, 1, 1, 0});
  stage.wait(0.7);
  // A drag this early must count for nothing: the single sound at the end belongs to the later
  // tap.
  stage.perform({{300, 400}, {400, 400}});  // during the pop-in
  stage.wait(0.2);
  EXPECT_EQ(stage.look().images("disc").at(0).color, colorOrange);
  stage.tap({300, 400});
  stage.wait(0.25);
  EXPECT_THAT(stage.takeJournal(), ElementsAre("correct.mp3"));
}

}  // namespace
}  // namespace kenvaro::test
