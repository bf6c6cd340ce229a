/*
 * Draws frames into memory with SDL, either on a software surface or on a texture behind a hidden
 * window. Presenting a frame only stores its quads and counts it; the painting waits until a
 * picture is taken, which keeps unseen frames cheap. A picture owns its pixels, so later frames
 * don't change it.
 */
#include "support/offscreen_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/desktop/pixels.h"

namespace kenvaro::test {
namespace {

OwnedSurface blankSurface(const SDL_Rect& area) {
  return OwnedSurface(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, kPixelFormat));
}

}  // namespace

Color Picture::at(Vec2 location) const {
  const int x = std::clamp(static_cast<int>(location.x * pixelsPerUnit), 0, pixels->w - 1);
  // Rows count from the top but locations from the bottom. With 100 rows and 2 pixels per unit, y
  // = 10 lands on row 99 - 20 = 79. Locations outside are clamped to the edge.
  const int y = std::clamp(pixels->h - 1 - static_cast<int>(location.y * pixelsPerUnit), 0, pixels->h - 1);
  Color color;
  // The pitch is in bytes and may include padding, so it is divided by the 4 bytes of a pixel
  // instead of using the width.
  const Uint32 pixel = static_cast<const Uint32*>(pixels->pixels)[y * (pixels->pitch / 4) + x];
  SDL_GetRGB(pixel, pixels->format, &color.r, &color.g, &color.b);
  return color;
}

OffscreenView::OffscreenView(Rect visibleArea, float pixelsPerUnit, Backend backend)
    : visibleArea_(visibleArea),
      pixelsPerUnit_(pixelsPerUnit),
      viewport_{0, 0, static_cast<int>(std::lround(visibleArea.size.width * pixelsPerUnit)),
                static_cast<int>(std::lround(visibleArea.size.height * pixelsPerUnit))} {
  if (backend == Backend::Software) {
    surface_ = blankSurface(viewport_);
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  } else {
    window_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    target_.reset(
        SDL_CreateTexture(renderer_.get(), kPixelFormat, SDL_TEXTUREACCESS_TARGET, viewport_.w, viewport_.h));
    SDL_SetRenderTarget(renderer_.get(), target_.get());
  }
  if (!renderer_) throw std::runtime_error(SDL_GetError());
}

void OffscreenView::present(std::span<const Quad> quads) {
  // The span only borrows the caller's quads, and a picture may be asked for later, so they are
  // copied.
  quads_.assign(quads.begin(), quads.end());
  ++framesPresented_;
}

Picture OffscreenView::takePicture() const {
  paint(quads_, viewport_);
  OwnedSurface pixels = blankSurface(viewport_);
  SDL_RenderReadPixels(renderer_.get(), &viewport_, kPixelFormat, pixels->pixels, pixels->pitch);
  return {std::move(pixels), pixelsPerUnit_};
}

}  // namespace kenvaro::test
