#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/engine.h"

namespace kenvaro {

// One draw, from 0 to `count` - 1.
inline int roll(int count) {
  return static_cast<int>(engine().host().random() % static_cast<unsigned>(count));
}

// One draw, true half of the time.
inline bool flipCoin() { return roll(2) == 0; }

// Draws until the number is not `taken`.
inline int rollExcept(int count, int taken) {
  int number = roll(count);
  while (number == taken) number = roll(count);
  return number;
}

// N different numbers in the order drawn; a repeat is drawn again.
template <std::size_t N>
std::array<int, N> rollDistinct(int count) {
  std::array<int, N> numbers{};
  for (auto next = numbers.begin(); next != numbers.end();) {
    *next = roll(count);
    if (std::find(numbers.begin(), next, *next) == next) ++next;
  }
  return numbers;
}

// Swaps each element in turn with one drawn from the whole array.
template <std::size_t N>
void mix(std::array<int, N>& values) {
  for (int& value : values) std::swap(value, values[roll(N)]);
}

template <std::size_t N>
bool isAmong(int value, const std::array<int, N>& values) {
  return std::ranges::find(values, value) != values.end();
}

}  // namespace kenvaro
