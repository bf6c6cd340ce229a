#pragma once

#include <optional>
#include <span>

namespace kenvaro {

// Just enough of a Java environment to call static void methods that take strings.
class JavaBridge {
 public:
  // A local reference to a Java object. Whoever receives one deletes it.
  using Ref = void*;

  struct StaticMethod {
    Ref owner = nullptr;  // the class
    void* id = nullptr;
  };

  virtual ~JavaBridge() = default;

  virtual std::optional<StaticMethod> findStaticMethod(const char* classPath, const char* name,
                                                       const char* descriptor) = 0;
  virtual Ref makeString(const char* utf8) = 0;
  virtual void callStaticVoid(const StaticMethod& method, std::span<const Ref> arguments) = 0;
  virtual void deleteLocalRef(Ref ref) = 0;
};

}  // namespace kenvaro
