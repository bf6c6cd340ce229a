/*
 * Loads PNG files into SDL textures and picks the size of copy to draw. `load` decodes the file,
 * bleeds its edges and uploads it as level 0. The first `forZoom` that needs a smaller copy
 * decodes the file again, since the pixels aren't kept, and makes all the other levels at once,
 * each from the one before.
 */
#include "platform/desktop/sdl_texture.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/desktop/pixels.h"

namespace kenvaro {
namespace {

constexpr float kSmallestSmoothZoom = 0.4f;
constexpr std::size_t kMaxLevel = 4;

OwnedSurface decode(const std::filesystem::path& file) {
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
  if (!stream) return nullptr;
  const MutedStderr muted;  // the PNG library's own complaint would be a second log line
  OwnedSurface pixels(IMG_LoadPNG_RW(stream.get()));
  if (pixels && pixels->format->format != kPixelFormat)
    pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), kPixelFormat, 0));
  return pixels;
}

OwnedTexture upload(SDL_Renderer& renderer, SDL_Surface& pixels) {
  OwnedTexture texture(SDL_CreateTextureFromSurface(&renderer, &pixels));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

std::shared_ptr<SdlTexture> SdlTexture::load(SDL_Renderer& renderer, const std::filesystem::path& file) {
  const OwnedSurface pixels = decode(file);
  if (!pixels) return nullptr;
  bleedEdges(*pixels);
  auto texture = std::make_shared<SdlTexture>(renderer, *pixels);
  texture->file_ = file;
  // The constructor can't return a failed upload, so it shows here as a null first level.
  return texture->levels_.front() ? texture : nullptr;
}

SdlTexture::SdlTexture(SDL_Renderer& renderer, SDL_Surface& pixels)
    : renderer_(renderer), size_{static_cast<float>(pixels.w), static_cast<float>(pixels.h)} {
  levels_.push_back(upload(renderer, pixels));
}

SDL_Texture* SdlTexture::forZoom(float zoom) const {
  std::size_t level = 0;
  // A zoom of 0.15 doubles to 0.3 and then to 0.6, so level 2 is chosen and drawn at 0.6 of its
  // size.
  for (; zoom < kSmallestSmoothZoom && level < kMaxLevel; zoom *= 2) ++level;

  if (level >= levels_.size()) {
    // Resized before decoding, so that a failure leaves null levels and isn't tried again at the
    // next draw.
    levels_.resize(kMaxLevel + 1);
    OwnedSurface pixels = decode(file_);
    for (std::size_t i = 1; i <= kMaxLevel && pixels && (pixels = halve(*pixels)); ++i) {
      bleedEdges(*pixels);
      levels_[i] = upload(renderer_, *pixels);
    }
  }
  // A level that couldn't be made is replaced by the full-size texture.
  return (levels_[level] ? levels_[level] : levels_.front()).get();
}

}  // namespace kenvaro
