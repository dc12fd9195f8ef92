#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace platform {
namespace detail {

// The compiler spells the template argument out in the function's own name: "... = Space::Enum::Name]" for an
// enumerator and "... = (Space::Enum)7]" for any other value. That saves listing every enumeration twice.
template <auto value>
constexpr auto EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E, int... values>
constexpr auto EnumeratorNames(std::integer_sequence<int, values...>) {
  return std::array{EnumeratorName<static_cast<E>(values)>()...};
}

}  // namespace detail

/// The names of a scoped enumeration's values 0 to 31; empty where a value has none.
template <class E>
inline constexpr std::array enumNames = detail::EnumeratorNames<E>(std::make_integer_sequence<int, 32>());

}  // namespace platform
