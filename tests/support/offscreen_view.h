#pragma once

#include <vector>

#include "platform/desktop/sdl_view.h"

namespace kenvaro::test {

// The pixels of one frame.
struct Picture {
  OwnedSurface pixels;
  float pixelsPerUnit;

  // At a location measured from the bottom left of the visible area.
  Color at(Vec2 location) const;
};

// A view that loads real images and fonts but shows nothing. It paints only when asked for a picture.
class OffscreenView final : public SdlView {
 public:
  enum class Backend { Software, GL };  // GL needs a display

  OffscreenView(Rect visibleArea, float pixelsPerUnit, Backend backend);

  Rect visibleArea() const override { return visibleArea_; }
  float pixelsPerUnit() const override { return pixelsPerUnit_; }
  void present(std::span<const Quad> quads) override;

  int framesPresented() const { return framesPresented_; }
  const std::vector<Quad>& quads() const { return quads_; }
  Picture takePicture() const;

 private:
  SDL_Renderer& renderer() const override { return *renderer_; }

  Rect visibleArea_;
  float pixelsPerUnit_;
  SDL_Rect viewport_;
  OwnedSurface surface_;
  OwnedWindow window_;
  OwnedRenderer renderer_;
  OwnedTexture target_;
  std::vector<Quad> quads_;
  int framesPresented_ = 0;
};

}  // namespace kenvaro::test
