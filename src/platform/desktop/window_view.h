#pragma once

#include <string>

#include "engine/host.h"
#include "platform/desktop/sdl_view.h"

namespace kenvaro {

// The game's window. It always shows 640 by 1024 units, as large as they fit, with black bars around them.
class WindowView final : public SdlView {
 public:
  WindowView(const std::string& title, const ContextAttributes& attributes, Log& log);

  Rect visibleArea() const override;
  float pixelsPerUnit() const override { return pixelsPerUnit_; }
  void present(std::span<const Quad> quads) override;

  void setIcon(const std::filesystem::path& file);

  // Fits the picture to the window's present size.
  void fit();

  // The scene location of a point given in window coordinates, or in fractions of the window's size.
  Vec2 locatePoint(int x, int y) const;
  Vec2 locateFraction(float x, float y) const;

 private:
  SDL_Renderer& renderer() const override { return *renderer_; }
  bool open(const std::string& title, Uint32 windowFlags, Uint32 rendererFlags);

  OwnedWindow window_;
  OwnedRenderer renderer_;
  Size windowSize_;
  Size pixelSize_;  // larger than `windowSize_` on a high-density display
  SDL_Rect viewport_{};
  float pixelsPerUnit_ = 1;
};

}  // namespace kenvaro
