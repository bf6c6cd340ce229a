#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kenvaro {
namespace {

// How far the eye is from a turning node, in the node's own units.
constexpr float kEyeDistance = 1400;

struct Turn {
  float sin = 0;
  float cos = 1;
};

// Exact at quarter turns, so that a turned board lands on whole pixels and an edge-on one has no area.
Turn turn(float degrees) {
  if (degrees == 0) return {};
  const double radians = degrees * std::numbers::pi / 180;
  const auto exact = [](double value) { return std::abs(value) < 1e-9 ? 0.0f : static_cast<float>(value); };
  return {exact(std::sin(radians)), exact(std::cos(radians))};
}

}  // namespace

Transform::Transform(Vec2 position, Vec2 scale, Angles rotation) {
  const Turn x = turn(rotation.x);
  const Turn y = turn(rotation.y);
  const Turn z = turn(-rotation.z);

  // Where a unit step along one of the node's axes leads: across, up, and (as w) away from the eye.
  const auto setAxis = [&](int column, Vec2 step, float length) {
    const float depth = step.y * x.sin;
    const Vec2 tilted{step.x * y.cos + depth * y.sin, step.y * x.cos};
    const float w = (step.x * y.sin - depth * y.cos) / kEyeDistance;
    rows_[0][column] = (tilted.x * z.cos - tilted.y * z.sin) * length + position.x * w;
    rows_[1][column] = (tilted.x * z.sin + tilted.y * z.cos) * length + position.y * w;
    rows_[2][column] = w;
  };
  setAxis(0, {1, 0}, scale.x);
  setAxis(1, {0, 1}, scale.y);
  rows_[0][2] = position.x;
  rows_[1][2] = position.y;
}

Transform Transform::operator*(const Transform& inner) const {
  Transform product;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      product.rows_[row][column] = rows_[row][0] * inner.rows_[0][column] +
                                   rows_[row][1] * inner.rows_[1][column] +
                                   rows_[row][2] * inner.rows_[2][column];
    }
  }
  return product;
}

Vec2 Transform::apply(Vec2 point) const {
  const auto dot = [&](const Row& row) { return row[0] * point.x + row[1] * point.y + row[2]; };
  const float w = dot(rows_[2]);
  return {dot(rows_[0]) / w, dot(rows_[1]) / w};
}

Rect Transform::apply(const Rect& rect) const {
  Vec2 low = apply(rect.origin);
  Vec2 high = low;
  for (const Vec2 corner : rect.corners()) {
    const Vec2 mapped = apply(corner);
    low = {std::min(low.x, mapped.x), std::min(low.y, mapped.y)};
    high = {std::max(high.x, mapped.x), std::max(high.y, mapped.y)};
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

std::optional<Vec2> Transform::unapply(Vec2 point) const {
  // apply(p) == point is a pair of linear equations in p.
  const auto equation = [&](const Row& row, double value) {
    return std::array{row[0] - value * rows_[2][0], row[1] - value * rows_[2][1],
                      value * rows_[2][2] - row[2]};
  };
  const auto [a, b, e] = equation(rows_[0], point.x);
  const auto [c, d, f] = equation(rows_[1], point.y);
  const double determinant = a * d - b * c;
  if (std::abs(determinant) < 1e-6) return std::nullopt;
  return Vec2{static_cast<float>((e * d - b * f) / determinant),
              static_cast<float>((a * f - e * c) / determinant)};
}

}  // namespace kenvaro
