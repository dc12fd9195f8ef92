#pragma once

#include <concepts>

namespace Pelko::Ecs {

/// The base of plain values that entities carry.
struct IComponent {};
/// The base of types without data that entities either have or lack.
struct ITag {};
/// The base of values that systems send each other.
struct IEvent {};

template <class T>
concept ComponentType = std::derived_from<T, IComponent>;
template <class T>
concept TagType = std::derived_from<T, ITag>;
template <class T>
concept EventType = std::derived_from<T, IEvent>;

}  // namespace Pelko::Ecs
