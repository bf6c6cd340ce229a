/*
 * Stands in for Java by matching a method's name and descriptor and handing out the address of a
 * Method member as its id, which callStaticVoid reads back to choose the action. String arguments
 * are pointers into strings_, valid until deleteLocalRef.
 */
#include "platform/desktop/desktop_activity.h"

#include <SDL.h>

namespace kenvaro {

std::optional<JavaBridge::StaticMethod> DesktopActivity::findStaticMethod(const char* /*classPath*/,
                                                                          const char* name,
                                                                          const char* descriptor) {
  const std::string signature = std::string(name) + descriptor;
  if (signature == "quitApp()V") return StaticMethod{this, &quitApp_};
  if (signature == "reviewApp()V" && !storeAddress_.empty()) return StaticMethod{this, &reviewApp_};
  if (signature == "sendEventScreen(Ljava/lang/String;Ljava/lang/String;)V") {
    return StaticMethod{this, &sendEventScreen_};
  }
  return std::nullopt;
}

void DesktopActivity::callStaticVoid(const StaticMethod& method, std::span<const Ref> arguments) {
  const auto text = [&](int i) { return *static_cast<const std::string*>(arguments[i]); };
  switch (*static_cast<const Method*>(method.id)) {
    // Only raises a flag; DesktopHost::run tests it before each frame, so the current one is
    // finished first.
    case Method::Quit: quit_ = true; break;
    case Method::Review:
      if (SDL_OpenURL(storeAddress_.c_str()) != 0) log_.write("can't open " + storeAddress_);
      break;
    case Method::SendEvent: log_.write("event: " + text(0) + " / " + text(1)); break;
  }
}

void DesktopActivity::deleteLocalRef(Ref ref) {
  // Compares addresses and not text, so another string with the same words stays.
  strings_.remove_if([ref](const std::string& text) { return &text == ref; });
}

}  // namespace kenvaro
