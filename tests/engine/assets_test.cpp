/*
 * Checks that scene files, images and sounds load as asked and that faulty ones fail in a
 * controlled way. addAsset() puts a file of the test's own in front of the loader, and loadScene()
 * or a scene's createScene() then reads it. A faulty scene file ends in an error that names the
 * file, while a faulty image or sound leaves a log line and the program goes on.
 */
#include "engine/files.h"
#include "engine/scene_loader.h"
#include "menus/home_menu_scene.h"
#include "menus/splash_screen.h"
#include "support/checks.h"

namespace kenvaro::test {
namespace {

TEST(SceneFiles, BuildOnDefinitionsAndPutCaptionsOnKeys) {
  Stage stage;
  stage.addAsset("Test.csb", R"(<scene kit="Kit.csb">
      <define tag="wide" as="key" width="300" height="100" color="#102030"><node name="Inherited"/></define>
      <wide name="Key" x="200" y="300" height="120"/>
      <caption name="Caption" on="Key" size="30" text="Hi"/>
    </scene>)");
  const Node& root = NotingLayer::showOn(stage).add(loadScene("Test.csb"));
  // The height of 120 on the element wins over the definition's 100, while width, colour and the
  // child node come from the definition.
  EXPECT_EQ(root.child<Button>("Key").boundingBox(), Rect::around({200, 300}, {300, 120}));
  EXPECT_EQ(root.child("Key").color(), (Color{0x10, 0x20, 0x30}));
  EXPECT_NO_THROW(root.child("Key").child("Inherited"));

  // The caption rests 4 above the key's centre and drops by 6 while the key is held, although the
  // two are siblings in the file.
  EXPECT_THAT(root.child("Caption").position(), IsAt(200, 304));
  stage.touch(Phase::Began, {200, 300});
  stage.step();
  EXPECT_THAT(root.child("Caption").position(), IsAt(200, 298));
}

TEST(SceneFiles, FaultsNameTheFileAndTheLineOrChild) {
  // Each message need only be part of the error. The last two files load without fault and fail in
  // child<Button>(), which must still name the file. The x of "1O" ends in a letter, and "nan" is
  // refused although common number parsers accept it.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "Bad.csb:1:"},
      {"<scene>\n<node>\n</scene>", "Bad.csb:3:"},
      {"<stage/>", "Bad.csb:1: the root"},
      {"<scene>\n<blob/></scene>", "Bad.csb:2: unknown element <blob>"},
      {"<scene>\n\n<node colour='#000000'/></scene>", "Bad.csb:3: unknown attribute colour"},
      {"<scene><node x='1O'/></scene>", "Bad.csb:1: bad x \"1O\""},
      {"<scene><node x='nan'/></scene>", "bad x"},
      {"<scene><node color='@ink@'/></scene>", "bad color"},
      {"<scene><sprite/></scene>", "image is missing"},
      {"<scene><define tag='a' as='a'/><a/></scene>", "defined by itself"},
      {"<scene><define tag='a' as='node'><a/></define><a/></scene>", "nested too deeply"},
      {"<scene kit='Gone.csb'/>", "Gone.csb: scene file missing"},
      {"<scene><text font='Gone.ttf' size='9'/></scene>", "Gone.ttf: font missing"},
      {"<scene><text font='Bad.csb' size='9'/></scene>", "Bad.csb: font missing or broken"},
      {"<scene/>", "Bad.csb: child \"Go\" is missing"},
      {"<scene><node name='Go'/></scene>", "Bad.csb: child \"Go\" is not a button"},
  };
  const Stage stage;
  for (const auto& [contents, message] : cases) {
    stage.addAsset("Bad.csb", contents);
    EXPECT_THAT([] { loadScene("Bad.csb")->child<Button>("Go"); }, failsSaying(message));
  }
}

TEST(SceneFiles, CutShortOrGarbledTheyLoadOrFailCleanly) {
  Stage stage;
  // The fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 chance(7);
  for (const std::string file : {"HomeMenuScene.csb", "Kit.csb"}) {
    const std::string healthy = readFile(KENVARO_BUILD_FOLDER "/res/" + file);
    for (int i = 0; i < 150; ++i) {
      std::string damaged = healthy;
      const bool cut = i % 3 == 0;
      if (cut) {
        // The new length is below the position of the last '>', so the closing tag is always
        // broken and loading must fail. A single changed byte may be harmless, so in that case
        // both outcomes are accepted.
        damaged.resize(chance() % healthy.rfind('>'));
      } else {
        damaged[chance() % damaged.size()] = static_cast<char>(chance());
      }
      stage.addAsset(file, damaged);
      try {
        stage.show(HomeMenuScene::createScene());
        EXPECT_FALSE(cut) << damaged;
      } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), testing::AnyOf(HasSubstr(".csb"), HasSubstr("font")));
      }
    }
    // Puts the good file back so that the next round damages one file at a time.
    stage.addAsset(file, healthy);
  }
}

TEST(Assets, AnImageOutlivesItsSceneByOne) {
  Stage stage;
  // The test holds a weak pointer, so what keeps the image alive is the engine: through the first
  // change of scene, but not the second.
  const std::weak_ptr<const Image> arrow = engine().assets().image("FlickMaster/arrow.png");
  NotingLayer::showOn(stage);
  EXPECT_FALSE(arrow.expired());
  NotingLayer::showOn(stage);
  EXPECT_TRUE(arrow.expired());
}

TEST(Assets, AMissingOrBrokenImageOrSoundCostsOneLogLine) {
  Stage stage;
  stage.addAsset("GUI/splash.png", readFile(KENVARO_BUILD_FOLDER "/res/GUI/splash.png").substr(0, 300));
  // The damaged splash picture must be in place before the relaunch, since the start of the
  // program already uses it. Two more tries for each file then add no further lines.
  stage.relaunch();
  for (int i = 0; i < 2; ++i) {
    SplashScreen::createScene();
    engine().assets().image("Gone.png");
    GameApp::playSound("snd/gone.mp3");
  }
  EXPECT_THAT(stage.takeLog(),
              ElementsAre(HasSubstr("GUI/splash.png"), HasSubstr("Gone.png"), HasSubstr("snd/gone.mp3")));
  stage.wait(0.2);
  EXPECT_TRUE(stage.look().shows("Reports"));
}

}  // namespace
}  // namespace kenvaro::test
