#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/geometry.h"

namespace kenvaro {

// Image files hold this many pixels for each layout unit.
inline constexpr float kImagePixelsPerUnit = 2;

// The bits that an application asks of the GL context.
struct ContextAttributes {
  int redBits = 0;
  int greenBits = 0;
  int blueBits = 0;
  int alphaBits = 0;
  int depthBits = 0;
  int stencilBits = 0;

  bool operator==(const ContextAttributes&) const = default;
};

// Pixels that the view which made them can draw.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual Size pixelSize() const = 0;
};

// One line of text, rasterised in white.
struct TextImage {
  std::shared_ptr<const Texture> texture;
  float baseline = 0;  // pixels above the texture's bottom edge
};

// A typeface. Its measures are in ems: multiply them by the font size.
class Font {
 public:
  virtual ~Font() = default;
  virtual float width(const std::string& text) const = 0;
  virtual float capHeight() const = 0;
  virtual TextImage rasterize(const std::string& text, float pixelsPerEm) = 0;
};

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

// The one thing a view can draw. Without a texture it is a patch of plain colour.
struct Quad {
  std::array<Vec2, 4> corners;  // pixels from the visible area's bottom left, in `Rect::corners` order
  std::shared_ptr<const Texture> texture;
  Rect source;     // the part of the texture, in fractions of it from its bottom left
  float zoom = 1;  // screen pixels for each texture pixel
  Color color;     // multiplies the texture

  bool operator==(const Quad&) const = default;
};

// Where the game is seen.
class RenderView {
 public:
  virtual ~RenderView() = default;

  // What the player can see, in layout units.
  virtual Rect visibleArea() const = 0;
  virtual float pixelsPerUnit() const = 0;

  // Both give null for a file that can't be decoded.
  virtual std::shared_ptr<const Texture> loadTexture(const std::filesystem::path& file) = 0;
  virtual std::shared_ptr<Font> loadFont(const std::filesystem::path& file) = 0;

  // Replaces the picture by these quads, back to front on black.
  virtual void present(std::span<const Quad> quads) = 0;
};

}  // namespace kenvaro
