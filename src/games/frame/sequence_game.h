#pragma once

#include <array>

#include "games/frame/mini_game.h"

namespace kenvaro {

// A game in which four cells of nine must be touched in the right order. Each vanishes when it is touched.
class SequenceGame : public MiniGame {
 protected:
  static constexpr int kCells = 9;
  static constexpr int kLength = 4;

  using MiniGame::MiniGame;

  // Draws the round's `chosenCells`, and shows those alone.
  void dealCells();

  // Makes a cell the one to touch at place `order`, counted from 0.
  void setOrder(int cell, int order);

  Button& cellButton(int cell) const { return boardNode->child<Button>("Btn_", cell); }
  virtual void showCell(int cell, bool shown) { cellButton(cell).setVisible(shown); }

  std::array<int, kLength> chosenCells{};

 private:
  void onAnswerButton(int order, int cell);

  int lastTouched = -1;  // the order of the last cell touched rightly
};

}  // namespace kenvaro
