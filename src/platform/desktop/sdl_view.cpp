#include "platform/desktop/sdl_view.h"

#include "platform/desktop/sdl_font.h"
#include "platform/desktop/sdl_texture.h"

namespace kenvaro {

std::shared_ptr<const Texture> SdlView::loadTexture(const std::filesystem::path& file) {
  return SdlTexture::load(renderer(), file);
}

std::shared_ptr<Font> SdlView::loadFont(const std::filesystem::path& file) {
  return SdlFont::load(renderer(), file);
}

void SdlView::paint(std::span<const Quad> quads, const SDL_Rect& viewport) const {
  static constexpr std::array kTwoTriangles{0, 1, 2, 0, 2, 3};

  SDL_Renderer* target = &renderer();
  SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
  SDL_RenderSetViewport(target, &viewport);
  SDL_RenderClear(target);

  for (const Quad& quad : quads) {
    // SDL's y grows downward, on the screen and in textures.
    const std::array<Vec2, 4> source = quad.source.corners();
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      vertices[i] = {{quad.corners[i].x, static_cast<float>(viewport.h) - quad.corners[i].y},
                     {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                     {source[i].x, 1 - source[i].y}};
    }
    const auto* texture = static_cast<const SdlTexture*>(quad.texture.get());
    SDL_RenderGeometry(target, texture ? texture->forZoom(quad.zoom) : nullptr, vertices.data(),
                       vertices.size(), kTwoTriangles.data(), kTwoTriangles.size());
  }
}

}  // namespace kenvaro
