#pragma once

#include "engine/geometry.h"

// The geometry of the reflection board.
//
//          8   7   6
//      9 | 6   7   8 | 5        Cells are numbered inside the box, rim spots around it.
//     10 | 3   4   5 | 4        A direction is in degrees, clockwise from straight up.
//     11 | 0   1   2 | 3
//          0   1   2
namespace kenvaro::light_path {

inline constexpr int kCells = 9;
inline constexpr int kSpots = 12;
inline constexpr float kCellSize = 150;

inline constexpr int kUp = 0;
inline constexpr int kRight = 90;
inline constexpr int kDown = 180;
inline constexpr int kLeft = 270;

constexpr int turned(int direction, int degrees) { return (direction + degrees) % 360; }
constexpr bool isVertical(int direction) { return direction == kUp || direction == kDown; }

constexpr int rowOf(int cell) { return cell / 3; }
constexpr int columnOf(int cell) { return cell % 3; }

constexpr Vec2 centreOf(int cell) {
  return Vec2{static_cast<float>(columnOf(cell) - 1), static_cast<float>(rowOf(cell) - 1)} * kCellSize;
}

// The way that a flashlight on a spot shines.
constexpr int directionFrom(int spot) { return (360 - spot / 3 * 90) % 360; }

// Cell `n` of the column or row that a spot faces, counted from the bottom or from the left.
constexpr int cellFacing(int spot, int n) {
  switch (directionFrom(spot)) {
    case kUp: return 3 * n + spot;
    case kLeft: return 3 * (spot - 3) + n;
    case kDown: return 3 * n + 8 - spot;
    default: return 3 * (11 - spot) + n;
  }
}

// The spot that a beam reaches from a cell when nothing is in its way.
constexpr int exitSpot(int cell, int direction) {
  switch (direction) {
    case kUp: return 8 - columnOf(cell);
    case kRight: return 3 + rowOf(cell);
    case kDown: return columnOf(cell);
    default: return 11 - rowOf(cell);
  }
}

// The last cell that such a beam crosses.
constexpr int lastCell(int cell, int direction) {
  return cellFacing(exitSpot(cell, direction), direction == kUp || direction == kRight ? 2 : 0);
}

// Whether such a beam passes through `other`.
constexpr bool liesAhead(int other, int cell, int direction) {
  const bool inLine = exitSpot(other, direction) == exitSpot(cell, direction);
  return inLine && (direction == kUp || direction == kRight ? other > cell : other < cell);
}

// A mirror with the rotation of the beam's own direction turns it right; a quarter turn further, left.
constexpr int reflected(int direction, int mirrorRotation) {
  return turned(direction, mirrorRotation == direction ? 90 : 270);
}

}  // namespace kenvaro::light_path
