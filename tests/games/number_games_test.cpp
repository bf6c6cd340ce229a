/*
 * Plays the number games on a Stage and checks which rounds they deal and how they judge answers.
 * A list of draws given to startGame fixes the numbers of a round; taps, swipes and waits then
 * move the game on. Results are read from look(), takeJournal() for sounds and takeLog(). The take
 * calls also clear what they return, so an expectation covers what happened since the last one.
 */
#include "games/frame/mini_game.h"
#include "support/checks.h"
#include "support/player.h"

namespace kenvaro::test {
namespace {

using Draws = std::deque<std::uint32_t>;

TEST(Addition, ATouchedPanelIsAwayForASecondOrUntilTheNextGame) {
  Stage stage;
  // The draw 8 asks for 18, met by touching 9 twice; the draw 0 then asks for 10.
  stage.startGame(GameId::Addition, {8, 0});
  const Vec2 nine = stage.look().text("9").at;
  stage.tap(nine);
  stage.wait(0.9);
  stage.tap(nine);
  EXPECT_FALSE(stage.look().shows("9"));
  stage.wait(0.1);
  stage.tap(nine);
  EXPECT_THAT(stage.takeJournal(), ElementsAre("correct.mp3"));

  stage.tapText("8");
  stage.tapText("3");  // one over ten
  stage.wait(0.5);
  stage.tapImage("play");
  EXPECT_THAT(stage.look().buttons(), SizeIs(9));
  const std::string mark = "+++++++++++++++++++++++xxxxxxxxx    ";
  EXPECT_THAT(stage.takeLog(),
              ElementsAre(mark + "3     0.000000", mark + "3     0.000000", mark + "1     2.016667",
                          mark + "2     2.016667", mark + "3     2.016667"));

  // The first 8 was touched about 0.5 s before the replay, so its return would fall due about 0.5
  // s into this game. At 0.9 s this game's own second is not over yet.
  stage.tapText("8");
  stage.wait(0.9);
  EXPECT_FALSE(stage.look().shows("8")) << "the last game brought it back";
}

TEST(Operation, DrawsItsEquationsAndKeepsThePlaceholderInTheGap) {
  // For plus, the second draw plus 2 is the result and the third plus 1 the right-hand number: 5
  // and 2 give 7 and 3, which leaves 4 on the left.
  const std::vector<std::pair<Draws, std::string>> cases{
      {{0, 5, 2}, "4     3 = 7"},          {{0, 48, 24}, "25     25 = 50"}, {{1, 6, 6}, "7     7 = 0"},
      {{2, 48, 4}, "5     10 = 50"},       {{3, 10, 1}, "12     3 = 4"},    {{3, 19, 9, 4}, "15     15 = 1"},
      {{0, 2, 1, 2, 7, 2}, "3     3 = 9"},  // after discarding 2 + 2 = 4
  };
  Stage stage;
  for (const auto& [draws, text] : cases) {
    stage.startGame(GameId::Operation, draws);
    EXPECT_THAT(stage.host.script, IsEmpty());
    EXPECT_THAT(stage.takeLog(),
                ElementsAre(AllOf(testing::StartsWith(" +++++++++   "), testing::EndsWith("    " + text))));

    const Rect placeholder = stage.look().image("plate").box;
    // A character is 50 wide, so 25 + 25 has its gap 100 from the text's left edge and its
    // placeholder centred near 154.
    const float gapStart = stage.look().text(text).box.origin.x + 50 * static_cast<float>(text.find(' '));
    EXPECT_NEAR(placeholder.origin.x + placeholder.size.width / 2, gapStart + 54, 2) << text;
  }
}

TEST(Operation, ADiscardedEquationRepeatsTheSuccessSound) {
  Stage stage;
  // The middle draws 3, 2, 0 make the equation that is thrown away. The logged number rises by one
  // although the sound comes twice.
  stage.startGame(GameId::Operation, {0, 5, 2, 3, 2, 0, 1, 6, 6});
  stage.takeLog();
  stage.tapImage("plus");
  EXPECT_THAT(stage.takeJournal(), ElementsAre("correct.mp3", "correct.mp3"));
  EXPECT_THAT(stage.takeLog(), ElementsAre("press +++++++++   0", " +++++++++   1    7     7 = 0"));
}

// The players throw at a round that has no answer, or more than one.
TEST(NumberGames, EveryRoundHasExactlyOneAnswer) {
  for (const GameId id : {GameId::Operation, GameId::Simplicity, GameId::HigherLower}) {
    Stage stage;
    stage.startGame(id);
    Player player(stage, id);
    for (int round = 0; round < 400; ++round) player.winRound();
  }
}

TEST(Simplicity, WritesEachFormAndFillsTheOtherSlotsWithFreshDecoys) {
  // Draws 2, 4, 1 give the operands 3, 5, 2. The first draw picks the form: 0 gives 3 + 5 - 2 = 6,
  // 2 gives 3 - (5 - 2) = 0, and 3 gives (3 - 5) - 2 = -4.
  const std::vector<std::pair<Draws, Lines>> cases{
      {{0, 2, 4, 1, 0, 1, 0, 0, 14, 8}, {"6", "-1", "13", "7", "3 + 5 - 2 = ?"}},
      {{3, 2, 4, 1, 1, 1, 1, 0, 1, 2}, {"-11", "-10", "-9", "-4", "(3 - 5) - 2 = ?"}},
      {{2, 2, 4, 1, 1, 1, 2, 7, 8, 8, 9, 6}, {"1", "2", "0", "-1", "3 - (5 - 2) = ?"}},
  };
  Stage stage;
  for (const auto& [draws, texts] : cases) {
    stage.startGame(GameId::Simplicity, draws);
    EXPECT_THAT(stage.look().texts(), testing::Pointwise(testing::Truly([](const auto& pair) {
                                                           return std::get<0>(pair).text == std::get<1>(pair);
                                                         }),
                                                         texts));
  }
}

TEST(HigherLower, JudgesOnlyClearVerticalSwipesThatEndWhileLive) {
  Stage stage;
  stage.startGame(GameId::HigherLower, {41, 41, 56});
  stage.wait(0.3);
  EXPECT_TRUE(stage.look().shows("42"));
  stage.perform({{320, 400}, {320, 700}});  // during the opening
  stage.wait(0.6);
  EXPECT_TRUE(stage.look().shows("57"));
  // A fall of 32 is ignored however far the finger goes sideways. The next touch climbs 33, which
  // is enough, and counts although it is cancelled.
  stage.perform({{320, 400}, {20, 368}});
  EXPECT_FALSE(stage.isGameOver());

  stage.touch(Phase::Began, {320, 400});
  stage.touch(Phase::Cancelled, {20, 433});
  stage.wait(0.25);
  EXPECT_THAT(stage.takeJournal(), ElementsAre("correct.mp3"));
}

TEST(TouchNumber, DealsFourConsecutiveNumbersAndClicksForAllButTheLast) {
  Stage stage;
  stage.startGame(GameId::TouchNumber, {8, 8, 0, 4, 2, 1, 5});
  EXPECT_THAT(stage.look().buttons(), AllOf(SizeIs(4), Each(testing::Field(&Thing::color, colorOrange))));
  EXPECT_THAT(stage.look().text("6").at - stage.look().text("8").at, IsAt(180, -178));
  // Orange asks for the numbers from high to low, so 6 comes last.
  for (const char* number : {"9", "8", "7"}) stage.tapText(number);
  EXPECT_THAT(stage.look().texts(), SizeIs(1));
  stage.tapText("6");
  EXPECT_THAT(stage.takeJournal(), ElementsAre("button.mp3", "button.mp3", "button.mp3", "correct.mp3"));
}

}  // namespace
}  // namespace kenvaro::test
