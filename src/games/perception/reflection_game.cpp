#include "games/perception/reflection_game.h"

#include <cmath>
#include <vector>

#include "games/perception/light_path.h"

namespace kenvaro {
namespace {

using namespace light_path;

constexpr GameTraits kTraits{
    .id = GameId::Reflection,
    .title = {"Phản Chiếu", "Reflection"},
    .introFile = "ReflectionIntro.csb",
    .help = {"Chọn Vị Trí Mà Ánh Sáng Phản Chiếu Tới", "Touch The Spot Where The Light Is Reflected On"},
    .timeLimit = 1.5f,
    .readsTouches = true,
};

constexpr Color kSpotColor{119, 119, 119};
constexpr Color kRightColor{160, 190, 85};
constexpr Color kWrongColor{255, 0, 0};

// A bar is a square of `kBarSize`, scaled to reach past both ends of its stretch: out to the rim, and in
// under the backs of the mirrors.
constexpr int kBars = 3;
constexpr float kBarSize = 10;
constexpr float kBarOvershoot = 70;
constexpr float kBarThicknessScale = 3;

constexpr float kStretchSeconds = 0.2f;
constexpr float kVerdictSeconds = 0.35f;

}  // namespace

ReflectionGame::ReflectionGame() : MiniGame(kTraits) {}

void ReflectionGame::buildBoard() { boardNode = &addBoard("Reflection.csb"); }

void ReflectionGame::createNewExpression() {
  beginRound();
  beamSegments = 0;
  placeFlashlight();

  const int inward = directionFrom(lightSpot);
  const int backward = turned(inward, 180);
  const int first = cellFacing(lightSpot, roll(3));
  const int afterFirst = angleMirror(0, inward);
  mirror(0).setPosition(centreOf(first));
  addStretch(first, lastCell(first, backward), backward);

  // The second mirror may stand anywhere but in the light's way to the first.
  int second = rollExcept(kCells, first);
  while (liesAhead(second, first, backward)) second = rollExcept(kCells, first);
  mirror(1).setPosition(centreOf(second));

  int last = first;
  int outward = afterFirst;
  if (liesAhead(second, first, afterFirst)) {
    addStretch(first, second, afterFirst);
    last = second;
    outward = angleMirror(1, afterFirst);
  } else {
    flipCoin();  // a decoy keeps its angle, but takes its draw all the same
  }
  addStretch(last, lastCell(last, outward), outward);
  correctAnswer = exitSpot(last, outward);

  engine().log("+++++++++++++++   %d    %d   %d   %f", first, correctAnswer, afterFirst,
               mirror(0).rotation().z);
  for (int i = 0; i < kBars; ++i) light(i).setVisible(false);
  active = true;
}

void ReflectionGame::placeFlashlight() {
  lightSpot = roll(kSpots);
  Node& flashlight = boardNode->child("FlashLight");
  flashlight.setRotation(static_cast<float>(directionFrom(lightSpot)));
  flashlight.setPosition(spot(lightSpot).position());
  for (int i = 0; i < kSpots; ++i) {
    spot(i).setVisible(i != lightSpot);
    spot(i).setColor(kSpotColor);
  }
}

// Faces a mirror to the beam, to turn it right or left by chance. Returns the beam's new direction.
int ReflectionGame::angleMirror(int i, int incoming) {
  const int rotation = turned(incoming, 90 * roll(2));
  mirror(i).setRotation(static_cast<float>(rotation));
  return reflected(incoming, rotation);
}

void ReflectionGame::addStretch(int fromCell, int toCell, int direction) {
  const Vec2 way = centreOf(toCell) - centreOf(fromCell);
  const float along = (std::abs(way.x + way.y) + 2 * kBarOvershoot) / kBarSize;
  Node& bar = light(beamSegments++);
  bar.setPosition(centreOf(fromCell) + way * 0.5f);
  bar.setScale(isVertical(direction) ? Vec2{kBarThicknessScale, along} : Vec2{along, kBarThicknessScale});
}

// The hidden spot under the flashlight can be touched too.
void ReflectionGame::onTouchEnded(const Touch& touch) {
  if (!active || !inTime()) return;
  for (int i = 0; i < kSpots; ++i) {
    if (spot(i).boundingBox().contains(toBoard(touch.location))) {
      playAnswer(i);
      return;
    }
  }
}

// Draws the beam stretch by stretch, with the clock stopped, and then judges.
void ReflectionGame::playAnswer(int touched) {
  GameApp::playSound(kCardSound);
  active = false;
  light(0).setVisible(true);

  const bool isRight = touched == correctAnswer;
  std::vector<Step> steps;
  for (int i = 1; i < beamSegments; ++i) {
    steps.push_back(delay(kStretchSeconds));
    steps.push_back(call([this, i] { light(i).setVisible(true); }));
  }
  steps.push_back(call([=, this] { spot(touched).setColor(isRight ? kRightColor : kWrongColor); }));
  steps.push_back(delay(kVerdictSeconds));
  steps.push_back(call([this, isRight] {
    active = true;  // only a live round can be lost
    judge(isRight);
  }));
  run(std::move(steps));
}

}  // namespace kenvaro
