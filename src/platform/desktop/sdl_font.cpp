#include "platform/desktop/sdl_font.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/sdl_texture.h"

namespace kenvaro {
namespace {

constexpr int kRulerSize = 1024;

// SDL_ttf takes whole point sizes only. At a quarter of the usual 72 dpi, a point is a quarter of a pixel.
constexpr int kPointsPerPixel = 4;
constexpr unsigned kDpi = 72 / kPointsPerPixel;
constexpr float kLargestPixelSize = 1024;

}  // namespace

std::shared_ptr<SdlFont> SdlFont::load(SDL_Renderer& renderer, const std::filesystem::path& file) {
  auto font = std::make_shared<SdlFont>(renderer, file);
  return font->capHeight_ > 0 ? font : nullptr;
}

SdlFont::SdlFont(SDL_Renderer& renderer, const std::filesystem::path& file)
    : renderer_(renderer),
      ruler_(TTF_OpenFont(file.c_str(), kRulerSize)),
      pen_(TTF_OpenFont(file.c_str(), kRulerSize)) {
  if (!ruler_ || !pen_) return;
  TTF_SetFontHinting(ruler_.get(), TTF_HINTING_NONE);
  TTF_SetFontHinting(pen_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  int top = 0;
  TTF_GlyphMetrics32(ruler_.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
  capHeight_ = static_cast<float>(top) / kRulerSize;
}

float SdlFont::width(const std::string& text) const {
  int pixels = 0;
  TTF_SizeUTF8(ruler_.get(), text.c_str(), &pixels, nullptr);
  return static_cast<float>(pixels) / kRulerSize;
}

TextImage SdlFont::rasterize(const std::string& text, float pixelsPerEm) {
  const float pixels = std::clamp(pixelsPerEm, 1.0f, kLargestPixelSize);
  const auto size = static_cast<int>(std::lround(pixels * kPointsPerPixel));
  if (size != penSize_) TTF_SetFontSizeDPI(pen_.get(), penSize_ = size, kDpi, kDpi);

  const OwnedSurface line(TTF_RenderUTF8_Blended(pen_.get(), text.c_str(), {255, 255, 255, 255}));
  if (!line) return {};
  // Stacked accents make the surface grow upward, so the baseline is measured from its bottom.
  const int baseline = TTF_FontHeight(pen_.get()) - TTF_FontAscent(pen_.get());
  return {std::make_shared<SdlTexture>(renderer_, *line), static_cast<float>(baseline)};
}

}  // namespace kenvaro
