/*
 * Checks the games of colour, shape and direction, partly by what is on the screen and partly by
 * the pixels of the finished picture. Scripted draws set up a known round, and gestures measured
 * from kMiddle or from a drawn thing probe the limits of what counts as an answer. Where many
 * rounds must be covered, a Player works out the answers from what the Stage shows and fails the
 * test if it cannot.
 */
#include "games/frame/mini_game.h"
#include "support/checks.h"
#include "support/player.h"

namespace kenvaro::test {
namespace {

constexpr Vec2 kMiddle{320, 450};

TEST(ColorDeception, WritesEachWordInTheInkOfItsPanelAndLogsTheBar) {
  Stage stage;
  stage.startGame(GameId::ColorDeception, {3, 3, 6, 0, 3, 6});  // "Red" repainted in its neighbour's yellow
  for (const char* word : {"Red", "Yellow"}) {
    const Thing text = stage.look().text(word);
    // Both panels are yellow, so both words need the dark ink, whatever colour they name.
    EXPECT_EQ(text.color, (Color{50, 50, 50}));
    EXPECT_EQ(stage.look().buttonAt(text.at).color, (Color{255, 255, 0}));
  }
  EXPECT_THAT(stage.takeLog(), ElementsAre("++++++++++++++     2.000000     0.000000"));
  stage.tapText("Yellow");
  stage.wait(1);
  EXPECT_THAT(stage.takeLog(), SizeIs(1)) << "the frame of the time-out, and none after it";

  stage.startGame(GameId::ColorDeception, {5, 4, 0, 4});  // "White" repainted in its neighbour's black
  // On black panels the ink turns white, for the word "Black" as well as for the repainted
  // "White".
  EXPECT_THAT(stage.look().texts(), AllOf(SizeIs(2), Each(testing::Field(&Thing::color, kWhite))));
}

TEST(FlickMaster, JudgesOnlyLongAndStraightSwipes) {
  enum class Outcome { Ignored, Scored, Lost };
  // Travel must exceed 32, and the sideways part may be 0.6 of the main one but not 0.7. Orange
  // reverses the arrow: a swipe to the right scores, and one to the left, where it points, loses.
  const std::vector<std::pair<Vec2, Outcome>> cases{
      {{32, 0}, Outcome::Ignored},   {{33, 0}, Outcome::Scored},  {{100, 60}, Outcome::Scored},
      {{100, 70}, Outcome::Ignored}, {{0, 32}, Outcome::Ignored}, {{-70, 100}, Outcome::Ignored},
      {{0, 33}, Outcome::Lost},      {{-100, 0}, Outcome::Lost},
  };
  Stage stage;
  for (const auto& [travel, outcome] : cases) {
    stage.startGame(GameId::FlickMaster, {0, 1});  // left, in orange
    stage.perform({kMiddle, kMiddle + travel});    // already during the pop-in
    // Far below the 1.3 s limit of this game, so a loss seen here comes from the swipe and not
    // from the clock.
    stage.wait(0.3);
    EXPECT_EQ(stage.isGameOver(), outcome == Outcome::Lost) << travel;
    EXPECT_EQ(stage.takeJournal() == Lines{"correct.mp3"}, outcome == Outcome::Scored) << travel;
  }
}

TEST(FlickMaster, IgnoresSwipesAtAnArrowAlreadyAnswered) {
  Stage stage;
  stage.startGame(GameId::FlickMaster, {2, 0});
  stage.wait(0.3);
  // The first swipe scores. The other three reach the same arrow while it is on its way out and
  // must change nothing, so the loss comes from the time-out during the long wait.
  for (const float travel : {100.0f, 100.0f, 100.0f, -100.0f})
    stage.perform({kMiddle, kMiddle + Vec2{travel, 0}});
  stage.wait(3);
  EXPECT_THAT(stage.takeJournal(), ElementsAre("correct.mp3", "lose.mp3"));
  EXPECT_THAT(stage.settingsFile(), HasSubstr("FlickMasterBest=1\n"));
}

TEST(Weathercast, TheHelpTextWinsAgainstAllNineIcons) {
  Stage stage;
  for (std::uint32_t icon = 0; icon < 9; ++icon) {
    // Counts through the 3 by 3 combinations of the two draws; icon 5, for example, gives 2 and 1.
    stage.startGame(GameId::Weathercast, {icon % 3, icon / 3});
    Player(stage, GameId::Weathercast).winRound();
  }
}

TEST(Matching, TheFirstOfThePairTurnsPurpleAndCannotBeItsOwnPartner) {
  Stage stage;
  stage.startGame(GameId::Matching, {0, 0, 1, 2, 3, 4, 25, 5, 5, 0});
  const std::vector<Thing> letters = stage.look().texts();
  // The W is the pair's letter upside down and serves as a decoy between the two real partners.
  EXPECT_EQ(letters[0].text + letters[1].text + letters[5].text, "MWM");
  stage.tap(letters[5].at);
  // Touching the chosen letter again neither completes the pair nor loses the game, so the journal
  // is still empty below.
  stage.tap(letters[5].at);
  EXPECT_EQ(stage.look().buttonAt(letters[5].at).color, colorPurple);
  EXPECT_EQ(stage.look().texts()[5].color, kWhite);
  EXPECT_THAT(stage.takeJournal(), IsEmpty());
  stage.tap(letters[0].at);
  EXPECT_THAT(stage.takeJournal(), ElementsAre("correct.mp3"));
  // The next round must start without the purple panel and white letter of the choice just made.
  EXPECT_THAT(stage.look().buttons(), Each(testing::Field(&Thing::color, kWhite)));
  EXPECT_THAT(stage.look().texts(), Each(testing::Field(&Thing::color, letters[0].color)));
}

// The player compares pixels, and throws unless exactly one candidate fits.
TEST(MissingPieces, OnEveryCutOfTheJigsawOneCandidateFitsTheHole) {
  Stage stage;
  stage.startGame(GameId::MissingPieces);
  Player player(stage, GameId::MissingPieces);
  // Seven joints with two shapes each make 128 cuts, 0 to 127. The bits pushed here shape the
  // round that follows the win, so one more pass is needed to solve cut 127; cut 128 has its low
  // seven bits clear and merely deals cut 0 again.
  for (std::uint32_t cut = 0; cut <= 128; ++cut) {
    for (int joint = 0; joint < 7; ++joint) stage.host.script.push_back(cut >> joint & 1);
    player.winRound();
    ASSERT_THAT(stage.look().images("pieces_body"), SizeIs(8));
  }
}

TEST(MissingPieces, ATouchBesideTheCandidatesDoesNothing) {
  Stage stage;
  stage.startGame(GameId::MissingPieces, {0, 0, 0, 0, 0, 0, 0, 2});
  const Vec2 last = stage.look().image("pieces_body").at;
  stage.tap(last + Vec2{57, 0});
  EXPECT_THAT(stage.takeJournal(), IsEmpty());
  // The corner at 55, -55 is about 78 from the centre yet still hits, while 57 straight to the
  // side misses: the touch area is a square, not a circle.
  stage.tap(last + Vec2{55, -55});
  EXPECT_THAT(stage.takeJournal(), ElementsAre("correct.mp3"));
}

// The player traces the light through the mirrors as they are drawn.
TEST(Reflection, TheLightComesOutWhereTheMirrorsSendIt) {
  Stage stage;
  stage.startGame(GameId::Reflection);
  Player player(stage, GameId::Reflection);
  for (int round = 0; round < 200; ++round) player.winRound();
}

TEST(Reflection, DrawsTheBeamStretchByStretchAndTurnsItAtTheGlass) {
  constexpr Color kBeam{0xFF, 0xCE, 0x3A};
  Stage stage;
  // From the bottom left, up to cell 3, right to cell 5, and up. Cell 0 would be in the way.
  stage.startGame(GameId::Reflection, {0, 1, 0, 3, 0, 5, 1});
  EXPECT_THAT(stage.takeLog(), ElementsAre("+++++++++++++++   3    6   90   0.000000"));
  const auto seenAt = [&](Vec2 onBoard) { return stage.view().takePicture().at(kMiddle + onBoard); };
  // One sample lies on each stretch of the beam, in the order in which the light travels.
  const auto lit = [&] {
    return std::vector{seenAt({-150, -200}) == kBeam, seenAt({0, 0}) == kBeam, seenAt({150, 200}) == kBeam};
  };
  EXPECT_THAT(lit(), ElementsAre(false, false, false));

  stage.wait(1.4);  // the clock must stand still from here
  stage.tap(kMiddle + Vec2{150, 265});
  EXPECT_THAT(lit(), ElementsAre(true, false, false));
  // This second tap must not count: the journal at the end holds one card sound and one success.
  stage.queue({kMiddle + Vec2{150, 265}});  // again, while the beam is drawn
  stage.wait(0.2);
  EXPECT_THAT(lit(), ElementsAre(true, true, false));
  stage.wait(0.2);
  EXPECT_THAT(lit(), ElementsAre(true, true, true));
  EXPECT_EQ(seenAt({150, 265}), (Color{160, 190, 85}));
  // These points lie 60 beyond the two mirrors, on the lines the beam would follow if it ran past
  // a mirror instead of turning at its centre.
  for (const Vec2 behindGlass : {Vec2{-150, 60}, Vec2{-210, 0}, Vec2{210, 0}, Vec2{150, -60}}) {
    EXPECT_NE(seenAt(behindGlass), kBeam) << behindGlass;
  }
  stage.wait(0.35);
  EXPECT_THAT(stage.takeJournal(), ElementsAre("card.mp3", "correct.mp3"));
}

TEST(Reflection, TheSpotUnderTheFlashlightIsAWrongAnswer) {
  Stage stage;
  stage.startGame(GameId::Reflection, {0, 1, 0, 7, 1});
  stage.tapImage("flashlight");
  // The game ends long before its 1.5 s limit, which shows that the tap was judged.
  EXPECT_NEAR(stage.waitUntil([&] { return stage.isGameOver(); }), 0.55, 1.5 * kFrame);

  // Unlike that one, a wrong spot in plain sight shows its verdict.
  stage.startGame(GameId::Reflection, {0, 1, 0, 7, 1});
  stage.tap(kMiddle + Vec2{150, 265});
  stage.wait(0.3);
  EXPECT_EQ(stage.view().takePicture().at(kMiddle + Vec2{150, 265}), (Color{255, 0, 0}));
}

}  // namespace
}  // namespace kenvaro::test
