#pragma once

#include <functional>

#include "platform/core/coroutine.h"

/// What a routine yields to wait. Only passes of its manager count: frames in which that stands still add nothing.
namespace PelkoLib::Coroutines::Wait {

using ComparisonDelegate = std::function<bool()>;

platform::Coroutine Seconds(float time);
platform::Coroutine Until(ComparisonDelegate comparison);
platform::Coroutine EndOfFrame(int frameCount);
platform::Coroutine MouseInputDown();

}  // namespace PelkoLib::Coroutines::Wait
