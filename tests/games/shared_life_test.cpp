/*
 * Takes each of the games through the same life and checks the frame they share: help screen,
 * clock, score, records, replay and the ways out. The table kGames holds what differs from game to
 * game, and the EveryGame tests run once per row. A Player finds right and wrong answers, so the
 * tests need no knowledge of a game's rules. The Frame tests after them cover timing around the
 * end of a game and while leaving it. Records are checked through the text of the settings file.
 */
#include "support/checks.h"
#include "support/player.h"

namespace kenvaro::test {
namespace {

// One row of the table: how a game is named in the settings and on the screen, and how long a
// round may last in normal mode.
struct Game {
  GameId id;
  // The settings keys are this stem followed by Best, Count or Sum; in kids mode "Kids" goes in
  // front.
  const char* keyStem;
  const char* englishTitle;
  const char* vietnameseTitle;
  double timeLimit;
  // Time before the clock of the first round starts. It is added to timeLimit unscaled, even in
  // kids mode.
  double secondsToLive;  // from the start button
  TextPair help;         // a few words of it
};

// Lets the test framework print a failing row by its stem instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Game& game) { return out << game.keyStem; }

// clang-format off
constexpr std::array<Game, kGameCount> kGames{{
    {GameId::Operation, "Operation", "Operations", "Các Phép Toán", 2.0, 0,
     {"Phép Toán Chính Xác", "arithmetic symbol"}},
    {GameId::FlickMaster, "FlickMaster", "Swipe Master", "Hướng Mũi Tên", 1.3, 0,
     {"Vuốt Theo Hướng", "Follow The Arrow"}},
    {GameId::Simplicity, "Simplicity", "Simplicity", "Tính Toán Nhanh", 2.5, 0,
     {"Đáp Án Chính Xác", "Correct Answer"}},
    {GameId::OneTwoThree, "OneTwoThree", "One Two Three", "Oẳn Tù Tì", 2.0, 0,
     {"Thắng Hình Màu Tím", "To Win Purple"}},
    {GameId::HigherLower, "HigherLower", "High or Low", "Lớn Hơn Nhỏ Hơn", 1.0, 0.8,
     {"Vuốt Lên", "Greater Than"}},
    {GameId::TouchNumber, "TouchNumber", "Touch Number", "Đánh Số", 2.1, 0,
     {"Từ Nhỏ Đến Lớn", "Ascending Order"}},
    {GameId::FollowTheLeader, "FollowTheLeader", "Follow the Leader", "Ghi Nhớ Thứ Tự", 1.3, 0.8,
     {"Theo Thứ Tự Xuất Hiện", "In The Order"}},
    {GameId::Addition, "Addition", "Addition", "Phép Cộng", 2.0, 0,
     {"Có Tổng Là", "Sum Up Panels"}},
    {GameId::Matching, "Matching", "Matching", "Hình Giống Nhau", 2.0, 0,
     {"Chọn Hai Hình", "Matching Pair"}},
    {GameId::ColorDeception, "ColorDeception", "Color of Deception", "Sắc Màu Sai Trái", 1.1, 0,
     {"Khác Với Chữ", "Choose The Color"}},
    {GameId::Concentration, "Concentration", "Concentration", "Lật Hình", 1.7, 1.6,
     {"Mở Các Hình", "Pair Up"}},
    {GameId::Reflection, "Reflection", "Reflection", "Phản Chiếu", 1.5, 0,
     {"Ánh Sáng", "Touch The Spot"}},
    {GameId::UnfollowTheLeader, "UnfollowTheLeader", "Unfollow the Leader", "Ghi Nhớ Thứ Tự Ngược", 1.5, 0.8,
     {"Ngược Thứ Tự", "Opposite Order"}},
    {GameId::TouchTheColor, "TouchTheColor", "Touch the Color", "Nhớ Màu", 2.0, 1.6,
     {"Của Từng Màu", "Of Each Color"}},
    {GameId::Weathercast, "Weathercast", "Weathercast", "Thời Tiết", 1.2, 0,
     {"Giống Cả Hình Dạng", "Same Shape"}},
    {GameId::SpinningBlock, "SpinningBlock", "Spinning Block", "Khối Quay", 1.4, 2.5,
     {"Khối Màu Tím", "Purple Block"}},
    {GameId::MissingPieces, "MissingPieces", "Missing Pieces", "Ghép Hình", 1.5, 0,
     {"Mảnh Ghép", "Find The Missing"}},
    {GameId::SpeedMatch, "SpeedMatch", "Speed Match", "Ghi Nhớ Nhanh", 0.7, 0.8,
     {"Giống Hình Trước", "Same Previous Card"}},
}};
// clang-format on

class EveryGame : public testing::TestWithParam<Game> {
 protected:
  // The three lines are searched for as one block, so they must stand next to each other in the
  // file and in this order.
  static std::string record(const std::string& stem, int best, int count, int sum) {
    return stem + "Best=" + std::to_string(best) + "\n" + stem + "Count=" + std::to_string(count) + "\n" +
           stem + "Sum=" + std::to_string(sum) + "\n";
  }

  // Scores, answers wrongly, plays again, runs out of time, and leaves.
  static void liveItsLife(Stage& stage, const std::string& stem, double timeFactor, const Lines& words) {
    // The expected texts below spell this number out as "12", so the two must change together.
    constexpr int kRounds = 12;
    const Game& game = GetParam();
    stage.show(gameInfo(game.id).createScene());
    // The words come in a fixed order: title, start button, score label, best label, part of the
    // help text.
    EXPECT_TRUE(stage.look().shows(words[0]));
    EXPECT_THAT(textsOf(stage), Contains(HasSubstr(words[4])));
    EXPECT_THAT(stage.look().images("back"), IsEmpty());
    // Longer than the longest first round in normal mode, 2.5 + 1.4 = 3.9 s for SpinningBlock. The
    // clock must not run while the help is shown.
    stage.wait(4);
    stage.tapText(words[1]);

    Player player(stage, game.id);
    for (int round = 0; round < kRounds; ++round) player.winRound();
    // Drops the success sounds, so that the check after the lost round sees fresh entries.
    stage.takeJournal();
    // For SpeedMatch, for example, the wrong answer must end the game within 0.7 * 0.55 = 0.385 s.
    EXPECT_LT(player.loseRound(), game.timeLimit * 0.55) << "it was the time-out that ended the game";
    EXPECT_EQ(stage.takeJournal().back(), "lose.mp3");
    EXPECT_EQ(textsOf(stage), (Lines{words[2], "12", words[3], "12"}));
    EXPECT_THAT(stage.settingsFile(), HasSubstr(record(stem, kRounds, 1, kRounds)));
    EXPECT_EQ(stage.look().timeBar(), -1);

    // The keys of the game-over view do not react at once, so a tap right away would be lost.
    stage.wait(1);
    stage.tapImage("play");
    const double lasted = kFrame + stage.waitUntil([&] { return stage.isGameOver(); });
    // In kids mode SpinningBlock lasts 2.5 + 1.4 * 2.5 = 6 s. The margin is about two frames.
    EXPECT_NEAR(lasted, game.secondsToLive + game.timeLimit * timeFactor, 2.01 * kFrame);
    EXPECT_THAT(stage.takeJournal(), Contains("lose.mp3").Times(1));
    EXPECT_EQ(textsOf(stage), (Lines{words[2], "0", words[3], "12"}));

    stage.wait(1);
    stage.tapImage("grid");
    stage.settle();
    EXPECT_THAT(stage.look().images("GUI/Menu/"), SizeIs(kGameCount));
    // The second game scored 0: it adds one to the count and leaves best and sum as they were.
    EXPECT_THAT(stage.settingsFile(), HasSubstr(record(stem, kRounds, 2, kRounds)));
    EXPECT_THAT(stage.takeLog(), Each(Not(HasSubstr("missing"))));
  }

  // Gives the texts in the order in which look() lists them, so a comparison with a list also
  // fails on an extra or misplaced text.
  static Lines textsOf(const Stage& stage) {
    Lines texts;
    for (const Thing& thing : stage.look().texts()) texts.push_back(thing.text);
    return texts;
  }
};

TEST_P(EveryGame, LivesItsLifeInNormalMode) {
  Stage stage;
  liveItsLife(stage, GetParam().keyStem, 1,
              {GetParam().englishTitle, "Start", "Score:", "Best:", GetParam().help.english});
  // Normal mode must not touch the keys of kids mode.
  EXPECT_THAT(stage.settingsFile(), Not(HasSubstr("Kids")));
}

TEST_P(EveryGame, LivesItsLifeInKidsModeInVietnameseOnATallPhone) {
  const std::string stem = GetParam().keyStem;
  // A best of 30 lies above the 12 that the kids game reaches. If the two modes shared a record,
  // the screen would show 30.
  const std::string normalRecord = record(stem, 30, 4, 50);
  Stage stage(deviceOfSize(720, 1600), "GameLang=0\nisKidsMode=true\n" + normalRecord);
  stage.host.chance.seed(2);
  liveItsLife(stage, "Kids" + stem, 2.5,
              {GetParam().vietnameseTitle, "Bắt Đầu", "Điểm:", "Cao Nhất:", GetParam().help.vietnamese});
  EXPECT_THAT(stage.settingsFile(), HasSubstr(normalRecord));
}

TEST_P(EveryGame, IsLeftAtTheLastMomentWithoutARecord) {
  Stage stage;
  stage.startGame(GetParam().id);
  // Half of the limit has passed, so the bar must stand near 320, half of its full 640.
  stage.wait(GetParam().secondsToLive + GetParam().timeLimit / 2);
  EXPECT_NEAR(stage.look().timeBar(), 320, 32);
  EXPECT_EQ(stage.view().takePicture().at({1, 858}), (Color{0xFF, 0xCE, 0x3A})) << "the bar's left end";
  // Stops 0.05 s short of the time-out. The change of screen then outlasts the limit, yet no loss
  // may sound and no record may be written.
  stage.wait(GetParam().timeLimit / 2 - 0.05);
  stage.tapImage("back");
  stage.settle();
  EXPECT_THAT(stage.takeJournal(), ElementsAre("button.mp3", "sendEventScreen Menu Game Menu"));
  EXPECT_EQ(stage.settingsFile(), "GameLang=1\n");
}

// The prefix is empty and no name generator is given, so the tests are told apart by the index of
// their row.
INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(kGames));

TEST(Frame, ARightAnswerAfterAWrongOneInTheSameFrameIsTooLate) {
  for (const GameId id : {GameId::Simplicity, GameId::TouchNumber, GameId::Matching, GameId::SpinningBlock,
                          GameId::SpeedMatch}) {
    Stage stage;
    stage.startGame(id);
    Player player(stage, id);
    player.watch();
    const Plan plan = player.think();
    // The wrong gestures are queued first, and the single step below delivers everything in one
    // frame. The loss must already shut out the right answer that follows it.
    for (const auto& gestures : {plan.wrong, plan.right}) {
      for (const Gesture& gesture : gestures) stage.queue(gesture);
    }
    stage.step();
    EXPECT_THAT(stage.takeJournal(), ElementsAre("lose.mp3")) << gameInfo(id).className;
  }
}

TEST(Frame, AWrongAnswerOnTheWayOutWritesNoRecord) {
  Stage stage;
  // These draws give 4 + 3 = 7, so the minus tapped below is a wrong answer.
  stage.startGame(GameId::Operation, {0, 5, 2});
  stage.press(kKeyEscape);
  stage.tapImage("minus");
  stage.settle();
  EXPECT_EQ(stage.settingsFile(), "GameLang=1\n");
}

TEST(Frame, GoingBackAgainOnTheWayOutDoesNothing) {
  Stage stage;
  stage.startGame(GameId::Operation);
  stage.press(kKeyEscape);
  stage.wait(0.1);
  // The round goes on while the screen changes. The bar must keep shrinking after the second
  // request, which leaves no further trace in the journal.
  const float bar = stage.look().timeBar();
  stage.tapImage("back");
  EXPECT_LT(stage.look().timeBar(), bar);
  EXPECT_THAT(stage.takeJournal(), ElementsAre("button.mp3", "sendEventScreen Menu Game Menu"));
}

TEST(Frame, ATouchThatBeginsJustAfterTheGameOverPressesNoKey) {
  Stage stage;
  const auto runOutOfTime = [&] {
    stage.startGame(GameId::Reflection);
    stage.waitUntil([&] { return stage.isGameOver(); });
    stage.takeJournal();
  };
  for (const char* symbol : {"play", "grid"}) {
    runOutOfTime();
    const Vec2 key = stage.look().image(symbol).at;
    stage.tap(key);
    // The next touch begins about two frames before the keys come alive at 0.3 s and ends once
    // they have. Its beginning decides, so it presses nothing.
    stage.wait(0.3 - 2 * kFrame);
    stage.touch(Phase::Began, key);
    stage.wait(2 * kFrame);
    stage.touch(Phase::Ended, key);
    // Handles the release without letting time pass.
    stage.step(0);
    EXPECT_THAT(stage.takeJournal(), IsEmpty()) << symbol;
    stage.tap(key);
    EXPECT_THAT(stage.takeJournal(), Contains("button.mp3")) << symbol;
  }

  runOutOfTime();
  // The back key is not held up by the delay that applies to touches.
  stage.press(kKeyEscape);
  EXPECT_THAT(stage.takeJournal(), ElementsAre("button.mp3", "sendEventScreen Menu Game Menu"));
}

TEST(Frame, AReplayStartsWithoutTheSuccessSound) {
  Stage stage;
  stage.startGame(GameId::Weathercast);
  Player player(stage, GameId::Weathercast);
  player.winRound();
  player.loseRound();
  stage.wait(1);
  stage.tapImage("play");
  EXPECT_THAT(stage.takeJournal(), ElementsAre("correct.mp3", "lose.mp3", "button.mp3"));
}

TEST(Frame, CountAndSumStopAtTheLargestInteger) {
  // The count is already at the largest 32-bit integer and the sum one below it. Two points would
  // take the sum past the end; it must stop there instead of wrapping round.
  Stage stage({}, "MatchingCount=2147483647\nMatchingSum=2147483646\n");
  stage.startGame(GameId::Matching);
  Player player(stage, GameId::Matching);
  player.winRound();
  player.winRound();
  player.loseRound();
  EXPECT_THAT(stage.settingsFile(),
              HasSubstr("MatchingBest=2\nMatchingCount=2147483647\nMatchingSum=2147483647\n"));
}

}  // namespace
}  // namespace kenvaro::test
