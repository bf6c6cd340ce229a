/*
 * Opens the game's window, draws its frames and converts window positions to scene locations. The
 * constructor tries OpenGL first and falls back on software drawing, then calls `fit`, which works
 * out the viewport and scale. `present` and both `locate` methods rely on those values, so `fit`
 * has to run again after the window changes size, or the picture and the touches would keep to the
 * old one.
 */
#include "platform/desktop/window_view.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/error.h"

namespace kenvaro {
namespace {

// At this height the bottom edge cuts a row of the list of games, which shows that the list goes on.
constexpr Size kVisibleSize{640, 1024};
constexpr int kTitleBarAllowance = 40;

// One pixel a unit, or else the largest 5:8 that the display has room for.
SDL_Point openingSize() {
  // The step starts at 640 / 5 = 128. In a room of 1366 by 728 the height decides: (728 - 40) / 8
  // = 86, which gives a window of 430 by 688.
  int step = static_cast<int>(kVisibleSize.width) / 5;
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
    step = std::max(std::min({step, room.w / 5, (room.h - kTitleBarAllowance) / 8}), 1);
  }
  return {5 * step, 8 * step};
}

// A side of zero is raised to 1, because `locatePoint` divides by the window's size and
// `locateFraction` by a scale derived from the pixel size.
Size toSize(SDL_Point size) {
  return {static_cast<float>(std::max(size.x, 1)), static_cast<float>(std::max(size.y, 1))};
}

}  // namespace

WindowView::WindowView(const std::string& title, const ContextAttributes& attributes, Log& log) {
  // SDL reads these when it creates an OpenGL window, so they must be set before `open`.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);

  if (!open(title, SDL_WINDOW_OPENGL, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    log.write(std::string("no GL context (") + SDL_GetError() + "); drawing in software");
    // Without this, SDL could still go through a GPU renderer to put the software-drawn picture on
    // the window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!open(title, 0, SDL_RENDERER_SOFTWARE)) {
      throw FatalError(std::string("can't open a window: ") + SDL_GetError());
    }
  }
  SDL_SetWindowMinimumSize(window_.get(), 160, 256);
  fit();
}

bool WindowView::open(const std::string& title, Uint32 windowFlags, Uint32 rendererFlags) {
  const SDL_Point size = openingSize();
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y, windowFlags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  // On the second attempt `renderer_` is still null, since the first got no renderer, so the
  // result speaks for this attempt alone.
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, rendererFlags));
  return renderer_ != nullptr;
}

Rect WindowView::visibleArea() const { return {{}, kVisibleSize}; }

void WindowView::present(std::span<const Quad> quads) {
  paint(quads, viewport_);
  SDL_RenderPresent(renderer_.get());
}

void WindowView::setIcon(const std::filesystem::path& file) {
  // An icon that can't be loaded leaves the window as it was. SDL keeps its own copy, so the
  // surface may be freed here.
  if (const OwnedSurface icon{IMG_Load(file.c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
}

void WindowView::fit() {
  SDL_Point window{};
  SDL_Point pixels{};
  SDL_GetWindowSize(window_.get(), &window.x, &window.y);
  SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
  windowSize_ = toSize(window);
  pixelSize_ = toSize(pixels);

  // The tighter direction sets the scale. An output of 1280 by 1024 pixels allows 2 across but 1
  // upward, so the viewport is 640 by 1024 and starts at x = 320, between two bars.
  pixelsPerUnit_ = std::min(pixelSize_.width / kVisibleSize.width, pixelSize_.height / kVisibleSize.height);
  const auto width = static_cast<int>(std::lround(kVisibleSize.width * pixelsPerUnit_));
  const auto height = static_cast<int>(std::lround(kVisibleSize.height * pixelsPerUnit_));
  viewport_ = {(pixels.x - width) / 2, (pixels.y - height) / 2, width, height};
}

Vec2 WindowView::locatePoint(int x, int y) const {
  return locateFraction(static_cast<float>(x) / windowSize_.width,
                        static_cast<float>(y) / windowSize_.height);
}

Vec2 WindowView::locateFraction(float x, float y) const {
  // SDL measures y from the top and the scene from the bottom, so y is taken from the viewport's
  // lower edge. With the viewport at x = 320 in 1280 by 1024 pixels, the centre (0.5, 0.5) becomes
  // (320, 512). A point on a bar isn't clamped: the left edge of the window gives x = -320.
  const Vec2 fromBottomLeft{x * pixelSize_.width - static_cast<float>(viewport_.x),
                            static_cast<float>(viewport_.y + viewport_.h) - y * pixelSize_.height};
  return fromBottomLeft * (1 / pixelsPerUnit_);
}

}  // namespace kenvaro
