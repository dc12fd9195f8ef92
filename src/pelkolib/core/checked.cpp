/*
 * Throws the index error, with the index and the list's size in its message.
 */
#include "pelkolib/core/checked.h"

#include <stdexcept>

#include <fmt/core.h>

namespace PelkoLib {

void ThrowIndexOutOfRange(int index, std::size_t count) {
  throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}

}  // namespace PelkoLib
