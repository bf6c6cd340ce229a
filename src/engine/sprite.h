#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/node.h"

namespace kenvaro {

// A rectangle of plain colour.
class ColorLayer : public Node {
 public:
  ColorLayer(Color color, Rect area) : area_(area) { setColor(color); }

  Rect bounds() const override { return area_; }

 protected:
  void draw(const DrawContext& context) override;

 private:
  Rect area_;
};

// An image, centred on the node's position.
class Sprite : public Node {
 public:
  static constexpr std::string_view kKind = "sprite";

  explicit Sprite(const std::string& imagePath) { setImage(imagePath); }

  const Image& image() const { return *image_; }
  void setImage(const std::string& imagePath);

  // Draws the image at another size. A border of `border` units keeps its shape, so corners stay round.
  void stretch(Size size, float border);

  Rect bounds() const override;

 protected:
  void draw(const DrawContext& context) override;
  void drawImage(const DrawContext& context, const Image& image, Color tint) const;

 private:
  std::shared_ptr<const Image> image_;
  std::optional<Size> stretchedSize_;
  float border_ = 0;
};

}  // namespace kenvaro
