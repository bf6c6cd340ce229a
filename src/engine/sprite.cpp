/*
 * Draws plain rectangles and images by appending quads to the context. A sprite takes its area
 * from `bounds`, and a border makes `drawImage` cut that area and the texture into nine matching
 * cells.
 */
#include "engine/sprite.h"

#include "engine/engine.h"

namespace kenvaro {
namespace {

// One of the nine cells into which a border cuts an area.
Rect cell(const Rect& area, Size border, int column, int row) {
  // A width of 100 with a border of 10 has its edges at 0, 10, 90 and 100, so column 1 runs from
  // 10 to 90.
  const std::array xs{area.origin.x, area.origin.x + border.width, area.right() - border.width, area.right()};
  const std::array ys{area.origin.y, area.origin.y + border.height, area.top() - border.height, area.top()};
  return {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
}

}  // namespace

void ColorLayer::draw(const DrawContext& context) {
  context.quads.push_back({context.cornersOf(area_), nullptr, {}, 1, color()});
}

void Sprite::setImage(const std::string& imagePath) { image_ = engine().assets().image(imagePath); }

void Sprite::stretch(Size size, float border) {
  stretchedSize_ = size;
  border_ = border;
}

Rect Sprite::bounds() const { return Rect::around({}, stretchedSize_.value_or(image_->size)); }

void Sprite::draw(const DrawContext& context) { drawImage(context, *image_, color()); }

void Sprite::drawImage(const DrawContext& context, const Image& image, Color tint) const {
  if (!image.texture) return;
  const auto addQuad = [&](const Rect& area, const Rect& source) {
    const float zoom = context.pixelsPerUnit / kImagePixelsPerUnit;
    context.quads.push_back({context.cornersOf(area), image.texture, source, zoom, tint});
  };

  const Rect area = bounds();
  if (border_ == 0) {
    addQuad(area, kWholeTexture);
    return;
  }
  // The border as a fraction of the texture: 10 units of an image 40 wide are 0.25. Corners thus
  // keep their size, while the other cells stretch.
  const Size sourceBorder{border_ / image.size.width, border_ / image.size.height};
  for (int i = 0; i < 9; ++i) {
    addQuad(cell(area, {border_, border_}, i % 3, i / 3), cell(kWholeTexture, sourceBorder, i % 3, i / 3));
  }
}

}  // namespace kenvaro
