#pragma once

#include <string>

namespace kenvaro {

// The stored scores of one game in the current mode.
class ScoreRecord {
 public:
  explicit ScoreRecord(std::string keyStem) : keyStem(std::move(keyStem)) {}

  int best() const { return read("Best", 0); }
  int sum() const { return read("Sum", 0); }
  int count(int whenAbsent = 0) const { return read("Count", whenAbsent); }

  // Enters a finished game.
  void add(int score) const;

 private:
  int read(const char* field, int whenAbsent) const;
  void write(const char* field, int value) const;

  std::string keyStem;
};

}  // namespace kenvaro
