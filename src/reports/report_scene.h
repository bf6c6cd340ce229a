#pragma once

#include <string>

#include "app/screen.h"
#include "games/game_list.h"

namespace kenvaro {

// The average and the best score of every game in the current mode, as bars and numbers.
class ReportScene final : public Screen, public SceneFactory<ReportScene> {
 public:
  bool setUp() override;

  static std::string getStringByInt(int value) { return std::to_string(value); }

  // The quotient cut, not rounded, to two decimals. It takes both terms because a quotient that has been
  // through floating point may lie just under its true value: 21 / 5 would be cut to 4.19.
  static std::string getStringByFloat(int sum, int count);

 private:
  void onBackKey() override;

  void setUpTitle();
  void fillRow(const GameInfo& game, float y, int maxBest);

  Node* reportRoot = nullptr;
};

}  // namespace kenvaro
