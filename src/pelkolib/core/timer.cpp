/*
 * Describes the timer's duration to the type builder and formats the timer's progress as text.
 */
#include "pelkolib/core/timer.h"

#include <fmt/core.h>

#include "platform/types/type_builder.h"

namespace PelkoLib::Utils {

void Timer::Describe(platform::TypeBuilder<Timer>& type) { type.Field("duration", &Timer::duration); }

std::string Timer::ToString() const { return fmt::format("{}/{}", timer, duration); }

}  // namespace PelkoLib::Utils
