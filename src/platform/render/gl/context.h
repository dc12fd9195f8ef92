#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform::gl {

/// Our side of the one GL context: it is made just after the driver's, and ends just before it.
class Context {
 public:
  Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context();

  static bool Exists() { return current != nullptr; }
  /// Throws when there is none.
  static Context& Current();

  /// The context's one `T` (programs, scratch buffers), made on first use.
  template <class T>
  static T& Get() {
    std::shared_ptr<void>& resource = Current().resources[typeid(T)];
    if (!resource) resource = std::make_shared<T>();
    return *static_cast<T*>(resource.get());
  }

  int LiveObjects() const { return liveObjects; }

 private:
  friend class Handle;

  static inline Context* current = nullptr;

  int serial;
  int liveObjects = 0;
  std::unordered_map<std::type_index, std::shared_ptr<void>> resources;
};

}  // namespace platform::gl
