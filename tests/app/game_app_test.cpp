/*
 * Tests the application as a whole, from launch to the home menu, on a `Stage` whose host records
 * what the game asks of it. The tests act through key presses, waiting or the static helpers, and
 * then compare the journal, the log, the settings file or the picture with what they expect.
 * Several take the journal once at the start, so that the launch's own entry doesn't count in the
 * later comparison.
 */
#include "app/game_app.h"

#include "app/admob_helper.h"
#include "menus/home_menu_scene.h"
#include "support/checks.h"

namespace kenvaro::test {
namespace {

TEST(Launch, OpensOneViewAndHandsOverFromTheSplashWithoutAFade) {
  Stage stage;
  EXPECT_THAT(stage.takeJournal(), ElementsAre("systemLog main initApp"));
  EXPECT_EQ(stage.host.viewAttributes, (ContextAttributes{8, 8, 8, 8, 24, 8}));

  // Escape during the splash must have no effect: the journal taken below holds no `quitApp`, just
  // the home menu's event.
  stage.press(kKeyEscape);
  const double shown = kFrame + stage.waitUntil([&] { return stage.look().images("splash").empty(); });
  EXPECT_NEAR(shown, 0.1, 1.01 * kFrame);
  EXPECT_FALSE(engine().scenes().isChanging());
  stage.wait(1);
  EXPECT_THAT(stage.takeJournal(), ElementsAre("sendEventScreen MENU HomeMenuScene"));
  EXPECT_THAT(stage.takeLog(), IsEmpty());

  // A second launch must not open another view, so there is still a single title.
  engine().application().onLaunch();
  EXPECT_THAT(stage.host.viewTitles, ElementsAre("Kenvaro"));
}

TEST(Launch, TheSplashCoversTheVisibleArea) {
  // The splash keeps its 640:1024 shape and is centred, overflowing one direction if it must. A
  // height of 1920 needs a width of 1200, which is 120 more than 1080, so it starts at -60. A
  // width of 1920 needs a height of 3072, which starts at (1080 - 3072) / 2 = -996.
  const std::vector<std::pair<Rect, Rect>> cases{
      {{{0, 0}, {1080, 1920}}, {{-60, 0}, {1200, 1920}}},
      {{{0, 0}, {1920, 1080}}, {{0, -996}, {1920, 3072}}},
      {{{30, 50}, {640, 1024}}, {{30, 50}, {640, 1024}}},
  };
  for (const auto& [visible, covered] : cases) {
    EXPECT_EQ(Stage({.visibleArea = visible}).look().image("splash").box, covered);
  }
}

TEST(Language, FollowsTheDeviceUntilOneIsStored) {
  struct Case {
    const char* device;
    const char* stored;
    const char* afterwards;
    const char* caption;
  };
  // The device's code has to match in full, so "vie" gives English. A stored 5 is kept and read as
  // English, while a negative number counts as nothing stored and is replaced by the device's
  // language.
  for (const Case& c : std::vector<Case>{
           {"vi", "", "GameLang=0\n", "Báo Cáo"},
           {"vie", "", "GameLang=1\n", "Reports"},
           {"", "", "GameLang=1\n", "Reports"},
           {"vi", "GameLang=5\n", "GameLang=5\n", "Reports"},
           {"vi", "GameLang=-3\n", "GameLang=0\n", "Báo Cáo"},
           {"en", "GameLang=0\n", "GameLang=0\n", "Báo Cáo"},
       }) {
    Stage stage({.language = c.device}, c.stored);
    // Long enough to outlast the splash's 0.1 seconds, so that the menu's caption is there to
    // read.
    stage.wait(0.2);
    EXPECT_TRUE(stage.look().shows(c.caption)) << c.device << ' ' << c.stored;
    EXPECT_EQ(stage.settingsFile(), c.afterwards);
  }
}

TEST(Sound, TheSwitchGatesBothFormsAndMusicIsNotRestarted) {
  Stage stage;
  stage.takeJournal();
  GameApp::playSound("snd/yes.mp3", false);
  // Music is already playing, so this leaves no entry; "card.mp3" does, because it comes after a
  // stop.
  GameApp::playSound("snd/lose.mp3", false);
  GameApp::stopBgSound();
  GameApp::playSound("snd/card.mp3", false);
  GameApp::stopBgSound();
  GameApp::setBoolByName("sound_enable", false);
  GameApp::playSound("snd/yes.mp3", false);
  GameApp::playSound("snd/yes.mp3", true);
  EXPECT_THAT(stage.takeJournal(), ElementsAre("music yes.mp3", "music card.mp3"));
}

TEST(Java, CallsLeaveNoReferenceAndAMissingMethodIsSkipped) {
  Stage stage;
  stage.takeJournal();
  AdmobHelper::sendEventScreen("A", "B");
  // The call for C and D must vanish without stopping the `quitApp` after it, and the failed
  // look-up must not leave a reference behind either.
  stage.host.missingJavaMethods = {"sendEventScreen"};
  AdmobHelper::sendEventScreen("C", "D");
  AdmobHelper::quitApp();
  EXPECT_THAT(stage.takeJournal(), ElementsAre("sendEventScreen A B", "quitApp"));
  EXPECT_THAT(stage.host.javaReferences, IsEmpty());
}

}  // namespace
}  // namespace kenvaro::test
