#pragma once

#include "platform/types/type_info.h"

namespace PelkoLib {

/// Marks an integer field that holds a layer's number.
struct LayerAttribute : platform::Marker {};

}  // namespace PelkoLib
