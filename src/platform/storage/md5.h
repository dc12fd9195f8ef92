#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

/// No protection against anyone who tries: MD5 is broken.
std::array<std::uint8_t, 16> Md5(std::string_view bytes);

}  // namespace platform
