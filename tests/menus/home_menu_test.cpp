/*
 * Drives the home menu and its quit dialog on a 720 by 1280 screen, from a scene shown afresh for
 * each test. Taps and keys go in through the Stage, and the effects come back as sounds and app
 * calls in the journal, as texts and images on the screen, and as lines in the settings file.
 * Several tests send more input than may take effect, to pin down what is ignored during a change
 * of screen or while the dialog is open.
 */
#include "menus/home_menu_scene.h"
#include "support/checks.h"

namespace kenvaro::test {
namespace {

struct HomeMenu : testing::Test {
  HomeMenu() { stage.show(HomeMenuScene::createScene()); }
  bool showsDialog() const { return !stage.look().images("bg_review").empty(); }

  Stage stage{deviceOfSize(720, 1280)};
};

TEST_F(HomeMenu, LaysItselfAndItsDialogOutFromTheVisibleSize) {
  // The first button must sit at 360, 567.1: the middle of the width, and 409.6 + 157.5 up.
  EXPECT_THAT(stage.look().buttons().at(0).at, IsAt(360, 409.6 + 140 * 1.125));
  EXPECT_THAT(stage.look().image("soundon").box.origin, IsAt(720 - 79.2, 7.2));
  EXPECT_THAT(stage.look().image("langus").at, IsAt(43.2, 43.2));

  stage.press(kKeyBackspace);
  const Sight sight = stage.look();
  EXPECT_THAT(sight.image("btn_review").at, IsAt(480, 527.5));
  EXPECT_THAT(sight.image("btn_exit").at, IsAt(217.5, 527.5));
  EXPECT_THAT(sight.image("btn_cancel").at, IsAt(615, 812.5));
  EXPECT_THAT(sight.text("Quit Game?").at, IsAt(360, 715));
  EXPECT_NEAR(sight.text("Quit Game?").box.size.width, 450, 0.01);
}

TEST_F(HomeMenu, SwitchesModeSoundAndLanguageAndKeepsThem) {
  // A mode counts as chosen when its caption is white and the picture 40 above the caption's
  // centre is dark, so text and background are both checked.
  const auto isChosen = [&](const char* caption) {
    const Thing text = stage.look().text(caption);
    return text.color == kWhite && stage.view().takePicture().at(text.at + Vec2{0, 40}).r < 50;
  };
  EXPECT_TRUE(isChosen("Challenge"));
  stage.tapText("Kids Mode");
  // The second tap must keep kids mode on rather than toggle it back.
  stage.tapText("Kids Mode");
  stage.tapImage("soundon");
  // Neither choosing a mode nor switching the sound off clicks. The two clicks expected further
  // down come from switching the sound on and from the language.
  EXPECT_THAT(stage.takeJournal(), IsEmpty());
  stage.tapImage("soundoff");
  stage.tapImage("langus");
  stage.tapImage("soundon");
  EXPECT_THAT(stage.takeJournal(), ElementsAre("button.mp3", "button.mp3"));
  EXPECT_TRUE(stage.look().shows("Báo Cáo"));
  EXPECT_EQ(stage.settingsFile(), "GameLang=0\nisKidsMode=true\nsound_enable=false\n");

  // Starts the app again, so what shows next has to come from the settings file.
  stage.relaunch();
  stage.wait(0.2);
  EXPECT_TRUE(isChosen("Trẻ Em"));
  EXPECT_FALSE(isChosen("Thử Thách"));
  EXPECT_THAT(stage.look().images("soundoff"), SizeIs(1));
  stage.press(kKeyEscape);
  EXPECT_TRUE(stage.look().shows("Thoát Game?"));
  EXPECT_THAT(stage.look().images("_vi.png"), SizeIs(2));
}

TEST_F(HomeMenu, LeadsToTheGamesAndTheReportAndBack) {
  stage.tapImage("play");
  // Without settling, the next tap would fall into the change of screen and be ignored.
  stage.settle();
  stage.tapImage("back");
  stage.settle();
  stage.tapText("Reports");
  stage.settle();
  stage.press(kKeyEscape);
  stage.settle();
  EXPECT_THAT(stage.takeJournal(), ElementsAre("button.mp3", "sendEventScreen Menu Game Menu", "button.mp3",
                                               "sendEventScreen MENU HomeMenuScene", "button.mp3",
                                               "sendEventScreen MENU ReportScene", "button.mp3",
                                               "sendEventScreen MENU HomeMenuScene"));
  EXPECT_TRUE(stage.look().shows("Challenge"));
}

TEST_F(HomeMenu, ADoubleClickLeavesOnce) {
  stage.tapImage("play");
  stage.tapImage("play");
  stage.tapText("Reports");
  stage.settle();
  EXPECT_THAT(stage.takeJournal(), ElementsAre("button.mp3", "sendEventScreen Menu Game Menu"));
}

TEST_F(HomeMenu, LogsEveryKey) {
  stage.press(kKeyHome);
  stage.press(99);
  // The home key writes two lines, the general one with its code 21 and one of its own; 99 gets
  // just the general line.
  EXPECT_THAT(stage.takeLog(), ElementsAre("You pressed back button    21", "You pressed home button",
                                           "You pressed back button    99"));
  EXPECT_FALSE(showsDialog());
}

TEST_F(HomeMenu, IsInertUntilItsDialogHasShrunkAway) {
  stage.press(kKeyEscape);
  stage.tapText("Reports");
  stage.press(kKeyEscape);
  // The dialog takes between 0.4 and 0.5 s to close. A tap at 0.4 s is still ignored, and the same
  // tap 0.1 s later switches the language.
  stage.wait(0.4);
  stage.tapImage("langus");
  EXPECT_TRUE(showsDialog());
  stage.wait(0.1);
  EXPECT_THAT(stage.takeJournal(), IsEmpty());
  stage.tapImage("langus");
  EXPECT_TRUE(stage.look().shows("Báo Cáo"));
}

TEST_F(HomeMenu, OfSeveralClosingsOnlyTheFirstTakesEffect) {
  // Each row lists the buttons hit in one go and the journal that must follow. In the third row
  // the review button still plays its sound, but the cancel before it keeps the review from
  // opening.
  const std::vector<std::pair<Lines, Lines>> cases{
      {{"btn_cancel", "btn_exit"}, {}},
      {{"btn_exit", "btn_exit"}, {"sendEventScreen QUIT Quit Game", "quitApp"}},
      {{"btn_cancel", "btn_review"}, {"yes.mp3"}},
      {{"btn_review", "btn_exit"}, {"yes.mp3", "sendEventScreen QUIT Review Click", "reviewApp"}},
  };
  for (const auto& [buttons, effects] : cases) {
    // The cases share one stage and its settings. The row that really opens the review must come
    // last, because it writes WasReview for good.
    EXPECT_THAT(stage.settingsFile(), Not(HasSubstr("WasReview")));
    stage.press(kKeyEscape);
    for (const std::string& button : buttons) stage.queue({stage.look().image(button).at});
    stage.press(kKeyEscape);
    stage.wait(1);
    EXPECT_EQ(stage.takeJournal(), effects);
    EXPECT_FALSE(showsDialog());
  }
  EXPECT_THAT(stage.settingsFile(), HasSubstr("WasReview=true"));
}

}  // namespace
}  // namespace kenvaro::test
