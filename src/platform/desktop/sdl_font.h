#pragma once

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/render_view.h"
#include "platform/desktop/sdl.h"

namespace kenvaro {

// A TrueType font, through SDL_ttf.
class SdlFont final : public Font {
 public:
  // Null when the file is not a usable font.
  static std::shared_ptr<SdlFont> load(SDL_Renderer& renderer, const std::filesystem::path& file);

  SdlFont(SDL_Renderer& renderer, const std::filesystem::path& file);

  float width(const std::string& text) const override;
  float capHeight() const override { return capHeight_; }
  TextImage rasterize(const std::string& text, float pixelsPerEm) override;

 private:
  struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  Library library_;
  SDL_Renderer& renderer_;
  Owned<TTF_Font, TTF_CloseFont> ruler_;  // at one large size, so that layout doesn't depend on the window
  Owned<TTF_Font, TTF_CloseFont> pen_;    // at the size last rasterised
  int penSize_ = 0;
  float capHeight_ = 0;
};

}  // namespace kenvaro
