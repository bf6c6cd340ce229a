#pragma once

#include <list>
#include <string>

#include "engine/host.h"

namespace kenvaro {

// Answers the game's Java calls on the desktop, where there is no Java.
class DesktopActivity final : public JavaBridge {
 public:
  // With an empty `storeAddress`, "reviewApp" is a missing method.
  DesktopActivity(Log& log, std::string storeAddress) : log_(log), storeAddress_(std::move(storeAddress)) {}

  bool hasQuit() const { return quit_; }

  std::optional<StaticMethod> findStaticMethod(const char* classPath, const char* name,
                                               const char* descriptor) override;
  Ref makeString(const char* utf8) override { return &strings_.emplace_back(utf8); }
  void callStaticVoid(const StaticMethod& method, std::span<const Ref> arguments) override;
  void deleteLocalRef(Ref ref) override;

 private:
  enum class Method { Quit, Review, SendEvent };

  Log& log_;
  std::string storeAddress_;
  std::list<std::string> strings_;
  bool quit_ = false;

  // Method ids point at these.
  Method quitApp_ = Method::Quit;
  Method reviewApp_ = Method::Review;
  Method sendEventScreen_ = Method::SendEvent;
};

}  // namespace kenvaro
