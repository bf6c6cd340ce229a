/*
 * Shows six cards face up for a moment, then lets the player turn up pairs against the clock.
 * Touches change the round's state at once in turnUp, while the verdict waits for onFlipFinished,
 * so the player sees the card that decided it. The clock and the touches both depend on `active`,
 * which the end of the preview sets.
 */
#include "games/memory/concentration_game.h"

#include <vector>

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::Concentration,
    .title = {"Lật Hình", "Concentration"},
    .introFile = "ConcentrationIntro.csb",
    .help = {"Ghi Nhớ Vị Trí Và Mở Các Hình Giống Nhau", "Pair Up The Identical Symbols"},
    .timeLimit = 1.7f,
    .readsTouches = true,
};

constexpr int kSymbols = 8;
constexpr const char* kBackImage = "Concentration/CardBack.png";

// A flip narrows the card to its edge, changes its image, and widens it again.
constexpr Vec2 kEdgeOn{0, 1};
constexpr float kPreviewHalfFlip = 0.15f;
constexpr float kPreviewSeconds = 1.0f;
constexpr float kPickHalfFlip = 0.1f;
constexpr float kCheckDelay = 0.2f;

std::string faceImage(int symbol) { return "Concentration/Card_" + std::to_string(symbol) + ".png"; }

Step changeImage(Sprite& sprite, const std::string& image) {
  return call([&sprite, image] { sprite.setImage(image); });
}

}  // namespace

ConcentrationGame::ConcentrationGame() : MiniGame(kTraits) {}

void ConcentrationGame::buildBoard() { boardNode = &addBoard("Concentration.csb"); }

void ConcentrationGame::createNewExpression() {
  beginRound();
  firstPick = -1;
  progress = 0;
  mismatch = false;
  faceUp = {};

  const auto symbols = rollDistinct<kPairs>(kSymbols);
  // Neighbours share a symbol before the mixing: symbols 5, 0, 3 give 5, 5, 0, 0, 3, 3.
  for (int i = 0; i < kCards; ++i) cardValues[i] = symbols[i / 2];
  mix(cardValues);
  for (int i = 0; i < kCards; ++i) preview(i);
}

void ConcentrationGame::preview(int i) {
  Sprite& sprite = card(i);
  sprite.stopActions();  // the board before may have left it in mid-flip
  sprite.setScale(1);
  sprite.setImage(kBackImage);

  std::vector show{
      scaleTo(kPreviewHalfFlip, kEdgeOn), changeImage(sprite, faceImage(cardValues[i])),
      scaleTo(kPreviewHalfFlip, 1),       delay(kPreviewSeconds),
      scaleTo(kPreviewHalfFlip, kEdgeOn), changeImage(sprite, kBackImage),
      scaleTo(kPreviewHalfFlip, 1),
  };
  // The six previews take equally long, 4 * 0.15 + 1.0 = 1.6 seconds, so the last card can speak
  // for all of them.
  if (i == kCards - 1) show.push_back(call([this] { onShowFinished(); }));
  sprite.run(std::move(show));
}

void ConcentrationGame::onTouchEnded(const Touch& touch) {
  if (!active) return;
  for (int i = 0; i < kCards; ++i) {
    // Skipping cards that are face up keeps a card from being paired with itself.
    if (!faceUp[i] && card(i).boundingBox().contains(toBoard(touch.location))) {
      turnUp(i);
      return;
    }
  }
}

void ConcentrationGame::turnUp(int i) {
  if (firstPick < 0) {
    firstPick = i;
  } else if (cardValues[firstPick] == cardValues[i]) {
    firstPick = -1;
    ++progress;
  } else {
    // `firstPick` stays set, and nothing but a new round clears `mismatch`, so later pairs can't
    // undo the mistake.
    mismatch = true;
  }
  faceUp[i] = true;
  if (progress == kPairs && inTime()) active = false;  // the last flip doesn't cost the player time

  GameApp::playSound(kCardSound);
  card(i).run({scaleTo(kPickHalfFlip, kEdgeOn), changeImage(card(i), faceImage(cardValues[i])),
               scaleTo(kPickHalfFlip, 1), delay(kCheckDelay), call([this] { onFlipFinished(); })});
}

void ConcentrationGame::onFlipFinished() {
  // The flip of the fifth card may get here first and win. The new round then stops the sixth
  // card's flip, so the win isn't counted twice.
  if (progress == kPairs && inTime()) {
    winRound();
  } else if (mismatch) {
    loseRound();
  }
}

}  // namespace kenvaro
