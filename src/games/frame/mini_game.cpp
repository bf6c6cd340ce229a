/*
 * Carries a game scene from its intro through timed rounds to the game-over panel and back. The
 * start button leads to createNewGame, which builds the board once, sets the time limit and score,
 * and hands over to the game through openGame. From then on update adds frame time to `elapsed`
 * while isLive holds. A right answer goes through winRound, which deals the next round at once; a
 * wrong one goes through loseRound, which merely spends the clock. Here only update calls
 * gameover, so a round lost while its clock stands still ends once it is live.
 */
#include "games/frame/mini_game.h"

#include "app/admob_helper.h"
#include "games/frame/score_record.h"
#include "menus/main_menu_scene.h"

namespace kenvaro {
namespace {

// A round of 1.4 seconds lasts 3.5 in kids mode.
constexpr float kKidsTimeFactor = 2.5f;
constexpr float kLateAnswerSeconds = 0.3f;

// In design units.
constexpr float kTitleBarReach = 60;  // below its centre
constexpr float kIntroReach = 250;    // above and below its centre
constexpr float kTimeBarWidth = 320;  // at scale 1, which is half full

constexpr int kPanelZ = 1;
constexpr int kTitleBarZ = 2;
constexpr int kContentZ = 2;  // within a panel

// The game-over keys appear where answers were, so they let a touch that begins just too late go by.
void ignoreLateAnswers(Button& key) {
  key.setTakesTouches(false);
  key.run({delay(kLateAnswerSeconds), call([&key] { key.setTakesTouches(true); })});
}

}  // namespace

bool MiniGame::setUp() {
  if (!Screen::setUp()) return false;
  // The title bar has to exist before the steps below: showPlayControls dereferences it and the
  // time bar, and addIntroScreen measures the heading's height from it.
  titleBar = &addTitleBar(traits.title, kTitleBarZ);
  timeBar = &titleBar->child("TimeBar");
  titleBar->child<Button>("BackBtn").onTap([this] { onBackButton(); });
  showPlayControls(false);
  addIntroScreen();
  if (traits.readsTouches) listenToTouches();
  AdmobHelper::sendEventScreen("GAME", gameInfo(traits.id).className);
  return true;
}

void MiniGame::addIntroScreen() {
  introPanel = &add(std::make_shared<Node>(), kPanelZ);

  const float introY = 0.45f * visibleSize.height;
  Node& intro = addSceneFile(*introPanel, traits.introFile, introY, kContentZ);
  intro.child<Label>("IntroText").setText(translate(traits.help));
  fillIntro(intro);

  // With a visible height of 1000, a scale of 1 and the title bar at 950, the intro is centred at
  // 450, the heading at (890 + 700) / 2 = 795 and the start button at (450 - 250) / 2 = 100.
  const float headingY = midwayToTitleBar(introY + kIntroReach * layoutScale);
  Node& heading = addSceneFile(*introPanel, "Operation/HelpText.csb", headingY, kContentZ);
  heading.child<Label>("MainText").setText(translate({"Cách Chơi", "How To Play"}));

  const float startY = (introY - kIntroReach * layoutScale) / 2;
  Node& start = addSceneFile(*introPanel, "Operation/StartBtn.csb", startY, kContentZ);
  start.child<Button>("StartBtn").onTap([this] { onStartButton(); });
  start.child<Label>("BtnText").setText(translate({"Bắt Đầu", "Start"}));
}

void MiniGame::createNewGame() {
  active = false;
  showPlayControls(true);
  if (gamePanel) {
    gamePanel->setVisible(true);
  } else {
    // This branch is taken once per scene, because the panel is only hidden between games.
    // buildBoard runs before the time limit and score are set, so a board can't depend on them.
    gamePanel = &add(std::make_shared<Node>(), kPanelZ);
    buildBoard();
    startUpdates();
  }
  timeLimit = GameApp::isKidsMode() ? traits.timeLimit * kKidsTimeFactor : traits.timeLimit;
  score = 0;
  openGame();
}

void MiniGame::showPlayControls(bool shown) {
  titleBar->child("BackBtn").setVisible(shown);
  timeBar->setVisible(shown);
}

Node& MiniGame::addBoard(const std::string& path, float y) {
  return addSceneFile(*gamePanel, path, y, kContentZ);
}

Node& MiniGame::addBoard(const std::string& path) {
  return addBoard(path, (visibleSize.height - kTitleBarReach * layoutScale) / 2);
}

float MiniGame::midwayToTitleBar(float y) const {
  return (titleBar->position().y - kTitleBarReach * layoutScale + y) / 2;
}

void MiniGame::beginRound() {
  elapsed = 0;
  // The score is 0 in a game's first round, so that one begins silently.
  if (score > 0) GameApp::playSound(kCorrectSound);
}

bool MiniGame::isLive() const {
  // The panel is still null during the intro, when touches may already be listened for.
  return traits.liveRule == LiveRule::WhileActive ? active : gamePanel && gamePanel->isVisible();
}

void MiniGame::scoreRound() {
  elapsed = 0;
  active = false;
  ++score;
}

void MiniGame::winRound() {
  scoreRound();
  createNewExpression();
}

void MiniGame::judge(bool isRight) {
  // An answer can still arrive between loseRound and the frame that ends the game; the time check
  // keeps a right one from rescuing the round.
  if (isRight && inTime()) {
    winRound();
  } else {
    loseRound();
  }
}

void MiniGame::update(float dt) {
  if (!isLive()) return;
  elapsed += dt;
  // The round stays live while the scene fades out, but a game that has been left is not scored.
  if (!inTime() && !isLeaving()) gameover();
  drawTimeBar();
}

// The bar shrinks toward the left edge of the screen.
void MiniGame::drawTimeBar() {
  // The scale and x are 2 and 0 at the start, 1 and -160 at half time, 0 and -320 at the end.
  const float scale = 2 - 2 * (elapsed / timeLimit);
  timeBar->setScaleX(scale);
  timeBar->setX(scale / 2 * kTimeBarWidth - kTimeBarWidth);
}

void MiniGame::gameover() {
  // Clearing the flag stops the clock under one live rule and hiding the panel stops it under the
  // other, so the next update can't end the same game again.
  active = false;
  gamePanel->setVisible(false);
  showPlayControls(false);

  // The record comes first: a panel that fails to load must not cost the player a score.
  const ScoreRecord record(gameInfo(traits.id).keyStem);
  record.add(score);

  Node& panel = addSceneFile(*this, "Gameover.csb", visibleSize.height / 2 - 60 * layoutScale, 0);
  panel.child<Button>("MenuBtn").onTap(onMenuButton);
  panel.child<Button>("PlayBtn").onTap([this, &panel] { onPlayButton(panel); });
  for (const char* key : {"MenuBtn", "PlayBtn"}) ignoreLateAnswers(panel.child<Button>(key));
  panel.child<Label>("ScoreTitle").setText(translate({"Điểm:", "Score:"}));
  panel.child<Label>("BestTitle").setText(translate({"Cao Nhất:", "Best:"}));
  panel.child<Label>("ScoreValue").setNumber(score);
  // Read after the record was updated, so a new best shows at once.
  panel.child<Label>("BestValue").setNumber(record.best());
  GameApp::playSound(kLoseSound);
}

void MiniGame::onBackButton() {
  // The back key comes here too, and a second press during the exit must not start another.
  if (isLeaving()) return;
  elapsed = 0;
  goTo<MainMenuScene>();
}

void MiniGame::onStartButton() {
  GameApp::playSound(kButtonSound);
  introPanel->setVisible(false);
  createNewGame();
}

void MiniGame::onMenuButton() { goTo<MainMenuScene>(); }

void MiniGame::onPlayButton(Node& gameOverPanel) {
  GameApp::playSound(kButtonSound);
  createNewGame();
  gameOverPanel.removeFromParent();
}

}  // namespace kenvaro
