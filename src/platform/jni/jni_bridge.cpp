#include "platform/jni/jni_bridge.h"

#include <vector>

namespace kenvaro {

std::optional<JavaBridge::StaticMethod> JniBridge::findStaticMethod(const char* classPath, const char* name,
                                                                    const char* descriptor) {
  // What an earlier call threw is left for the Java side, and JNI allows no look-up until it is handled.
  if (env_.ExceptionCheck()) return std::nullopt;

  jclass owner = env_.FindClass(classPath);
  jmethodID id = owner ? env_.GetStaticMethodID(owner, name, descriptor) : nullptr;
  if (id) return StaticMethod{owner, id};

  env_.ExceptionClear();
  if (owner) env_.DeleteLocalRef(owner);
  return std::nullopt;
}

void JniBridge::callStaticVoid(const StaticMethod& method, std::span<const Ref> arguments) {
  std::vector<jvalue> values;
  for (Ref argument : arguments) values.push_back({.l = static_cast<jobject>(argument)});
  env_.CallStaticVoidMethodA(static_cast<jclass>(method.owner), static_cast<jmethodID>(method.id),
                             values.data());
}

}  // namespace kenvaro
