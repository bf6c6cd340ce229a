#pragma once

#include <jni.h>

#include "engine/java_bridge.h"

namespace kenvaro {

// The Java interface on a real virtual machine, for use on the thread that `env` belongs to.
class JniBridge final : public JavaBridge {
 public:
  explicit JniBridge(JNIEnv& env) : env_(env) {}

  std::optional<StaticMethod> findStaticMethod(const char* classPath, const char* name,
                                               const char* descriptor) override;
  Ref makeString(const char* utf8) override { return env_.NewStringUTF(utf8); }
  void callStaticVoid(const StaticMethod& method, std::span<const Ref> arguments) override;
  void deleteLocalRef(Ref ref) override { env_.DeleteLocalRef(static_cast<jobject>(ref)); }

 private:
  JNIEnv& env_;
};

}  // namespace kenvaro
