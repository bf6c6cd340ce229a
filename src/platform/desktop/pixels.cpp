/*
 * Prepares images of 32-bit pixels, with alpha in the top byte, for being drawn scaled. bleedEdges
 * gives transparent pixels a neighbour's colour, and halve makes a half-size copy by averaging
 * blocks of two by two.
 */
#include "platform/desktop/pixels.h"

#include <algorithm>
#include <array>

namespace kenvaro {
namespace {

constexpr Uint32 kColorBits = 0x00FFFFFF;

constexpr Uint32 alphaOf(Uint32 pixel) { return pixel >> 24; }

// Rows beyond the edge repeat the edge.
Uint32* rowOf(const SDL_Surface& image, int y) {
  // The pitch is in bytes and the pointer steps by pixels, hence the division by 4.
  const std::ptrdiff_t row = std::clamp(y, 0, image.h - 1);
  return static_cast<Uint32*>(image.pixels) + row * (image.pitch / 4);
}

// Weighted by alpha, so that what can't be seen doesn't colour what can.
Uint32 average(const std::array<Uint32, 4>& pixels) {
  // Also keeps the colour of four equal transparent pixels, which the return of 0 below would
  // lose.
  if (pixels[0] == pixels[1] && pixels[0] == pixels[2] && pixels[0] == pixels[3]) return pixels[0];
  Uint32 alpha = 0;
  for (const Uint32 pixel : pixels) alpha += alphaOf(pixel);
  if (alpha == 0) return 0;

  // Rounded to nearest: one opaque pixel among three transparent ones gives (255 + 2) / 4 = 64,
  // with its own colour unchanged.
  Uint32 result = (alpha + 2) / 4 << 24;
  for (const int shift : {0, 8, 16}) {
    Uint32 sum = 0;
    for (const Uint32 pixel : pixels) sum += (pixel >> shift & 0xFF) * alphaOf(pixel);
    result |= (sum + alpha / 2) / alpha << shift;
  }
  return result;
}

}  // namespace

void bleedEdges(SDL_Surface& image) {
  for (int y = 0; y < image.h; ++y) {
    const std::array<const Uint32*, 3> around{rowOf(image, y - 1), rowOf(image, y), rowOf(image, y + 1)};
    Uint32* row = rowOf(image, y);
    for (int x = 0; x < image.w; ++x) {
      if (alphaOf(row[x]) > 0) continue;
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, image.w - 1);
      Uint32 mostOpaque = 0;  // alpha is the top byte
      for (const Uint32* other : around)
        mostOpaque = std::max({mostOpaque, other[left], other[x], other[right]});
      // Alpha stays 0, so a pixel filled here is never a source for the next, and the colour
      // spreads by just one pixel.
      if (alphaOf(mostOpaque) > 0) row[x] = mostOpaque & kColorBits;
    }
  }
}

OwnedSurface halve(const SDL_Surface& image) {
  OwnedSurface half(
      SDL_CreateRGBSurfaceWithFormat(0, (image.w + 1) / 2, (image.h + 1) / 2, 32, kPixelFormat));
  if (!half) return nullptr;
  for (int y = 0; y < half->h; ++y) {
    const Uint32* upper = rowOf(image, 2 * y);
    const Uint32* lower = rowOf(image, 2 * y + 1);
    Uint32* row = rowOf(*half, y);
    for (int x = 0; x < half->w; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, image.w - 1);
      row[x] = average({upper[left], upper[right], lower[left], lower[right]});
    }
  }
  return half;
}

}  // namespace kenvaro
