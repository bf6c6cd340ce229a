#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/touch.h"

namespace kenvaro {

// A sprite that can be tapped.
class Button : public Sprite, public TouchTaker {
 public:
  static constexpr std::string_view kKind = "button";

  // Without a pressed image the button darkens a little while it is held.
  explicit Button(const std::string& normalImage, std::string pressedImage = {});

  void setImages(const std::string& normalImage, std::string pressedImage);

  // Without this a disabled button looks like an enabled one.
  void setDisabledLook(std::string image, std::optional<Color> captionColor);

  // How much lower the key's face is in the pressed and disabled images.
  void setTravel(float units) { travel_ = units; }

  // Makes `caption` go down with the key's face, and take the disabled caption colour.
  void carry(Node& caption);

  // Called for a release inside the button while it is still enabled and shown. Replaces the earlier one.
  void onTap(std::function<void()> callback) { callback_ = std::move(callback); }

  void setEnabled(bool enabled);

  // Switched off, the button lets touches through without looking disabled.
  void setTakesTouches(bool takesTouches) { takesTouches_ = takesTouches; }

  Claim offerTouch(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& /*touch*/) override { setHeld(false); }
  void onTouchLost() override { setHeld(false); }

 protected:
  void draw(const DrawContext& context) override;

 private:
  struct Caption {
    std::weak_ptr<Node> node;
    float restY;
    Color color;
  };

  bool isHit(Vec2 location) const;
  void setHeld(bool held);
  void refreshFace();

  std::function<void()> callback_;
  std::string pressedImage_;
  std::string disabledImage_;
  std::shared_ptr<const Image> loweredFace_;  // the pressed or disabled image, while one of them shows
  std::vector<Caption> captions_;
  std::optional<Color> disabledCaptionColor_;
  float travel_ = 0;
  bool enabled_ = true;
  bool takesTouches_ = true;
  bool held_ = false;
};

}  // namespace kenvaro
