#pragma once

#include <string>
#include <string_view>

namespace platform::Utf8 {

inline constexpr char32_t replacement = U'\uFFFD';

/// Takes the first character off a text that is not empty. A byte that starts no valid sequence is taken alone, and
/// gives `replacement`.
char32_t PopFront(std::string_view& text);

/// Removes the last character as `PopFront` would see it, if there is one.
void PopBack(std::string& text);

}  // namespace platform::Utf8
