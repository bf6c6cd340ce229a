#pragma once

#include "platform/desktop/sdl.h"

namespace kenvaro {

// The format that the functions below work in, and that a PNG with transparency is decoded to.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;

// Gives each clear pixel beside a visible one that neighbour's colour. Filtering mixes the two, and a clear
// pixel left black would darken every edge. Unlike premultiplied alpha, this works on every SDL renderer.
void bleedEdges(SDL_Surface& image);

// The image at half its size, each pixel the average of four.
OwnedSurface halve(const SDL_Surface& image);

}  // namespace kenvaro
