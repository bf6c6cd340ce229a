/*
 * Runs the built program in a window on a virtual display and checks it by pixels, settings file,
 * output and exit code. The tests cover a full tour through three sessions that share one data
 * folder, hiding and resizing the window, running without GL or sound, and start-up failures. Each
 * test has its own folder and server, and within a test a program must end before the next one
 * starts on the same data.
 */
#include <csignal>

#include "engine/files.h"
#include "support/checks.h"
#include "support/real_game.h"

namespace kenvaro::test {
namespace {

constexpr Color kInk{0x1C, 0x2B, 0x41};
constexpr Color kBlue{0x1F, 0x74, 0xD0};
constexpr Color kTeal{0x0B, 0x8F, 0x82};
constexpr Vec2 kPlayKey{320, 470};
constexpr Vec2 kNormalKey{115, 320};
constexpr Vec2 kKidsKey{525, 320};

struct RealWindow : testing::Test {
  std::string settings() const { return readFile(data.path() / "kenvaro/settings.txt"); }

  // The log gives the equation away, as the screen does to a person.
  static void answerOneEquation(RealGame& game) {
    const std::string mark = "\n +++++++++   ";
    game.awaitLog(mark);
    // The search below finds the first mark in the whole output, so this answers only the first
    // equation since the program started.
    const std::string log = game.process().output();
    const int op = log[log.find(mark) + mark.size()] - '0';
    // The four keys form a square. Even digits are on the left, and 0 and 1 in the upper row, so 3
    // is at (465, 254).
    game.click({op % 2 == 0 ? 175.0f : 465.0f, op < 2 ? 430.0f : 254.0f});
  }

  TempFolder data;
  VirtualDisplay display;
};

TEST_F(RealWindow, IsPlayedFromTheFirstStartToTheQuitDialog) {
  {
    // The block ends this program before the next one uses the same folder.
    RealGame game(display, data.path());
    game.awaitHome();
    game.click(kPlayKey);
    game.awaitGameSelect();
    EXPECT_TRUE(game.shows({60, 1}, kTeal)) << "the bottom edge should cut the fifth row";
    for (int i = 0; i < kGameCount; ++i) {
      game.startGame(i);
      // No answer is given, so the round ends by itself.
      game.leaveAtGameOver();
      // Read while the program still runs, so the record must be saved by the time the menu is
      // back.
      ASSERT_THAT(settings(), HasSubstr(std::string(gameInfo(i).keyStem) + "Count=1\n"));
    }
    EXPECT_THAT(game.process().output(), Not(HasSubstr("missing")));
    display.closeWindow(game.windowId());
    EXPECT_EQ(game.process().exitCode(), 0);
  }
  {
    RealGame game(display, data.path());
    game.awaitHome();
    game.click(kKidsKey);
    // These two clicks change the language and the sound, as the settings checked below show.
    game.click({38, 38});
    game.click({602, 38});
    game.click(kPlayKey);
    game.awaitGameSelect();
    game.startGame(0);
    answerOneEquation(game);
    game.leaveAtGameOver();
    // SIGKILL leaves no chance to save on the way out, so everything checked next must already be
    // on disk.
    kill(game.process().id(), SIGKILL);
  }
  // The kids' score of 1 comes from the one equation answered, and the normal-mode record from the
  // first session must still be there.
  EXPECT_THAT(settings(), AllOf(HasSubstr("KidsOperationBest=1\n"), HasSubstr("SpeedMatchCount=1\n"),
                                HasSubstr("GameLang=0\n"), HasSubstr("sound_enable=false\n")));

  RealGame game(display, data.path());
  game.awaitHome();
  // The third session must come up in the mode and language that the killed one left.
  EXPECT_TRUE(game.shows(kKidsKey, kInk));
  EXPECT_TRUE(game.shows(kNormalKey, kWhite));
  EXPECT_TRUE(game.shows({16, 38}, {0xDA, 0x25, 0x1D})) << "the Vietnamese flag";
  game.click({320, 200});
  game.awaitColor("the first game's average bar", {268, 916}, kBlue);
  game.pressKey("BackSpace");
  game.awaitHome();
  game.pressKey("Escape");
  game.awaitColor("the quit dialog", {115, 417}, kInk);
  game.click({193, 412});
  EXPECT_EQ(game.process().exitCode(), 0);
  EXPECT_THAT(game.process().output(), testing::EndsWith("event: QUIT / Quit Game\n"));
}

TEST_F(RealWindow, ComesBackFromBeingMinimisedAndFollowsAResize) {
  RealGame game(display, data.path(), {{"LC_ALL", "vi_VN.UTF-8"}});
  game.awaitHome();
  // The exact match shows that a first start under this locale stores the language and nothing
  // else.
  EXPECT_EQ(settings(), "GameLang=0\n");
  const std::string window = game.windowId();
  // With --sync xdotool waits for each change, so the window is really gone before it is mapped
  // again.
  display.xdotool("windowunmap --sync " + window + " windowmap --sync " + window);
  game.awaitHome();

  // Half the height: the picture is at half size, from x = 160 and y = 512.
  display.xdotool("windowsize --sync " + window + " 640 512");
  // The kids key at (525, 320) moves to (160 + 262.5, 512 + 160) = (422.5, 672).
  const Vec2 kidsKey = Vec2{160, 512} + kKidsKey * 0.5f;
  game.awaitColor("the smaller picture", kidsKey, kWhite);
  // x = 150 lies just left of the picture, which starts at 160.
  game.awaitColor("a bar at the side", {150, 700}, {0, 0, 0});
  // The click must be scaled like the picture, or it would miss the key.
  game.click(kidsKey);
  game.awaitColor("kids mode", kidsKey, kInk);
}

TEST_F(RealWindow, PlaysWithoutGLAndWithoutASoundCard) {
  // A second server without GLX replaces the fixture's display here.
  const VirtualDisplay plain("640x1064", {"-extension", "GLX"});
  RealGame game(plain, data.path(), {{"SDL_AUDIODRIVER", "none"}});
  game.awaitHome();
  game.click(kPlayKey);
  game.awaitGameSelect();
  // The pattern must match the whole output, so after the two notices only event lines may follow.
  EXPECT_THAT(game.process().output(),
              testing::MatchesRegex(
                  "D/main: initApp\nno GL context[^\n]*\nno audio device[^\n]*\n(event: [^\n]*\n)*"));
}

TEST_F(RealWindow, WhatItCannotRunWithEndsItWithOneLineOfError) {
  const auto expectFailure = [](Process& process, const std::string& pattern) {
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_THAT(process.output(), testing::MatchesRegex(pattern));
  };
  // An empty value removes DISPLAY. The temporary game lives until the end of the statement, so
  // the reference to its process holds through the call.
  expectFailure(RealGame(display, data.path(), {{"DISPLAY", ""}}).process(), "kenvaro: no display[^\n]*\n");
  {
    const RealGame first(display, data.path());
    // The first copy must be up before the second starts, or it would not be settled which one is
    // refused.
    first.awaitHome();
    expectFailure(RealGame(display, data.path()).process(), "kenvaro: another copy[^\n]*\n");
  }

  // The program and its resources are copied, so that the damage stays out of the build folder.
  // Writing the file doesn't make it executable, hence the permissions.
  data.write("kenvaro-copy", readFile(KENVARO_BUILD_FOLDER "/kenvaro"));
  std::filesystem::permissions(data.path() / "kenvaro-copy", std::filesystem::perms::owner_all);
  std::filesystem::copy(KENVARO_BUILD_FOLDER "/res", data.path() / "res",
                        std::filesystem::copy_options::recursive);
  data.write("res/GameTitle.csb", "<scene>\n<spr");
  Process damaged({data.path() / "kenvaro-copy"}, display.environment(data.path()));
  expectFailure(damaged, "D/main: initApp\nkenvaro: GameTitle.csb:2: [^\n]*\n");
}

}  // namespace
}  // namespace kenvaro::test
