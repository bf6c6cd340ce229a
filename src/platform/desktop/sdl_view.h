#pragma once

#include "engine/render_view.h"
#include "platform/desktop/sdl.h"

namespace kenvaro {

// What any view on an SDL renderer does, whether it draws to a window or to memory.
class SdlView : public RenderView {
 public:
  std::shared_ptr<const Texture> loadTexture(const std::filesystem::path& file) override;
  std::shared_ptr<Font> loadFont(const std::filesystem::path& file) override;

 protected:
  virtual SDL_Renderer& renderer() const = 0;

  // Clears the renderer's target to black and draws the quads into `viewport`.
  void paint(std::span<const Quad> quads, const SDL_Rect& viewport) const;
};

}  // namespace kenvaro
