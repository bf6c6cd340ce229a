/*
 * Feeds the game a long random but repeatable mix of taps, drags, loose touches, keys and pauses.
 * After every thousand events the test checks that the list of games can still be reached and that
 * no log line speaks of something missing. At the end it restarts the game and checks that the
 * saved scores agree with each other and that each game was finished at least once.
 */
#include <set>

#include "app/game_app.h"
#include "games/frame/score_record.h"
#include "support/checks.h"

namespace kenvaro::test {
namespace {

// Hammers the game with seeded, senseless input.
class Monkey {
 public:
  explicit Monkey(Stage& stage) : stage_(stage) {}

  void act() {
    const int finger = below(3);
    // Of a hundred, 40 are taps, 18 drags, 22 single touch phases, 4 keys, 1 a move to the
    // background and 15 a return from it. Returns are frequent, so the game doesn't stay in the
    // background for long.
    const int what = below(100);
    if (what < 40) {
      stage_.queue({target()});
    } else if (what < 58) {
      stage_.queue({anywhere(), anywhere()});
    } else if (what < 80) {
      // The phase is drawn by itself, so a finger may end or move without having begun.
      stage_.touch(static_cast<Phase>(below(4)), target(), finger);
    } else if (what < 84) {
      engine().post(KeyRelease{std::array{kKeyEscape, kKeyBackspace, kKeyHome, 1000}[below(4)]});
    } else if (what < 85) {
      engine().application().onBackground();
    } else {
      engine().application().onForeground();
    }
    // Often no frame at all, so that events pile up within one.
    if (below(4) > 0) stage_.step(std::array{0.0, 0.001, kFrame, kFrame, 0.05, 0.11, 0.3, 1.0}[below(8)]);
  }

 private:
  int below(int count) { return static_cast<int>(chance_() % count); }
  // x runs from -30 to 669 and y from -30 to 989, past each edge of the 640 x 960 screen.
  Vec2 anywhere() { return {static_cast<float>(below(700) - 30), static_cast<float>(below(1020) - 30)}; }

  Vec2 target() {
    // Two times in three a button is aimed at, if there is one. Purely random points would seldom
    // get through the menus.
    const std::vector<Thing> buttons = stage_.look().buttons();
    return buttons.empty() || below(3) == 0 ? anywhere()
                                            : buttons[below(static_cast<int>(buttons.size()))].at;
  }

  Stage& stage_;
  std::mt19937 chance_{2024};
};

// From anywhere, back keys and a tap on the play button reach the list of games.
void expectAWayOut(Stage& stage) {
  engine().application().onForeground();
  // Lifts the three fingers that the monkey may have left down, which could otherwise disturb the
  // taps that follow.
  for (int finger = 0; finger < 3; ++finger) stage.touch(Phase::Cancelled, {-99, -99}, finger);
  stage.wait(1.2);
  const auto isHome = [&] {
    return !stage.look().images("btn_sound").empty() && stage.look().images("bg_review").empty();
  };
  // At most two back presses may be needed. Pressing on at the home menu would not be a way to the
  // games, so the loop stops there.
  for (int presses = 0; presses < 2 && !isHome(); ++presses) {
    stage.press(kKeyEscape);
    stage.wait(0.6);
  }
  ASSERT_TRUE(isHome());
  stage.tapImage("play");
  stage.settle();
  ASSERT_THAT(stage.look().images("GUI/Menu/"), SizeIs(kGameCount));
}

// KENVARO_MONKEY_EVENTS sets the length of the run.
TEST(Monkey, BreaksNothingAndLeavesEveryRecordConsistent) {
  const char* wanted = std::getenv("KENVARO_MONKEY_EVENTS");
  const int events = wanted ? std::stoi(wanted) : 30000;
  Stage stage;
  Monkey monkey(stage);
  for (int event = 1; event <= events; ++event) {
    monkey.act();
    if (event % 1000 != 0) continue;
    ASSERT_NO_FATAL_FAILURE(expectAWayOut(stage)) << "after " << event << " events";
    ASSERT_THAT(stage.takeLog(), Each(Not(HasSubstr("missing"))));
    stage.takeJournal();
  }
  // Each Java reference made during the run must have been deleted.
  EXPECT_THAT(stage.host.javaReferences, IsEmpty());

  // The records are then read by a fresh engine from the same settings folder.
  stage.relaunch();
  std::set<int> finished;
  for (const bool kids : {false, true}) {
    GameApp::setBoolByName(kKidsModeKey, kids);
    for (int i = 0; i < kGameCount; ++i) {
      const ScoreRecord record(gameInfo(i).keyStem);
      // The best score is part of the sum, and no score exceeds the best. Scores 3 and 5 give 5 <=
      // 8 <= 5 * 2. Without any game all three are 0, which passes too.
      EXPECT_LE(record.best(), record.sum()) << gameInfo(i).keyStem;
      EXPECT_LE(record.sum(), record.best() * record.count()) << gameInfo(i).keyStem;
      // Both modes add to one set, so a game finished in either mode counts.
      if (record.count() > 0) finished.insert(i);
    }
  }
  EXPECT_THAT(finished, SizeIs(kGameCount)) << "some game was never played to its end";
}

}  // namespace
}  // namespace kenvaro::test
