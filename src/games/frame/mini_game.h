#pragma once

#include <string>

#include "app/screen.h"
#include "games/frame/dice.h"
#include "games/game_list.h"

namespace kenvaro {

// Where a game has two rules, purple asks for the direct way and orange for the reverse.
inline constexpr Color colorPurple{150, 0, 255};
inline constexpr Color colorOrange{255, 150, 0};
inline constexpr Color colorBlue{0, 150, 255};
inline constexpr Color colorPink{255, 75, 255};

// When a game's clock runs.
enum class LiveRule {
  WhileActive,      // the game sets `active`, and so can stop the clock for a show or an animation
  WhilePanelShows,  // from the start of a game to its end
};

// What a game is, as far as the frame cares.
struct GameTraits {
  GameId id;
  TextPair title;
  const char* introFile;
  TextPair help;
  float timeLimit;  // seconds for a round, in normal mode
  LiveRule liveRule = LiveRule::WhileActive;
  bool readsTouches = false;  // gets `onTouchBegan` and `onTouchEnded` for what no button takes
};

// The life that all the games share: the intro, timed rounds until one is lost, the game-over panel and the
// score record. A game adds its board, its rounds and its answers.
class MiniGame : public Screen {
 public:
  bool setUp() final;
  void update(float dt) override;
  void onTouchCancelled(const Touch& touch) final { onTouchEnded(touch); }

 protected:
  explicit MiniGame(const GameTraits& traits) : traits(traits) {}

  // Loads the board, for the first game of the scene. Later games use the same nodes.
  virtual void buildBoard() = 0;

  // Starts a round. It begins with `beginRound`.
  virtual void createNewExpression() = 0;

  // What leads to the first round of each game.
  virtual void openGame() { createNewExpression(); }

  // For an intro with more words than its help text.
  virtual void fillIntro(Node& /*intro*/) {}

  virtual void gameover();

  // Loads a scene file into the game panel: at a height, or in the middle of the play area.
  Node& addBoard(const std::string& path, float y);
  Node& addBoard(const std::string& path);

  // The height midway between `y` and the title bar.
  float midwayToTitleBar(float y) const;

  // Resets the clock, and sounds the success of the round before.
  void beginRound();

  bool isLive() const;
  bool inTime() const { return elapsed < timeLimit; }

  // Counts a point and stops the clock.
  void scoreRound();

  // Counts a point and starts the next round.
  void winRound();

  // Uses up the time, which ends the game at its next live frame.
  void loseRound() { elapsed = timeLimit; }

  // Settles a round: a right answer in time wins it, and any other loses it.
  void judge(bool isRight);

  // Makes the round live.
  void onShowFinished() { active = true; }

  void drawTimeBar();

  // A touch's location in the board's own units.
  Vec2 toBoard(Vec2 location) const { return (location - boardNode->position()) * (1 / layoutScale); }

  Node* timeBar = nullptr;
  Node* boardNode = nullptr;
  float timeLimit = 0;
  float elapsed = 0;
  int score = 0;
  bool active = false;

 private:
  void onBackKey() final { onBackButton(); }

  void addIntroScreen();
  void createNewGame();
  void showPlayControls(bool shown);

  void onBackButton();
  void onStartButton();
  static void onMenuButton();
  void onPlayButton(Node& gameOverPanel);

  const GameTraits& traits;
  Node* titleBar = nullptr;
  Node* introPanel = nullptr;
  Node* gamePanel = nullptr;  // null until the first game
};

}  // namespace kenvaro
