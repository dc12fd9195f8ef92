#pragma once

#include <concepts>
#include <type_traits>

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

/// Whether moving a T cannot throw. The vectors of the maths library declare copies that are not marked as such,
/// though copying their floats cannot throw. So a type whose destructor does nothing, and which therefore holds nothing
/// outside itself, counts as plain data that copies without throwing; and a type that holds such vectors beside members
/// that move without throwing says so with `static constexpr bool movesWithoutThrowing = true`.
template <class T>
concept MovesWithoutThrowing = (std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>) ||
                               std::is_trivially_destructible_v<T> || requires {
  requires T::movesWithoutThrowing;
};

/// What a component type must offer. It is checked when the type is registered, which is before the first world:
/// - it derives from `IComponent`;
/// - it is default-constructible, since a row that an entity gains holds a default value until its value is stored;
/// - it is copyable, since values whose type is known only at run time pass through `std::any`;
/// - its move construction and move assignment cannot throw (`MovesWithoutThrowing`).
/// Its default construction, copies and destruction may throw, for instance when it holds a string or a list: every
/// default value, copy and allocation of a change is made before the first value moves, so a change that fails for one
/// leaves the world as it was.
template <class T>
constexpr bool CheckComponentType() {
  static_assert(std::derived_from<T, IComponent>, "a component must derive from IComponent");
  static_assert(std::is_default_constructible_v<T>,
                "a component must be default-constructible, since a row that an entity gains holds a default value "
                "until its value is stored");
  static_assert(std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>,
                "a component must be copyable, since values whose type is known only at run time pass through "
                "std::any, which holds only copyable types");
  static_assert(MovesWithoutThrowing<T>,
                "a component's move construction and move assignment must not throw, since an entity's values move "
                "between archetypes one row at a time and a move that failed halfway would leave it in neither");
  return true;
}

}  // namespace Pelko::Ecs
