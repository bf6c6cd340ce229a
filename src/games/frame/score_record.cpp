/*
 * Keeps a game's best score, number of games and sum of scores as separate stored integers, read
 * and written for the current mode.
 */
#include "games/frame/score_record.h"

#include <limits>

#include "app/game_app.h"

namespace kenvaro {
namespace {

constexpr int saturatingAdd(int total, int gain) {
  // The limit is compared before adding, because signed overflow is undefined; `gain` must not be
  // negative, or the subtraction itself could overflow.
  constexpr int kLargest = std::numeric_limits<int>::max();
  return total > kLargest - gain ? kLargest : total + gain;
}

}  // namespace

void ScoreRecord::add(int score) const {
  if (best() <= score) write("Best", score);
  write("Count", saturatingAdd(count(), 1));
  write("Sum", saturatingAdd(sum(), score));
}

int ScoreRecord::read(const char* field, int whenAbsent) const {
  return GameApp::getIntByName(keyStem + field, whenAbsent, /*kidsAware=*/true);
}

void ScoreRecord::write(const char* field, int value) const {
  GameApp::setIntByName(GameApp::keyForMode(keyStem + field), value);
}

}  // namespace kenvaro
