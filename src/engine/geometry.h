#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kenvaro {

// A point or an offset. Everywhere in the engine, y grows upward.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
  bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;

  bool operator==(const Size&) const = default;
};

// An upright rectangle; `origin` is its bottom-left corner.
struct Rect {
  Vec2 origin;
  Size size;

  static constexpr Rect around(Vec2 centre, Size size) {
    return {{centre.x - size.width / 2, centre.y - size.height / 2}, size};
  }

  constexpr float right() const { return origin.x + size.width; }
  constexpr float top() const { return origin.y + size.height; }

  // Counter-clockwise from the bottom left.
  constexpr std::array<Vec2, 4> corners() const {
    return {origin, Vec2{right(), origin.y}, Vec2{right(), top()}, Vec2{origin.x, top()}};
  }

  // The edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= origin.x && point.x <= right() && point.y >= origin.y && point.y <= top();
  }

  bool operator==(const Rect&) const = default;
};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};

// Degrees about the three axes. A positive z turns clockwise on the screen.
struct Angles {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Angles&) const = default;
};

// Maps one plane onto another. It is projective, so that a node turned out of the screen is seen in
// perspective and can still be touched where it appears.
class Transform {
 public:
  Transform() = default;

  // Scales, then rotates, then moves to `position`.
  Transform(Vec2 position, Vec2 scale, Angles rotation = {});

  // The transform that applies `inner` first and then this one.
  Transform operator*(const Transform& inner) const;

  Vec2 apply(Vec2 point) const;

  // The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;

  // The point that maps to `point`; none when the plane is edge-on or scaled to nothing.
  std::optional<Vec2> unapply(Vec2 point) const;

 private:
  using Row = std::array<float, 3>;
  std::array<Row, 3> rows_{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

}  // namespace kenvaro
