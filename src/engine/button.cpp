/*
 * Gives a sprite a held and a disabled look and a callback for taps. The touch methods and
 * setEnabled go through setHeld, which updates the state and then refreshes the face and captions.
 * Drawing only picks from what that refresh left behind.
 */
#include "engine/button.h"

#include "engine/engine.h"

namespace kenvaro {
namespace {

Color darkened(Color color) {
  // Computed as int, so the product can't overflow the byte: 200 becomes 175.
  const auto dim = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 7 / 8); };
  return {dim(color.r), dim(color.g), dim(color.b), color.a};
}

}  // namespace

Button::Button(const std::string& normalImage, std::string pressedImage)
    : Sprite(normalImage), pressedImage_(std::move(pressedImage)) {}

void Button::setImages(const std::string& normalImage, std::string pressedImage) {
  setImage(normalImage);
  pressedImage_ = std::move(pressedImage);
  refreshFace();
}

void Button::setDisabledLook(std::string image, std::optional<Color> captionColor) {
  disabledImage_ = std::move(image);
  disabledCaptionColor_ = captionColor;
  refreshFace();
}

void Button::carry(Node& caption) {
  // The caption's present height and colour become its resting look, so it must be placed and
  // coloured before this call. It is held weakly and may go before the button does.
  captions_.push_back({caption.weak_from_this(), caption.position().y, caption.color()});
}

void Button::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Disabling drops a hold that is under way, and the face is refreshed in either case.
  setHeld(held_);
}

void Button::setHeld(bool held) {
  held_ = held && enabled_;
  refreshFace();
}

void Button::refreshFace() {
  const std::string& lowered = enabled_ ? pressedImage_ : disabledImage_;
  // Without an image for the state nothing is lowered, so the captions stay at rest too.
  const bool isLowered = (held_ || !enabled_) && !lowered.empty();
  loweredFace_ = isLowered ? engine().assets().image(lowered) : nullptr;

  for (const Caption& caption : captions_) {
    const std::shared_ptr<Node> node = caption.node.lock();
    if (!node) continue;
    node->setY(isLowered ? caption.restY - travel_ : caption.restY);
    if (disabledCaptionColor_) node->setColor(enabled_ ? caption.color : *disabledCaptionColor_);
  }
}

bool Button::isHit(Vec2 location) const {
  // There is no local point when the transform can't be undone, and the touch then misses.
  const std::optional<Vec2> local = toScene().unapply(location);
  return enabled_ && isShown() && local && bounds().contains(*local);
}

TouchTaker::Claim Button::offerTouch(const Touch& touch) {
  if (!takesTouches_ || !isHit(touch.location)) return Claim::Pass;
  setHeld(true);
  return Claim::Swallow;
}

// Sliding off the button raises it, and sliding back lowers it again.
void Button::onTouchMoved(const Touch& touch) { setHeld(isHit(touch.location)); }

void Button::onTouchEnded(const Touch& touch) {
  setHeld(false);
  // The place of the release decides, so a finger that slid off before lifting does nothing.
  if (!callback_ || !isHit(touch.location)) return;
  const std::function<void()> callback = callback_;  // it may replace itself
  callback();
}

void Button::draw(const DrawContext& context) {
  // If the lowered image has no texture, the normal one is drawn instead, darkened while held.
  if (loweredFace_ && loweredFace_->texture) {
    drawImage(context, *loweredFace_, color());
  } else {
    drawImage(context, image(), held_ ? darkened(color()) : color());
  }
}

}  // namespace kenvaro
