#pragma once

namespace test {

/// The sanitizers make a process many times slower and larger, and hold on to the memory that it frees.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif

}  // namespace test
