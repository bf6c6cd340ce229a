#pragma once

#include <filesystem>
#include <vector>

#include "engine/render_view.h"
#include "platform/desktop/sdl.h"

namespace kenvaro {

// A texture of an SDL renderer. SDL has no mipmaps, and its filter leaves jagged edges below half size, so
// an image that is drawn that small gets reduced copies, made from its file when first needed.
class SdlTexture final : public Texture {
 public:
  // Null when the file can't be decoded.
  static std::shared_ptr<SdlTexture> load(SDL_Renderer& renderer, const std::filesystem::path& file);

  SdlTexture(SDL_Renderer& renderer, SDL_Surface& pixels);

  Size pixelSize() const override { return size_; }

  // The copy to draw when each pixel of the texture covers `zoom` pixels of the screen.
  SDL_Texture* forZoom(float zoom) const;

 private:
  SDL_Renderer& renderer_;
  Size size_;
  std::filesystem::path file_;
  mutable std::vector<OwnedTexture> levels_;  // each half the size of the one before
};

}  // namespace kenvaro
