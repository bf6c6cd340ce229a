#include "platform/desktop/sdl_view.h"

#include <cmath>

#include "platform/desktop/sdl_font.h"
#include "platform/desktop/sdl_texture.h"

namespace kenvaro {
namespace {

// SDL's software renderer needs some care: it cuts coordinates to whole pixels, it doesn't filter, and it
// turns any two triangles that make an upright rectangle into a plain copy, which loses a quarter turn.
void drawQuad(SDL_Renderer& renderer, const Quad& quad, float height, bool inSoftware) {
  static constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  constexpr float kUnfilteredZoomBias = 0.79f;  // toward the smallest copy that needs no enlarging

  // SDL's y grows downward, on the screen and in textures.
  const std::array<Vec2, 4> source = quad.source.corners();
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    SDL_FPoint position{quad.corners[i].x, height - quad.corners[i].y};
    if (inSoftware) position = {std::round(position.x), std::round(position.y)};
    vertices[i] = {
        position, {quad.color.r, quad.color.g, quad.color.b, quad.color.a}, {source[i].x, 1 - source[i].y}};
  }

  const auto* texture = static_cast<const SdlTexture*>(quad.texture.get());
  SDL_Texture* pixels =
      texture ? texture->forZoom(inSoftware ? quad.zoom * kUnfilteredZoomBias : quad.zoom) : nullptr;
  const bool isTurned = vertices[0].position.y != vertices[1].position.y;
  const int indexesAtOnce = inSoftware && isTurned ? 3 : 6;
  for (int first = 0; first < std::ssize(kTriangles); first += indexesAtOnce) {
    SDL_RenderGeometry(&renderer, pixels, vertices.data(), vertices.size(), &kTriangles[first],
                       indexesAtOnce);
  }
}

}  // namespace

std::shared_ptr<const Texture> SdlView::loadTexture(const std::filesystem::path& file) {
  return SdlTexture::load(renderer(), file);
}

std::shared_ptr<Font> SdlView::loadFont(const std::filesystem::path& file) {
  return SdlFont::load(renderer(), file);
}

void SdlView::paint(std::span<const Quad> quads, const SDL_Rect& viewport) const {
  SDL_Renderer* target = &renderer();
  SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
  SDL_RenderSetViewport(target, &viewport);
  SDL_RenderClear(target);

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target, &info);
  const bool inSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  for (const Quad& quad : quads) drawQuad(*target, quad, static_cast<float>(viewport.h), inSoftware);
}

}  // namespace kenvaro
