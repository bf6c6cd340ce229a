#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/engine.h"

namespace kenvaro {

// One draw, from 0 to `count` - 1.
inline int roll(int count) {
  return static_cast<int>(engine().host().random() % static_cast<unsigned>(count));
}

// One draw, true half of the time.
inline bool flipCoin() { return roll(2) == 0; }

// Draws until the number is none of `taken`.
inline int rollExcept(int count, std::initializer_list<int> taken) {
  while (true) {
    const int number = roll(count);
    if (std::ranges::find(taken, number) == taken.end()) return number;
  }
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

// Where `value` stands among the numbers drawn, or -1.
template <std::size_t N>
int indexOf(const std::array<int, N>& values, int value) {
  const auto found = std::ranges::find(values, value);
  return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

}  // namespace kenvaro
