#include "platform/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace platform {

std::string SimpleTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view rest = demangled ? demangled.get() : type.name();

  std::string name;
  for (size_t scope; (scope = rest.find("::")) != std::string_view::npos; rest.remove_prefix(scope + 2)) {
    // Keep what stands before the qualifier that ends here; the qualifier may be "(anonymous namespace)".
    const std::string_view head = rest.substr(0, scope);
    const size_t start = head.ends_with(')') ? head.rfind('(') : head.find_last_of("<, ") + 1;
    name += head.substr(0, start);
  }
  return name += rest;
}

}  // namespace platform
