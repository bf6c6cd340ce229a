/*
 * Cuts a fresh six-piece jigsaw each round, hides one piece and offers it among three candidates.
 * Pieces and candidates share one numbering, so body, edge and spritesOf serve both. The order in
 * createNewExpression matters: the joints are cut first, because offer copies the images that the
 * pieces carry at that moment.
 */
#include "games/perception/missing_pieces_game.h"

namespace kenvaro {
namespace {

constexpr GameTraits kTraits{
    .id = GameId::MissingPieces,
    .title = {"Ghép Hình", "Missing Pieces"},
    .introFile = "MissingPiecesIntro.csb",
    .help = {"Tìm Mảnh Ghép Còn Thiếu", "Find The Missing Pieces"},
    .timeLimit = 1.5f,
    .readsTouches = true,
};

// Pieces 0 to 5 are the jigsaw, in two rows of three. The candidates follow them.
constexpr int kPieces = 6;
constexpr int kCandidates = 3;
constexpr Size kPieceSize{112, 112};

// The values go into the sprite lookup in edge, so reordering them would swap sides on the board.
enum Side { kRight, kTop, kLeft, kBottom };

struct Joint {
  int piece;
  Side side;
  int neighbour;
  Side neighbourSide;
};

constexpr std::array<Joint, 7> kJoints{{
    {0, kRight, 1, kLeft},
    {1, kRight, 2, kLeft},
    {3, kRight, 4, kLeft},
    {4, kRight, 5, kLeft},
    {0, kBottom, 3, kTop},
    {1, kBottom, 4, kTop},
    {2, kBottom, 5, kTop},
}};

// A tab, and the socket that it fits.
constexpr std::array kJointImages{"GUI/Icon/icon_pieces_1.png", "GUI/Icon/icon_pieces_2.png"};

}  // namespace

MissingPiecesGame::MissingPiecesGame() : MiniGame(kTraits) {}

void MissingPiecesGame::buildBoard() { boardNode = &addBoard("MissingPieces.csb"); }

void MissingPiecesGame::createNewExpression() {
  beginRound();
  cutJoints();
  // Last round's hole is filled before a new one is made; the first round has none, hence the -1.
  if (missingPiece >= 0) showPiece(missingPiece, true);

  correctAnswer = roll(kCandidates);
  const auto offered = rollDistinct<kCandidates>(kPieces);
  missingPiece = offered[0];
  showPiece(missingPiece, false);
  // The missing piece lands on correctAnswer and the others follow round the ring: for 2, the
  // offered pieces go to candidates 2, 0 and 1.
  for (int i = 0; i < kCandidates; ++i) offer((correctAnswer + i) % kCandidates, offered[i]);
  active = true;
}

void MissingPiecesGame::onTouchEnded(const Touch& touch) {
  if (!active) return;
  for (int k = 0; k < kCandidates; ++k) {
    // Candidate 1 is piece 7. A touch outside the three squares judges nothing.
    if (Rect::around(body(kPieces + k).position(), kPieceSize).contains(toBoard(touch.location))) {
      judge(k == correctAnswer);
      return;
    }
  }
}

Sprite& MissingPiecesGame::body(int piece) const { return boardNode->child<Sprite>("icon_pieces_", piece); }

Sprite& MissingPiecesGame::edge(int piece, int side) const {
  return boardNode->child<Sprite>("icon_pieces_" + std::to_string(piece) + "_", side);
}

std::array<Sprite*, 5> MissingPiecesGame::spritesOf(int piece) const {
  return {&edge(piece, kRight), &edge(piece, kTop), &edge(piece, kLeft), &edge(piece, kBottom), &body(piece)};
}

void MissingPiecesGame::cutJoints() {
  for (std::size_t j = 0; j < kJoints.size(); ++j) {
    jointBits[j] = roll(2);
    edge(kJoints[j].piece, kJoints[j].side).setImage(kJointImages[jointBits[j]]);
    // A bit of 0 gives the piece the tab and the neighbour the socket, and 1 the reverse, so the
    // two sides fit.
    edge(kJoints[j].neighbour, kJoints[j].neighbourSide).setImage(kJointImages[1 - jointBits[j]]);
  }
}

void MissingPiecesGame::showPiece(int piece, bool shown) {
  for (Sprite* sprite : spritesOf(piece)) sprite->setVisible(shown);
}

// Makes a candidate look like a piece of the jigsaw.
void MissingPiecesGame::offer(int candidate, int piece) {
  const auto originals = spritesOf(piece);
  const auto copies = spritesOf(kPieces + candidate);
  // The missing piece can be copied too, since hiding it leaves its images in place.
  for (std::size_t i = 0; i < copies.size(); ++i) copies[i]->setImage(originals[i]->image().path);
}

}  // namespace kenvaro
