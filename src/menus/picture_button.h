#pragma once

#include <memory>
#include <string>

#include "engine/button.h"

namespace kenvaro {

// The menus' buttons are named by a stem: "btn_exit" is "btn_exit.png" at rest and "btn_exits.png" pressed.
// A `variant` such as "_vi" goes just before the extension.
inline std::shared_ptr<Button> makePictureButton(const std::string& stem, const std::string& variant = {}) {
  return std::make_shared<Button>(stem + variant + ".png", stem + "s" + variant + ".png");
}

inline void setPicture(Button& button, const std::string& stem) {
  button.setImages(stem + ".png", stem + "s.png");
}

}  // namespace kenvaro
